/*
 * Each wake-up adapts the lead to the wait just measured, then tops the queue up to it, counting
 * on the caller to write the whole amount.
 */
#include "physics/avanceson.h"

#include <algorithm>

namespace harmonie {

// minimum_ must stay declared before maximum_ and cible_, whose initialisers read it.
avanceson::avanceson(double tampon, double minimum, double maximum)
    : tampon_(tampon), minimum_(std::max(tampon, minimum)), maximum_(std::max(minimum_, maximum)), cible_(minimum_)
{
}

void avanceson::suit(double attente)
{
  if (2 * attente > cible_) {
    // A wait of 0.08 against a lead of 0.1 gives 0.16, if maximum_ allows.
    cible_ = std::min(maximum_, 2 * attente);
  } else {
    cible_ = std::max(minimum_, cible_ - retour * attente);
  }
}

double avanceson::reveil(double instant, std::optional<double> file)
{
  double attente = 0;
  if (precedent_) {
    attente = std::max(0.0, instant - *precedent_);
    suit(attente);
  }
  precedent_ = instant;
  // Past its buffer the output says nothing: what was queued, less what was played since.
  const double queue = file ? *file : std::max(tampon_, fileapres_ - attente);
  // Zero while the queue still exceeds a shrunken lead.
  const double aecrire = std::max(0.0, cible_ - queue);
  fileapres_ = queue + aecrire;
  return aecrire;
}

} // namespace harmonie
