#include "controls/led.h"

namespace harmonie {

void led::setChecked(bool c)
{
  if (c == coche_) {
    return;
  }
  if (c && groupe_ != nullptr) {
    groupe_->coche(*this);
    return;
  }
  coche_ = c;
  declenche(OnChange);
}

void led::Click()
{
  if (groupe_ != nullptr) {
    setChecked(true);
  } else {
    setChecked(!coche_);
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
      declenche(autre->OnChange);
    }
  }
  if (!l.coche_) {
    l.coche_ = true;
    declenche(l.OnChange);
  }
}

} // namespace harmonie
