/*
 * Computes the filter's gain and phase shift at ranks 0 to 12 and applies them to the input's
 * amplitudes and phases. The filter letter in the state picks the response, each built on the same
 * denominator. The results are stored in the state's arrays, which the output signal is then
 * summed from.
 */
#include "synth/filtres.h"

#include <cmath>
#include <numbers>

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

denominateur denom(const etatsynth& e, int n)
{
  denominateur d{};
  // Rank 0 gives X = 0, re = 1, im = 0 and D = 1: the low-pass keeps the mean value, the high-pass
  // and band-pass cancel it.
  d.X = n * e.frequence / e.f0;
  d.re = 1 - d.X * d.X;
  d.im = 2 * e.amort * n * e.frequence / e.f0;
  d.D = std::sqrt(d.re * d.re + d.im * d.im);
  if (d.re != 0) {
    d.phi = std::atan(d.im / d.re);
  } else {
    d.phi = d.im > 0 ? pi / 2 : -pi / 2;
  }
  return d;
}

} // namespace

reponse sansfiltre(const etatsynth&, int) { return {1.0, 0.0}; }

reponse passebas(const etatsynth& e, int n)
{
  const denominateur d = denom(e, n);
  return {1 / d.D, d.re >= 0 ? -d.phi : -(pi + d.phi)};
}

reponse passehaut(const etatsynth& e, int n)
{
  const denominateur d = denom(e, n);
  return {d.X * d.X / d.D, d.re >= 0 ? pi - d.phi : -d.phi};
}

reponse passebande(const etatsynth& e, int n)
{
  const denominateur d = denom(e, n);
  return {d.im / d.D, d.re >= 0 ? pi / 2 - d.phi : pi / 2 - (pi + d.phi)};
}

reponse coupebande(const etatsynth& e, int n)
{
  const denominateur d = denom(e, n);
  return {std::fabs(d.re) / d.D, -d.phi};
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
  // A letter not listed above leaves the signal unfiltered.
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
  // A constant has no phase, so only the gain acts on the mean value.
  e.phasefiltre[0] = 0;
  for (std::size_t n = 1; n <= 12; ++n) {
    e.ampfiltre[n] = e.amp[n] * e.gain[n];
    // Phases are kept in degrees and shifts in radians: a shift of -pi/2 adds -90.
    e.phasefiltre[n] = e.phase[n] + e.dephasage[n] * 180 / pi;
  }
}
