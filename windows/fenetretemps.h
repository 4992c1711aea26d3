#pragma once
// The time-graph window's logic: the refresh of its picture (and of the spectrum's), its size,
// "Copier", "/ 2" and "x 2", the steady state or the signal switched on.
#include "drawings/graphetemps.h"
#include "windows/fenetregraphe.h"
#include "windows/fenetrespectres.h"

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
  // The spectrum window, which every refresh may draw too; until then nothing is drawn.
  void relie(fenetrespectres& spectres) { spectres_ = &spectres; }

  // The refresh run after every change: the curves' resolution from the window's width, the
  // output spectrum, the value range when recalcul, the graph when the window can hold one, the
  // spectrum when one is shown. Nothing before the spectrum window is linked.
  void retrace(bool recalcul);
  // Whether the window's picture is large enough for a graph.
  bool dessinable() const;

  void surtaille(); // a refresh keeping the value range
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
  fenetrespectres* spectres_ = nullptr;
  graphetemps trace_;
  memoiresinus plage_; // the sines of the value range's samples
};

// Segments of each time-graph curve: Round((outer width - 20) / 2), halves to even.
int demilargeurde(const fenetregraphe& temps);

} // namespace harmonie
