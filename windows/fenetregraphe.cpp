/*
 * Sends a window's drawing to the batch or straight to its image, and copies graphs.
 */
#include "windows/fenetregraphe.h"

namespace harmonie {

void fenetregraphe::dessine(const dessin& d, const etatsynth& e, int W, int H)
{
  if (lot_ != nullptr) {
    lot_->garde(imagefenetre(), d, e, W, H);
  } else {
    dessinefenetre(d, e, imagefenetre(), W, H);
  }
}

// An outer size of 646 x 516 leaves a picture of 616 x 406.
dimensions tailleimage(const fenetregraphe& f) { return {f.largeur() - cadregraphe.W, f.hauteur() - cadregraphe.H}; }

void copiegraphe(services& s, const etatsynth& e, const dessin& d, const std::string& titre)
{
  const int W = e.largcopie;
  const int H = e.hautcopie;
  s.copie(W, H, [&e, &d, W, H](cible& c) { dessinecopie(d, e, c, W, H); }, titre);
}

} // namespace harmonie
