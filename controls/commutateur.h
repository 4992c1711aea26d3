#pragma once
// Four-position switch: Offset 0..3, clamped; OnChange when the offset changes. Up and Down
// (the arrow keys) move it by one position.
#include <algorithm>

#include "controls/evenement.h"

namespace harmonie {

class commutateur {
public:
  explicit commutateur(int offset = 1) : offset_(std::clamp(offset, 0, 3)) {}

  int Offset() const { return offset_; }
  void setOffset(int o) { changeborne(offset_, o, 0, 3, OnChange); }
  void Up() { setOffset(offset_ + 1); }
  void Down() { setOffset(offset_ - 1); }

  evenement OnChange;

private:
  int offset_;
};

} // namespace harmonie
