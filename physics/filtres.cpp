/*
 * Computes how a second-order filter changes each harmonic rank, and the frequencies that mark its
 * curve. A frequency is first reduced to X = f / f0 and the denominator 1 - X^2 + i 2mX, then the
 * filter type's own entry turns that into gain and phase shift. The spectrum repeats this for rank
 * 0 and the harmonics; calculsortie stores the result in the state, so it has to run again after a
 * setting changes.
 */
#include "physics/filtres.h"

#include <atomic>
#include <cmath>
#include <numbers>

namespace harmonie {

namespace {

constexpr double pi = std::numbers::pi;

// The denominator from X and its imaginary part 2mX.
denominateur denom(double X, double im)
{
  denominateur d{};
  d.X = X;
  d.re = 1 - d.X * d.X;
  d.im = im;
  d.D = std::sqrt(d.re * d.re + d.im * d.im);
  // atan stays between -pi/2 and pi/2, so above f0 phi is negative: X = 2 and m = 0.5 give re =
  // -3, im = 2, phi = -0.588. The sign of re tells the two sides apart. At X = 1 the quotient does
  // not exist and the limit is taken from the sign of im.
  if (d.re != 0) {
    d.phi = std::atan(d.im / d.re);
  } else {
    d.phi = d.im > 0 ? pi / 2 : -pi / 2;
  }
  return d;
}

// The type's numerator over the denominator.
reponse reponsede(typefiltre t, const denominateur& d) { return descriptionde(t).rapport(d); }

} // namespace

reponse reponsefiltre(typefiltre t, const reglages& r, int n)
{
  // At rank n: X = n frequence / f0 and 2mX in this order of operations (the rank's own rounding).
  return reponsede(t, denom(n * r.frequence / r.f0, 2 * r.amort * n * r.frequence / r.f0));
}

reponse reponsefiltre(const reglages& r, int n) { return reponsefiltre(r.filtre, r, n); }

reponse reponsefrequence(const reglages& r, double f)
{
  return reponsede(r.filtre, denom(f / r.f0, 2 * r.amort * f / r.f0));
}

namespace {
std::atomic<unsigned long> spectrescalcules{0};
} // namespace

unsigned long spectressortiecalcules() { return spectrescalcules.load(std::memory_order_relaxed); }

spectresortie calculespectresortie(const reglages& r)
{
  spectrescalcules.fetch_add(1, std::memory_order_relaxed);
  spectresortie s{};
  for (int n = 0; n <= nbrangs; ++n) {
    const reponse rep = reponsefiltre(r, n);
    raiesortie& l = s[rg(n)];
    l.gain = rep.gain;
    l.dephasage = rep.dephasage;
    if (n == 0) {
      l.amplitude = r.moyenne * rep.gain;
      l.phase = 0;
    } else {
      l.amplitude = r.amp[rg(n)] * rep.gain;
      // The sum is not brought back within one turn: 180 degrees plus a shift of pi/2 gives 270.
      l.phase = r.phase[rg(n)] + rep.dephasage * 180 / pi;
    }
  }
  return s;
}

void calculsortie(etatsynth& e) { e.sortiefiltre = calculespectresortie(e); }

double bandepassante(const reglages& r)
{
  double b = 2 * r.f0 * r.amort;
  if (b > frequencemaximale) {
    b = frequencemaximale;
  }
  if (b < 0.001) {
    b = 0.001;
  }
  return b;
}

void bordsbande(const reglages& r, double& fa, double& fb)
{
  // The edges are where |1 - X^2| = 2mX, so fa x fb = f0^2. With m = 0.75 the root is 1.25 and the
  // edges are 0.5 f0 and 2 f0.
  const double m = r.amort;
  const double racine = std::sqrt(1 + m * m);
  fa = r.f0 * (racine - m);
  fb = r.f0 * (racine + m);
}

std::vector<double> frequencesremarquables(const reglages& r)
{
  std::vector<double> f{r.f0};
  const double m = r.amort;
  const descriptionfiltre& t = descriptionde(r.filtre);
  // The strict test keeps s above 0, so f0 / s never divides by zero. For f0 = 1000 and m = 0.5, s
  // = 0.707 and the resonance is at 707 or 1414 Hz.
  if (t.pic != resonance::aucune && 2 * m * m < 1) {
    const double s = std::sqrt(1 - 2 * m * m);
    f.push_back(t.pic == resonance::sousf0 ? r.f0 * s : r.f0 / s);
  }
  if (t.bande) {
    double fa = 0, fb = 0;
    bordsbande(r, fa, fb);
    f.push_back(fa);
    f.push_back(fb);
  }
  return f;
}

} // namespace harmonie
