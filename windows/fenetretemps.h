#pragma once
// The time-graph window's logic: its size, "Copier", "/ 2" and "x 2".
#include "physics/etat.h"
#include "windows/fenetregraphe.h"
#include "windows/services.h"

namespace harmonie {

class Tfengraphe : public fenetregraphe {
public:
  static constexpr int largeurdepart = 466;
  static constexpr int hauteurdepart = 283;
  // The time span's end stays within these bounds: "/ 2" and "x 2" refuse to leave them.
  static constexpr double tmaxmin = 1e-300;
  static constexpr double tmaxmax = 1e300;

  Tfengraphe(etatsynth& e, services& s, image& img);
  image& Image1() override { return img_; }
  // The spectrum window, which every refresh may draw too; until then nothing is drawn.
  void relie(fenetregraphe& spectres) { spectres_ = &spectres; }

  void FormResize(); // demilargeur, then a refresh keeping the value range
  // A close request minimizes the window instead.
  void FormClose() { minimise = true; }
  void XiButton1Click(); // "Copier"
  void XiButton2Click(); // "/ 2"
  void XiButton3Click(); // "x 2"

  bool minimise = false;

private:
  void changeintervalle(double facteur);
  etatsynth& e_;
  services& s_;
  image& img_;
  fenetregraphe* spectres_ = nullptr;
};

} // namespace harmonie
