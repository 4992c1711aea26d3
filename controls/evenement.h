#pragma once
// Change notifications of the control models: a handler the window logic installs.
#include <algorithm>
#include <functional>

namespace harmonie {

using evenement = std::function<void()>;

inline void declenche(const evenement& ev)
{
  if (ev) {
    ev();
  }
}

// Sets a control's value to v clamped to [min, max] and raises ev when it really changed.
inline void changeborne(int& valeur, int v, int min, int max, const evenement& ev)
{
  v = std::clamp(v, min, max);
  if (v != valeur) {
    valeur = v;
    declenche(ev);
  }
}

} // namespace harmonie
