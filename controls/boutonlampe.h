#pragma once
// Push button with a lamp: a click (or the space bar) toggles Active and then raises OnClick;
// assigning Active by code raises nothing. OnKeyDown reports the key code of a key pressed
// while the button has the focus.
#include <functional>

#include "controls/evenement.h"

namespace harmonie {

class boutonlampe {
public:
  static constexpr int toucheentree = 13;
  static constexpr int toucheespace = 32;

  bool Active() const { return actif_; }
  void setActive(bool a) { actif_ = a; }

  void Click()
  {
    actif_ = !actif_;
    declenche(OnClick);
  }
  void KeyDown(int code)
  {
    if (OnKeyDown) {
      OnKeyDown(code);
    }
    if (code == toucheespace) {
      Click();
    }
  }

  evenement OnClick;
  std::function<void(int)> OnKeyDown;

private:
  bool actif_ = false;
};

} // namespace harmonie
