#include "windows/fenetrebode.h"

#include "drawings/bode.h"

namespace harmonie {

fenetrebode::fenetrebode(etatsynth& e, services& s, image& img)
    : fenetregraphe(largeurdepart, hauteurdepart, false), e_(e), s_(s), img_(img)
{
}

void fenetrebode::redessine()
{
  if (!visible()) {
    return;
  }
  const dimensions t = tailleimage(*this);
  dessine(tracebode, e_, t.W, t.H);
}

void fenetrebode::copie() { copiegraphe(s_, e_, tracebode, "Réponse du filtre"); }

} // namespace harmonie
