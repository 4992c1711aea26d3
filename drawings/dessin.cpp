/*
 * Runs a drawing routine on a window's bitmap or a copy's target, once the state it shows is
 * settled. The state is copied and adapted only when a flag asks for it, else passed on as it is.
 * The routine itself calls fond, before its other marks, since that fills the whole picture.
 */
#include "drawings/dessin.h"

#include <algorithm>

#include "drawings/impression.h"

namespace harmonie {

namespace {
bool dessinable(int W, int H) { return W > 0 && H > 0; }
// Must test the same flags as apparence, or a variant it makes would never be drawn.
bool change(const etatsynth& e, support s)
{
  return s == support::fenetre ? e.enprojection : e.pourimpression;
}

} // namespace

double facteurprojection(int W, int H)
{
  // The tighter dimension decides: 800 x 570 gives min(5, 3) = 3, while 100 x 100 gives about
  // 0.53, raised to 1.
  return std::max(1.0, std::min(static_cast<double>(W) / largeurparfacteur, static_cast<double>(H) / hauteurparfacteur));
}

etatsynth apparence(const etatsynth& e, int W, int H, support s)
{
  etatsynth v = e;
  if (s == support::fenetre && e.enprojection) {
    v.pargraph.facteur = facteurprojection(W, H);
  } else if (s == support::copie && e.pourimpression) {
    enpalettepapier(v);
  }
  return v;
}

void dessinefenetre(const dessin& d, const etatsynth& e, image& img, int W, int H)
{
  if (!dessinable(W, H)) {
    return;
  }
  remiseimage bitmap(img, W, H);
  if (change(e, support::fenetre)) {
    d(apparence(e, W, H, support::fenetre), bitmap.toile(), W, H, support::fenetre);
  } else {
    d(e, bitmap.toile(), W, H, support::fenetre);
  }
}

void dessinecopie(const dessin& d, const etatsynth& e, cible& c, int W, int H)
{
  if (!dessinable(W, H)) {
    return;
  }
  if (change(e, support::copie)) {
    d(apparence(e, W, H, support::copie), c, W, H, support::copie);
  } else {
    d(e, c, W, H, support::copie);
  }
}

void fond(const etatsynth& e, cible& c, int W, int H, support s)
{
  if (s == support::fenetre && e.fondnoir) {
    c.couleurbrosse(teintes::noir);
    c.remplit(0, 0, W, H);
  } else if (s == support::copie && e.pourimpression) {
    c.couleurbrosse(papier::fond);
    c.remplit(0, 0, W, H);
  }
}

} // namespace harmonie
