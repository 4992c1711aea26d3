#include "drawings/dessin.h"

namespace harmonie {

namespace {
bool dessinable(int W, int H) { return W > 0 && H > 0; }
} // namespace

void dessinefenetre(const dessin& d, const etatsynth& e, image& img, int W, int H)
{
  if (!dessinable(W, H)) {
    return;
  }
  remiseimage bitmap(img, W, H);
  d(e, bitmap.toile(), W, H, support::fenetre);
}

void dessinecopie(const dessin& d, const etatsynth& e, cible& c, int W, int H)
{
  if (dessinable(W, H)) {
    d(e, c, W, H, support::copie);
  }
}

void fond(const etatsynth& e, cible& c, int W, int H, support s)
{
  if (s == support::fenetre && e.fondnoir) {
    c.couleurbrosse(teintes::noir);
    c.remplit(0, 0, W, H);
  }
}

} // namespace harmonie
