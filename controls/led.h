#pragma once
// Check LED, lit or not; every change, by the user or by code, raises surchangement. A click toggles it.
// LEDs of a radio group: checking one unchecks the others, each change raising its own surchangement;
// a click on a radio LED only checks it.
#include <vector>

#include "controls/evenement.h"

namespace harmonie {

class led {
public:
  explicit led(bool coche = false) : coche_(coche) {}

  bool allumee() const { return coche_; }
  void allume(bool c);
  void clic();

  bool visible = true;
  evenement surchangement;

private:
  friend class groupeled;
  bool coche_;
  class groupeled* groupe_ = nullptr;
};

class groupeled {
public:
  // The LEDs must outlive the group.
  void ajoute(led& l);

private:
  friend class led;
  void coche(led& l);
  std::vector<led*> membres_;
};

} // namespace harmonie
