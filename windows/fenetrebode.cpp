/*
 * Redraws the filter's response at the window's size, or copies it at the copy size, from the same
 * drawing.
 */
#include "windows/fenetrebode.h"

#include "drawings/bode.h"
#include "graph/langue.h"

namespace harmonie {

fenetrebode::fenetrebode(etatsynth& e, services& s, image& img, const conventionnombres& n)
    : fenetregraphe(largeurdepart, hauteurdepart, false), e_(e), s_(s), img_(img), n_(n)
{
}

void fenetrebode::redessine()
{
  // A hidden window skips the work, so it needs redessine once shown.
  if (!visible()) {
    return;
  }
  const dimensions t = tailleimage(*this);
  dessine(dessinbode(n_), e_, t.W, t.H);
}

void fenetrebode::copie() { copiegraphe(s_, e_, dessinbode(n_), traduit("fenetrebode", "Réponse du filtre")); }

} // namespace harmonie
