#pragma once
// Vertical slider: an integer position kept within [MinValue, MaxValue]. OnChange is raised only
// when the stored position really changes, by the user or by code, also when a moved bound
// pushes the position.
#include "controls/evenement.h"

namespace harmonie {

class curseur {
public:
  explicit curseur(int min = 0, int max = 100, int position = 0, int increment = 5);

  int Position() const { return position_; }
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  int KeyIncrement() const { return increment_; }

  void setPosition(int p);
  // A bound that passes the position moves it; a bound that passes the other bound moves it too.
  void setMinValue(int v);
  void setMaxValue(int v);
  void setKeyIncrement(int i) { increment_ = i; }

  // Keys: Up and Down move by KeyIncrement, Home and End go to MinValue and MaxValue.
  void Up() { setPosition(augmente(position_, increment_)); }
  void Down() { setPosition(augmente(position_, -static_cast<long long>(increment_))); }
  void Home() { setPosition(min_); }
  void End() { setPosition(max_); }
  // The mouse wheel turned by crans notches: KeyIncrement a notch.
  void roule(int crans) { setPosition(augmente(position_, static_cast<long long>(crans) * increment_)); }

  evenement OnChange;

private:
  static int augmente(int p, long long d);
  int min_, max_, position_, increment_;
};

} // namespace harmonie
