#include "physics/formes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graph/arrondis.h"

namespace harmonie {

const std::array<preset, 6> presets{{
    {'S', 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {'C', 0, {100, 0, 33, 0, 20, 0, 14, 0, 11, 0, 9, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {'T', 0, {100, 0, 11, 0, 4, 0, 2, 0, 1, 0, 1, 0}, {1, 1, 3, 1, 1, 1, 3, 1, 1, 1, 3, 1}},
    {'M', 64, {100, 42, 0, 8, 0, 4, 0, 2, 0, 1, 0, 1}, {2, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0}},
    {'B', 150, {0, 100, 0, 31, 0, 13, 0, 7, 0, 5, 0, 3}, {1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0}},
    {'R', 400, {0, 0, 100, 0, 0, 23, 0, 0, 10, 0, 0, 6}, {1, 1, 2, 1, 1, 0, 1, 1, 2, 1, 1, 0}},
}};

std::optional<preset> presetde(char lettre)
{
  for (const preset& p : presets) {
    if (p.lettre == lettre) {
      return p;
    }
  }
  return std::nullopt;
}

int phasecommutateur(int offset)
{
  if (offset < 0 || offset >= static_cast<int>(phasescommutateur.size())) {
    return 0;
  }
  return phasescommutateur[static_cast<std::size_t>(offset)];
}

double signalideal(const etatsynth& e, double t)
{
  constexpr double pi = std::numbers::pi;
  const double u = fraction(e.frequence * t);
  const double x = 2 * pi * e.frequence * t;
  switch (e.typesignal) {
  case 'C': {
    const double a = pi / 4 * e.ampmax;
    return u < 0.5 ? a : -a;
  }
  case 'T': {
    const double a = pi * pi / 8 * e.ampref;
    if (u < 0.25) {
      return 4 * a * u + e.valmoy;
    }
    if (u < 0.75) {
      return a - 4 * a * (u - 0.25) + e.valmoy;
    }
    return 4 * a * (u - 0.75) - a + e.valmoy;
  }
  case 'M': {
    const double c = std::cos(x);
    return c >= 0 ? 2 * e.ampmax * c : 0.0;
  }
  case 'B':
    return 3 * pi / 4 * e.ampmax * std::fabs(std::cos(x));
  case 'R': {
    const double a = 8 * pi / (3 * std::sqrt(3.0)) * e.ampmax;
    return a * std::max({std::cos(x), std::cos(x - 2 * pi / 3), std::cos(x - 4 * pi / 3)});
  }
  default:
    return 0.0;
  }
}

} // namespace harmonie
