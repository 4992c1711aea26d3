/*
 * Keeps a slider's position within its bounds, with moves and bound changes passing through
 * positionne, which clamps and notifies.
 */
#include "controls/curseur.h"

#include <algorithm>
#include <climits>

namespace harmonie {

curseur::curseur(int min, int max, int position, int increment)
    : min_(min), max_(std::max(min, max)), position_(std::clamp(position, min_, max_)),
      increment_(increment)
{
}

int curseur::augmente(int p, long long d)
{
  // Added in long long, so a large step near INT_MAX cannot overflow before the clamp.
  const long long r = static_cast<long long>(p) + d;
  return static_cast<int>(std::clamp<long long>(r, INT_MIN, INT_MAX));
}

int curseur::page() const
{
  const long long dixieme = (static_cast<long long>(max_) - min_) / 10;
  return static_cast<int>(std::max<long long>(dixieme, increment_));
}

void curseur::positionne(int p) { changeborne(position_, p, min_, max_, surchangement); }

void curseur::fixeminimum(int v)
{
  min_ = v;
  if (max_ < min_) {
    max_ = min_;
  }
  // Setting the same position again clamps it to the new bounds and notifies only if it moved.
  positionne(position_);
}

void curseur::fixemaximum(int v)
{
  max_ = v;
  if (min_ > max_) {
    min_ = max_;
  }
  positionne(position_);
}

} // namespace harmonie
