#include "physics/filtres.h"

#include <cmath>
#include <numbers>

namespace harmonie {

namespace {

constexpr double pi = std::numbers::pi;

// The common denominator 1 - X^2 + 2jmX at rank n, and its angle phi = arctan(im / re)
// (+-pi/2 when re is exactly 0). The denominator's argument is phi for re >= 0, pi + phi else.
struct denominateur {
  double X;
  double re;
  double im;
  double D;
  double phi;
};

// The denominator from X and its imaginary part 2mX.
denominateur denom(double X, double im)
{
  denominateur d{};
  d.X = X;
  d.re = 1 - d.X * d.X;
  d.im = im;
  d.D = std::sqrt(d.re * d.re + d.im * d.im);
  if (d.re != 0) {
    d.phi = std::atan(d.im / d.re);
  } else {
    d.phi = d.im > 0 ? pi / 2 : -pi / 2;
  }
  return d;
}

// At rank n: X = n * frequence / f0, im = 2 * amort * n * frequence / f0.
denominateur denom(const etatsynth& e, int n)
{
  return denom(n * e.frequence / e.f0, 2 * e.amort * n * e.frequence / e.f0);
}

reponse bas(const denominateur& d) { return {1 / d.D, d.re >= 0 ? -d.phi : -(pi + d.phi)}; }

reponse haut(const denominateur& d) { return {d.X * d.X / d.D, d.re >= 0 ? pi - d.phi : -d.phi}; }

reponse bande(const denominateur& d)
{
  return {d.im / d.D, d.re >= 0 ? pi / 2 - d.phi : pi / 2 - (pi + d.phi)};
}

reponse coupe(const denominateur& d) { return {std::fabs(d.re) / d.D, -d.phi}; }

} // namespace

reponse sansfiltre(const etatsynth&, int) { return {1.0, 0.0}; }
reponse passebas(const etatsynth& e, int n) { return bas(denom(e, n)); }
reponse passehaut(const etatsynth& e, int n) { return haut(denom(e, n)); }
reponse passebande(const etatsynth& e, int n) { return bande(denom(e, n)); }
reponse coupebande(const etatsynth& e, int n) { return coupe(denom(e, n)); }

reponse reponsefrequence(const etatsynth& e, double f)
{
  const denominateur d = denom(f / e.f0, 2 * e.amort * f / e.f0);
  switch (e.typefiltre) {
  case 'B':
    return bas(d);
  case 'H':
    return haut(d);
  case 'P':
    return bande(d);
  case 'C':
    return coupe(d);
  default:
    return {1.0, 0.0};
  }
}

reponse reponsefiltre(const etatsynth& e, int n)
{
  switch (e.typefiltre) {
  case 'B':
    return passebas(e, n);
  case 'H':
    return passehaut(e, n);
  case 'P':
    return passebande(e, n);
  case 'C':
    return coupebande(e, n);
  default:
    return sansfiltre(e, n);
  }
}

void calculfiltre(etatsynth& e)
{
  for (int n = 0; n <= 12; ++n) {
    const reponse r = reponsefiltre(e, n);
    e.gain[static_cast<std::size_t>(n)] = r.gain;
    e.dephasage[static_cast<std::size_t>(n)] = r.dephasage;
  }
}

void calculsortie(etatsynth& e)
{
  calculfiltre(e);
  e.ampfiltre[0] = e.P * e.gain[0];
  e.phasefiltre[0] = 0;
  for (std::size_t n = 1; n <= 12; ++n) {
    e.ampfiltre[n] = e.amp[n] * e.gain[n];
    e.phasefiltre[n] = e.phase[n] + e.dephasage[n] * 180 / pi;
  }
}

} // namespace harmonie
