/*
 * Holds the control positions of each waveform preset and computes the exact curve that its
 * harmonics approach. The curve comes from the state's preset, frequency and ampmax, plus the mean
 * for the triangle; it does not read the table, so moving an amplitude slider leaves it unchanged.
 * Both sides share one scale: the first nonzero harmonic of a preset is 100 %, and the curve's
 * height is chosen so that this harmonic has amplitude ampmax.
 */
#include "physics/formes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graph/arrondis.h"

namespace harmonie {

namespace {
using enum positionphase;
constexpr auto m90 = moins90;
constexpr auto p90 = plus90;
constexpr auto p180 = plus180;
} // namespace

// The rows must keep the order of formesignal, because presetde uses the enumerator's number as
// the index. Amplitudes and phases start at rank 1, not at rank 0 as in tablerang.
const std::array<preset, nbformes> presets{{
    {formesignal::libre, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {zero, zero, zero, zero, zero, zero, zero, zero, zero, zero, zero, zero}, true},
    {formesignal::carre, 0, {100, 0, 33, 0, 20, 0, 14, 0, 11, 0, 9, 0},
     {zero, zero, zero, zero, zero, zero, zero, zero, zero, zero, zero, zero}, true},
    {formesignal::triangle, 0, {100, 0, 11, 0, 4, 0, 2, 0, 1, 0, 1, 0},
     {zero, zero, p180, zero, zero, zero, p180, zero, zero, zero, p180, zero}, true},
    {formesignal::monoalternance, 64, {100, 42, 0, 8, 0, 4, 0, 2, 0, 1, 0, 1},
     {p90, p90, zero, m90, zero, p90, zero, m90, zero, p90, zero, m90}, false},
    {formesignal::bialternance, 150, {0, 100, 0, 20, 0, 9, 0, 5, 0, 3, 0, 2},
     {zero, p90, zero, m90, zero, p90, zero, m90, zero, p90, zero, m90}, false},
    {formesignal::redressement, 400, {0, 0, 100, 0, 0, 23, 0, 0, 10, 0, 0, 6},
     {zero, zero, p90, zero, zero, m90, zero, zero, p90, zero, zero, m90}, false},
}};

const preset& presetde(formesignal f) { return presets[static_cast<std::size_t>(indice(f))]; }

double signalideal(const etatsynth& e, double t)
{
  constexpr double pi = std::numbers::pi;
  const double u = fraction(e.frequence * t);
  const double x = 2 * pi * e.frequence * t;
  switch (e.forme) {
  case formesignal::carre: {
    // A square wave of height a has a fundamental of 4a / pi, which is ampmax here.
    const double a = pi / 4 * e.ampmax;
    return u < 0.5 ? a : -a;
  }
  case formesignal::triangle: {
    const double a = pi * pi / 8 * e.ampmax;
    const double moyenne = valeurmoyenne(e);
    // Three straight pieces that meet: 0 at u = 0, a at 0.25, -a at 0.75 and 0 again at 1, before
    // the mean is added.
    if (u < 0.25) {
      return 4 * a * u + moyenne;
    }
    if (u < 0.75) {
      return a - 4 * a * (u - 0.25) + moyenne;
    }
    return 4 * a * (u - 0.75) - a + moyenne;
  }
  case formesignal::monoalternance: {
    const double c = std::cos(x);
    // Half a cosine of peak 2 ampmax has the mean 2 / pi x ampmax, the 64 % of the preset.
    return c >= 0 ? 2 * e.ampmax * c : 0.0;
  }
  case formesignal::bialternance:
    return 3 * pi / 4 * e.ampmax * std::fabs(std::cos(x));
  case formesignal::redressement: {
    // The upper envelope of three cosines a third of a turn apart averages 0.827 of the peak; with
    // a = 4.837 ampmax that makes 4 ampmax, the preset's 400 %.
    const double a = 8 * pi / (3 * std::sqrt(3.0)) * e.ampmax;
    return a * std::max({std::cos(x), std::cos(x - 2 * pi / 3), std::cos(x - 4 * pi / 3)});
  }
  case formesignal::libre:
    break;
  }
  return 0.0;
}

} // namespace harmonie
