#pragma once
// Four-position switch: a detent 0..3, clamped; surchangement when it changes. Up and Down
// (the arrow keys) move it by one position.
#include <algorithm>

#include "controls/evenement.h"

namespace harmonie {

class commutateur {
public:
  explicit commutateur(int offset = 1) : offset_(std::clamp(offset, 0, 3)) {}

  int cran() const { return offset_; }
  void placecran(int o) { changeborne(offset_, o, 0, 3, surchangement); }
  void monte() { placecran(offset_ + 1); }
  void descend() { placecran(offset_ - 1); }

  evenement surchangement;

private:
  int offset_;
};

} // namespace harmonie
