#pragma once
// The time-graph window's logic: its picture, its size, "Copier", "/ 2" and "x 2", the steady
// state or the signal switched on.
#include "drawings/graphetemps.h"
#include "windows/changements.h"
#include "windows/fenetregraphe.h"

namespace harmonie {

class fenetretemps : public fenetregraphe {
public:
  static constexpr int largeurdepart = 466;
  static constexpr int hauteurdepart = 283;
  // The time span's end stays within these bounds: "/ 2" and "x 2" refuse to leave them.
  static constexpr double tmaxmin = 1e-300;
  static constexpr double tmaxmax = 1e300;
  // The graph is drawn only when both sides of its picture exceed this.
  static constexpr int cotemin = 50;

  // The switched-on view's number of periods stays within these bounds, "/ 2" and "x 2" too.
  static constexpr double periodestransitoiremin = reglagesdecrits::periodestransitoire.minimum;
  static constexpr double periodestransitoiremax = reglagesdecrits::periodestransitoire.maximum;

  // The settling time is written in the convention n.
  fenetretemps(etatsynth& e, services& s, image& img, const conventionnombres& n);
  image& imagefenetre() override { return img_; }

  // Announces a change of the span or the view (recalcul: the value range is computed again)
  // or of the size: the program computes the output and draws what follows.
  void retrace(bool recalcul);
  // The graph drawn at the window's size, when the window can hold one.
  void trace();
  // The switched-on view's value range, from the curves its next picture draws.
  void plagedemarrage() { trace_.plagedemarrage(e_); }
  // Whether the window's picture is large enough for a graph.
  bool dessinable() const;
  annonce surchangement;

  void surtaille(); // a change of size: the value range kept
  void copie(); // "Copier"
  void divisetemps(); // "/ 2"
  void doubletemps(); // "x 2"
  // The signal switched on at t = 0 (the filter from rest) or the steady state; drawn again.
  void transitoire(bool oui);
  // The switched-on view over n periods (within the bounds; another value is refused): drawn
  // again when shown. Whether it was taken.
  bool periodestransitoire(double n);
  static bool periodestransitoirevalides(double n);

private:
  void changeintervalle(double facteur);
  void changeperiodes(double facteur);
  etatsynth& e_;
  services& s_;
  image& img_;
  graphetemps trace_;
};

// Segments of each time-graph curve: Round((outer width - 20) / 2), halves to even.
int demilargeurde(const fenetregraphe& temps);

} // namespace harmonie
