#pragma once
// Push button with a lamp: a click (or the space bar) toggles the lamp and then raises surclic;
// lighting it by code raises nothing. surtouche reports the key code of a key pressed
// while the button has the focus.
#include "controls/evenement.h"

namespace harmonie {

class boutonlampe {
public:
  static constexpr int toucheentree = 13;
  static constexpr int toucheespace = 32;

  bool allumee() const { return actif_; }
  void allume(bool a) { actif_ = a; }

  void clic()
  {
    actif_ = !actif_;
    declenche(surclic);
  }
  void touche(int code)
  {
    surtouche.declenche(code);
    if (code == toucheespace) {
      clic();
    }
  }

  evenement surclic;
  notification<int> surtouche;

private:
  bool actif_ = false;
};

} // namespace harmonie
