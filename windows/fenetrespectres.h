#pragma once
// The spectrum window's logic: its picture, its size, "Copier", "Valeurs" and "dB".
#include "graph/convention.h"
#include "windows/fenetregraphe.h"

namespace harmonie {

class fenetrespectres : public fenetregraphe {
public:
  static constexpr int largeurdepart = 565;
  static constexpr int hauteurdepart = 288;

  // Its numbers written in the convention n.
  fenetrespectres(etatsynth& e, services& s, image& img, const conventionnombres& n);
  image& imagefenetre() override { return img_; }

  // The picture drawn anew at the window's size, the largest line kept first.
  void redessine();
  void surtaille(); // redraws when the picture is above 150 x 150
  void surfermeture() { cache(); }
  void copie(); // "Copier"
  void basculevaleurs(); // "Valeurs"
  // "dB": the lines in decibels, or back to the scale they had before.
  void basculedecibels();

private:
  echellespectre lineaire_ = echellespectre::pourcent; // the scale before decibels
  etatsynth& e_;
  services& s_;
  image& img_;
  dessin trace_;
};

// The spectrum's picture in its window: the outer size less this frame.
inline constexpr dimensions cadrespectres{50, 100};
dimensions taillespectre(const fenetregraphe& spectres);

} // namespace harmonie
