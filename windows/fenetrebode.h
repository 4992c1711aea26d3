#pragma once
// The "Réponse du filtre" window's logic: the Bode plot of the current filter with the signal's
// harmonics on it, redrawn at its size after every change while it is shown, and copied.
#include "graph/convention.h"
#include "windows/fenetregraphe.h"

namespace harmonie {

class fenetrebode : public fenetregraphe {
public:
  static constexpr int largeurdepart = 646; // picture 616 x 406
  static constexpr int hauteurdepart = 516;

  // The plot's numbers are written in the convention n, the program's.
  fenetrebode(etatsynth& e, services& s, image& img, const conventionnombres& n);
  image& imagefenetre() override { return img_; }

  // Draws the plot at the window's size, when it is shown.
  void redessine();
  void surfermeture() { cache(); }
  void copie(); // "Copier", at the copy size

private:
  etatsynth& e_;
  services& s_;
  image& img_;
  const conventionnombres& n_;
};

} // namespace harmonie
