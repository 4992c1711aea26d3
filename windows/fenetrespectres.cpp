#include "windows/fenetrespectres.h"

#include "drawings/spectre.h"
#include "windows/rafraichissement.h"

namespace harmonie {

Tfenspectres::Tfenspectres(etatsynth& e, services& s, image& img)
    : fenetregraphe(largeurdepart, hauteurdepart, false), e_(e), s_(s), img_(img)
{
}

void Tfenspectres::retaille()
{
  const dimensions t = taillespectre(*this);
  if (t.W > 150 && t.H > 150) {
    redessinespectre(e_, *this);
  }
}

void Tfenspectres::XiButton2Click()
{
  e_.voirvaleurs = !e_.voirvaleurs;
  redessinespectre(e_, *this);
}

void Tfenspectres::XiButton1Click()
{
  const int W = e_.largcopie;
  const int H = e_.hautcopie;
  retientmaxspectre(e_, W, H);
  const etatsynth& e = e_;
  s_.copie(W, H, [&e, W, H](cible& c) { tracespectre(e, c, W, H); }, "Spectre(s)");
}

} // namespace harmonie
