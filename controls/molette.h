#pragma once
// Rotary knob: a position 100..1000 following the angle of the pointer around its centre, one full
// turn covering the range in 100 steps of 9 units; crossing the start of the turn jumps between
// the two ends. Its reading is the travel in whole percent.
#include <algorithm>
#include <cmath>

#include "controls/evenement.h"

namespace harmonie {

class molette {
public:
  static constexpr int minimum = 100;
  static constexpr int maximum = 1000;
  static constexpr int pas = 9;

  int position() const { return position_; }
  void positionne(int p) { changeborne(position_, p, minimum, maximum, surchangement); }

  // u = trunc((position - 100) * 100 / 900), 0 to 100.
  int lecture() const { return (position_ - minimum) * 100 / (maximum - minimum); }

  // The position for a fraction of a turn from its start, 0 <= tour < 1 (others are wrapped).
  static int positiondetour(double tour)
  {
    if (!std::isfinite(tour)) {
      return minimum;
    }
    tour -= std::floor(tour);
    const int cran = std::clamp(static_cast<int>(std::lround(tour * 100)), 0, 100);
    return minimum + pas * cran;
  }
  // Turns by whole steps, as keys and the wheel do: past the top of the turn the position goes on
  // from the other end (1000 + 9 gives 109, 100 - 9 gives 991), exactly as a drag across the top,
  // one step at a time so that surchangement sees every crossing. At most one turn per call.
  void tourne(int crans)
  {
    crans = std::clamp(crans, -100, 100);
    const int sens = crans > 0 ? 1 : -1;
    for (int i = 0; i != crans; i += sens) {
      int p = position_ + sens * pas;
      if (p > maximum) {
        p -= maximum - minimum;
      } else if (p < minimum) {
        p += maximum - minimum;
      }
      positionne(p);
    }
  }

  // The fraction of a turn that shows a position.
  static double tourde(int position) { return (position - minimum) / double(maximum - minimum); }

  evenement surchangement;

private:
  int position_ = minimum;
};

} // namespace harmonie
