#include "windows/fenetrebode.h"

#include "drawings/bode.h"

namespace harmonie {

Tfenbode::Tfenbode(etatsynth& e, services& s, image& img)
    : fenetregraphe(largeurdepart, hauteurdepart, false), e_(e), s_(s), img_(img)
{
}

dimensions taillebode(const fenetregraphe& fenbode) { return {fenbode.Width() - 30, fenbode.Height() - 110}; }

void Tfenbode::retaille()
{
  if (!visible()) {
    return;
  }
  const dimensions t = taillebode(*this);
  dessine(tracebode, e_, t.W, t.H);
}

void Tfenbode::XiButton1Click()
{
  const int W = e_.largcopie;
  const int H = e_.hautcopie;
  const etatsynth& e = e_;
  s_.copie(W, H, [&e, W, H](cible& c) { tracebode(e, c, W, H); }, "Réponse du filtre");
}

} // namespace harmonie
