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
  const long long r = static_cast<long long>(p) + d;
  return static_cast<int>(std::clamp<long long>(r, INT_MIN, INT_MAX));
}

void curseur::setPosition(int p) { changeborne(position_, p, min_, max_, OnChange); }

void curseur::setMinValue(int v)
{
  min_ = v;
  if (max_ < min_) {
    max_ = min_;
  }
  setPosition(position_);
}

void curseur::setMaxValue(int v)
{
  max_ = v;
  if (min_ > max_) {
    min_ = max_;
  }
  setPosition(position_);
}

} // namespace harmonie
