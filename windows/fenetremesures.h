#pragma once
// The "Mesures" window's logic: whether it is open, and what it shows of the state as it is
// now: the measurements as three tables and a legend in the reader's convention, the same as a
// copy (HTML and tab-separated text), and saved as the CSV of the reader's spreadsheet.
#include <string>

#include "controls/evenement.h"
#include "physics/etat.h"
#include "windows/services.h"
#include "windows/tablesmesures.h"

namespace harmonie {

class fenetremesures {
public:
  // The convention is the program's, which the desktop program sets from the user's locale.
  fenetremesures(const etatsynth& e, services& s, const conventionnombres& n) : e_(e), s_(s), n_(n) {}

  // The measurements of the state's output spectrum, computed once after each change of it.
  const mesures& actuelles() const
  {
    if (!ajour_) {
      actuelles_ = calculmesures(e_, e_.sortiefiltre);
      ajour_ = true;
    }
    return actuelles_;
  }
  // The program computed the output spectrum again: measured again when next read.
  void perime() { ajour_ = false; }
  tableau rangs() const { return tablerangs(actuelles(), n_); }
  tableau totaux() const { return tabletotaux(actuelles(), n_); }
  tableau transitoire() const { return tabletransitoire(actuelles(), n_); }
  std::string legende() const { return legendeunite(actuelles(), n_); }
  std::string html() const { return enhtml(actuelles(), n_); }
  std::string texte() const { return entsv(actuelles(), n_); }
  std::string csv() const { return encsv(actuelles(), n_); }

  // "Enregistrer…": a file asked for, then the CSV written whole or not at all; a box says why
  // it could not be.
  void enregistre();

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
  services& s_;
  const conventionnombres& n_;
  mutable mesures actuelles_{};
  mutable bool ajour_ = false;
  bool visible_ = false;
};

} // namespace harmonie
