#include "controls/led.h"

namespace harmonie {

void led::allume(bool c)
{
  if (c == coche_) {
    return;
  }
  if (c && groupe_ != nullptr) {
    groupe_->coche(*this);
    return;
  }
  coche_ = c;
  declenche(surchangement);
}

void led::clic()
{
  if (groupe_ != nullptr) {
    allume(true);
  } else {
    allume(!coche_);
  }
}

void groupeled::ajoute(led& l)
{
  l.groupe_ = this;
  membres_.push_back(&l);
}

void groupeled::coche(led& l)
{
  // The others go out first, so that the new one's handler sees a consistent group.
  for (led* autre : membres_) {
    if (autre != &l && autre->coche_) {
      autre->coche_ = false;
      declenche(autre->surchangement);
    }
  }
  if (!l.coche_) {
    l.coche_ = true;
    declenche(l.surchangement);
  }
}

} // namespace harmonie
