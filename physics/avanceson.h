#pragma once
// How far ahead of what is heard the sound's samples are written. A change is heard only once the
// samples queued before it are played, so the lead is kept short; but a feeding thread that wakes
// up late must still find samples queued, or a gap is heard. So a late wake-up lengthens the lead
// at once (to twice the wait, the next one alike is covered), and punctual wake-ups bring it back
// slowly to its minimum. Times in seconds, from any fixed origin.
#include <optional>

namespace harmonie {

class avanceson {
public:
  // `tampon`: the output's own buffer, within which it sees its queue; `minimum`: the shortest
  // lead, no shorter than the buffer; `maximum`: the longest.
  avanceson(double tampon, double minimum, double maximum);

  // A wake-up at `instant`, the output seeing `file` seconds queued (nothing when the queue is
  // past its buffer, which it cannot see): what to write now to bring the queue up to the lead.
  double reveil(double instant, std::optional<double> file);

  double cible() const { return cible_; }

  // A wake-up is late when the wait took more than half the lead; once punctual again, the lead
  // shrinks by this share of the time elapsed (10 ms a second: from the longest back to the
  // shortest in about half a minute).
  static constexpr double retour = 0.010;

private:
  void suit(double attente);

  double tampon_, minimum_, maximum_;
  double cible_;
  std::optional<double> precedent_; // the previous wake-up
  double fileapres_ = 0; // the queue just after the previous writing
};

} // namespace harmonie
