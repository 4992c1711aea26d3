#pragma once
// The "Mesures" window's logic: whether it is open, and what it shows of the state as it is
// now: the measurements as two tables and a legend, and the same as a copy (HTML, and text with
// a chosen decimal separator).
#include <string>

#include "controls/evenement.h"
#include "physics/etat.h"
#include "windows/tablesmesures.h"

namespace harmonie {

class fenetremesures {
public:
  explicit fenetremesures(const etatsynth& e) : e_(e) {}

  mesures actuelles() const { return calculmesures(e_); }
  std::string html() const { return enhtml(actuelles()); }
  std::string texte(const std::string& decimale) const { return entsv(actuelles(), decimale); }

  bool visible() const { return visible_; }
  void montre() { changevisibilite(true); }
  void cache() { changevisibilite(false); }
  evenement survisibilite;

private:
  void changevisibilite(bool v)
  {
    if (v != visible_) {
      visible_ = v;
      declenche(survisibilite);
    }
  }
  const etatsynth& e_;
  bool visible_ = false;
};

} // namespace harmonie
