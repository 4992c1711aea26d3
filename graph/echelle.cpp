#include "graph/echelle.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "graph/arrondis.h"

namespace harmonie {

namespace {

// Graduation step for a positive finite span; 0 when the span is not usable.
double pasde(double d)
{
  if (!(d > 0) || !std::isfinite(d)) {
    return 0.0;
  }
  const double n = arrondipair(std::log10(d));
  const double pas = std::pow(10.0, n) / 10;
  return pas >= DBL_MIN && std::isfinite(pas) ? pas : 0.0;
}

double portee(double min, double max, bool inclutzero)
{
  const double largeur = std::fabs(max - min);
  if (inclutzero && std::fabs(max) > largeur) {
    return std::fabs(max);
  }
  // max - min can overflow for finite limits of opposite signs far apart.
  return std::isfinite(largeur) ? largeur : DBL_MAX;
}

// Scales min..max with a known step; false when the result would not be finite.
bool gradue(double pas, double& min, double& max, bool inclutzero)
{
  if (inclutzero) {
    if (max < 0) {
      max = 0;
    }
    if (min > 0) {
      min = 0;
    }
    // Both loops end: the step is at least span / 32 and each limit is within twice the span
    // of 0; a running value that overflows to infinity also ends them.
    double bas = 0;
    while (bas >= min) {
      bas -= pas;
    }
    double haut = 0;
    while (haut <= max) {
      haut += pas;
    }
    if (!std::isfinite(bas) || !std::isfinite(haut)) {
      return false;
    }
    min = bas;
    max = haut;
    return true;
  }
  const long double k = std::trunc(quotientetendu(max, pas));
  const double haut = static_cast<double>((k + 1) * static_cast<long double>(pas));
  if (!std::isfinite(haut) || !(haut > min)) {
    return false;
  }
  max = haut;
  return true;
}

// echelle on finite limits; leaves them untouched and returns false when they cannot be scaled.
bool essaie(double& pas, double& min, double& max, bool inclutzero)
{
  if (!std::isfinite(min) || !std::isfinite(max)) {
    return false;
  }
  const double p = pasde(portee(min, max, inclutzero));
  double bas = min;
  double haut = max;
  if (!(p > 0) || !gradue(p, bas, haut, inclutzero)) {
    return false;
  }
  pas = p;
  min = bas;
  max = haut;
  return true;
}

} // namespace

void echelle(double& pas, double& min, double& max, bool inclutzero)
{
  if (essaie(pas, min, max, inclutzero)) {
    return;
  }
  // A range that cannot be scaled as given: -1..1 when 0 is included, otherwise a range of
  // width at least 1 above a usable minimum, 0..1 as the last resort.
  double bas = 0.0;
  double haut = 1.0;
  if (inclutzero) {
    bas = -1.0;
  } else if (std::isfinite(min) && std::fabs(min) <= 1e300) {
    bas = min;
    haut = min + std::max(1.0, std::fabs(min));
  }
  if (!essaie(pas, bas, haut, inclutzero)) {
    bas = 0.0;
    haut = 1.0;
    essaie(pas, bas, haut, inclutzero);
  }
  min = bas;
  max = haut;
}

std::vector<double> graduationscumulees(double depart, double limite, double pas, sens s)
{
  std::vector<double> v;
  const bool monte = s == sens::montant;
  for (double x = depart; monte ? x <= limite : x >= limite;) {
    v.push_back(x);
    const double suivant = monte ? x + pas : x - pas;
    if (static_cast<int>(v.size()) >= graduationsmax || !(monte ? suivant > x : suivant < x)) {
      break;
    }
    x = suivant;
  }
  return v;
}

std::vector<double> graduationsmultiples(double bas, double haut, double pas)
{
  std::vector<double> v;
  for (int i = 0; i < 1000; ++i) {
    const double x = bas + i * pas;
    if (x > haut + pas / 1000) {
      break;
    }
    v.push_back(x);
  }
  return v;
}

double valeurgraduation(double v, double pas) { return std::fabs(v) < pas / 100 ? 0.0 : v; }

} // namespace harmonie
