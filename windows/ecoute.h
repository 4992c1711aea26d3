#pragma once
// The listening menu's logic: what is heard (nothing, the input or the output) and how loud; what
// the sound generator aims at after each action, and whether nothing present can be heard.
#include "physics/son.h"

namespace harmonie {

class menuecoute {
public:
  explicit menuecoute(const etatsynth& e) : e_(e) {}

  ecoute choix() const { return choix_; }
  void choisit(ecoute q) { choix_ = q; }
  double volume() const { return volume_; }
  void reglevolume(double v) { volume_ = v; }

  // What the generator plays at this sample rate (silence when nothing is chosen), from the
  // output spectrum the program computed at the end of the last action.
  consigneson consigne(double taux) const
  {
    return harmonie::consigne(e_, e_.sortiefiltre, choix_, taux, volume_);
  }
  // Ranks are present and none of them can be heard at this rate.
  bool inaudible(double taux) const { return harmonie::inaudible(e_, taux); }

private:
  const etatsynth& e_;
  ecoute choix_ = ecoute::rien;
  double volume_ = 0.5;
};

} // namespace harmonie
