#pragma once
// Vertical slider: an integer position kept within [minimum, maximum]. surchangement is raised only
// when the stored position really changes, by the user or by code, also when a moved bound
// pushes the position.
#include "controls/evenement.h"

namespace harmonie {

class curseur {
public:
  explicit curseur(int min = 0, int max = 100, int position = 0, int increment = 5);

  int position() const { return position_; }
  int minimum() const { return min_; }
  int maximum() const { return max_; }
  int increment() const { return increment_; }

  void positionne(int p);
  // A bound that passes the position moves it; a bound that passes the other bound moves it too.
  void fixeminimum(int v);
  void fixemaximum(int v);
  void fixeincrement(int i) { increment_ = i; }

  // Keys: Up and Down move by the increment, Page Up and Page Down by a page (a tenth of the
  // range, at least the increment), Home and End go to minimum and maximum.
  void monte() { positionne(augmente(position_, increment_)); }
  void descend() { positionne(augmente(position_, -static_cast<long long>(increment_))); }
  int page() const;
  void montepage() { positionne(augmente(position_, page())); }
  void descendpage() { positionne(augmente(position_, -static_cast<long long>(page()))); }
  void aumin() { positionne(min_); }
  void aumax() { positionne(max_); }
  // The mouse wheel turned by crans notches: the increment a notch.
  void roule(int crans) { positionne(augmente(position_, static_cast<long long>(crans) * increment_)); }

  evenement surchangement;

private:
  static int augmente(int p, long long d);
  int min_, max_, position_, increment_;
};

} // namespace harmonie
