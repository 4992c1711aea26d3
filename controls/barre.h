#pragma once
// Vertical track bar model.
#include <algorithm>

#include "controls/evenement.h"

namespace harmonie {

// Vertical track bar: a position 0..1000, surchangement when it changes. Keys: Up and Down move it
// by 1, Page Up and Page Down by 50, Home and End to the bounds; the wheel by 10 a notch.
class barre {
public:
  static constexpr int minimum = 0;
  static constexpr int maximum = 1000;
  static constexpr int pasligne = 1;
  static constexpr int paspage = 50;
  static constexpr int pasmolette = 10;

  int position() const { return position_; }
  void positionne(int p) { changeborne(position_, p, minimum, maximum, surchangement); }

  void monte() { deplace(pasligne); }
  void descend() { deplace(-pasligne); }
  void montepage() { deplace(paspage); }
  void descendpage() { deplace(-paspage); }
  void aumin() { positionne(minimum); }
  void aumax() { positionne(maximum); }
  // The mouse wheel turned by crans notches (negative: towards the user).
  void roule(int crans) { deplace(static_cast<long long>(crans) * pasmolette); }

  evenement surchangement;

private:
  void deplace(long long d)
  {
    positionne(static_cast<int>(std::clamp<long long>(position_ + d, minimum, maximum)));
  }
  int position_ = 0;
};

} // namespace harmonie
