/*
 * Evaluates the synthesized signal, the filtered output and single harmonics at a time t, as sines
 * of ranks 1 to 12 with phases in degrees and amplitudes in percent.
 */
#include "synth/signal.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

double somme(const etatsynth& e, double y, const tablerang& amps, const tablerang& phases,
             double t)
{
  for (int n = 1; n <= 12; ++n) {
    const auto i = static_cast<std::size_t>(n);
    y = y + std::sin(2 * pi * n * e.frequence * t + phases[i] * pi / 180) *
                (amps[i] / 100 * e.ampref);
  }
  return y;
}
} // namespace

double synthese(const etatsynth& e, double t) { return somme(e, e.valmoy, e.amp, e.phase, t); }

double sortie(const etatsynth& e, double t)
{
  return somme(e, e.valmoysortie() / 100 * e.ampref, e.ampfiltre, e.phasefiltre, t);
}

double harmonique(const etatsynth& e, int k, double t)
{
  const auto i = static_cast<std::size_t>(k);
  // Scaled by ampmax, as calculextremes scales the harmonics' bounds; the sums above use ampref.
  return std::sin(2 * pi * e.frequence * k * t + e.phase[i] * pi / 180) * e.ampmax * e.amp[i] /
         100;
}
