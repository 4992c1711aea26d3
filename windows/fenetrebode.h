#pragma once
// The "Réponse du filtre" window's logic: the Bode plot of the current filter with the signal's
// harmonics on it, redrawn at its size after every change while it is shown, and copied.
#include "physics/etat.h"
#include "windows/rafraichissement.h"
#include "windows/services.h"

namespace harmonie {

class Tfenbode : public fenetregraphe {
public:
  static constexpr int largeurdepart = 646; // picture 616 x 406
  static constexpr int hauteurdepart = 516;

  Tfenbode(etatsynth& e, services& s, image& img);
  image& Image1() override { return img_; }

  // Draws the plot at the window's size, when it is shown.
  void retaille();
  void FormClose() { cache(); }
  void XiButton1Click(); // "Copier", at the copy size

private:
  etatsynth& e_;
  services& s_;
  image& img_;
};

// The plot's size in the window: outer width - 30 by outer height - 110, as the time graph's.
dimensions taillebode(const fenetregraphe& fenbode);

} // namespace harmonie
