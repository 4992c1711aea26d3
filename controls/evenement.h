#pragma once
// Notifications: any number of listeners, called in the order they were connected.
#include <algorithm>
#include <functional>
#include <vector>

namespace harmonie {

template <class... Arguments>
class notification {
public:
  void connecte(std::function<void(Arguments...)> f) { auditeurs_.push_back(std::move(f)); }
  // Calls every listener; one connected meanwhile is called from the next time on.
  void declenche(Arguments... a) const
  {
    const std::size_t n = auditeurs_.size();
    for (std::size_t i = 0; i < n; ++i) {
      auditeurs_[i](a...);
    }
  }

private:
  std::vector<std::function<void(Arguments...)>> auditeurs_;
};

using evenement = notification<>;

inline void declenche(const evenement& ev) { ev.declenche(); }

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
