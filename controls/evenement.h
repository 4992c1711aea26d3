#pragma once
// Change notifications of the control models: a handler the window logic installs.
#include <functional>

using evenement = std::function<void()>;

inline void declenche(const evenement& ev)
{
  if (ev) {
    ev();
  }
}
