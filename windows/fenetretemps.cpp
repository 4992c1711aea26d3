#include "windows/fenetretemps.h"

#include <cmath>

#include "drawings/graphetemps.h"
#include "graph/echelle.h"
#include "windows/rafraichissement.h"

namespace harmonie {

Tfengraphe::Tfengraphe(etatsynth& e, services& s, image& img)
    : fenetregraphe(largeurdepart, hauteurdepart, true), e_(e), s_(s), img_(img)
{
}

void Tfengraphe::FormResize()
{
  if (spectres_ == nullptr) {
    return;
  }
  e_.demilargeur = demilargeurde(*this);
  const dimensions t = tailletemps(*this);
  retrace(e_, {*this, *spectres_}, false, t.W, t.H);
}

void Tfengraphe::changeintervalle(double facteur)
{
  if (spectres_ == nullptr) {
    return;
  }
  // At the limits the press changes nothing: the span never reaches 0 or infinity. A span
  // outside the bounds (however it got there) may always move back toward them.
  const double candidat = e_.tmax * facteur;
  const bool dedans = candidat >= tmaxmin && candidat <= tmaxmax;
  const bool revient = std::isfinite(candidat) && candidat > 0 &&
                       ((e_.tmax < tmaxmin && candidat > e_.tmax) || (e_.tmax > tmaxmax && candidat < e_.tmax));
  if (!dedans && !revient) {
    return;
  }
  e_.tmin = 0;
  e_.tmax = candidat;
  echelle(e_.pastemps, e_.tmin, e_.tmax, false);
  e_.demilargeur = demilargeurde(*this);
  const dimensions t = tailletemps(*this);
  retrace(e_, {*this, *spectres_}, true, t.W, t.H);
}

void Tfengraphe::XiButton2Click() { changeintervalle(0.5); }

void Tfengraphe::XiButton3Click() { changeintervalle(2.0); }

void Tfengraphe::XiButton1Click()
{
  const int W = e_.largcopie;
  const int H = e_.hautcopie;
  const etatsynth& e = e_;
  s_.copie(W, H, [&e, W, H](cible& c) { tracetemps(e, c, W, H); }, "Graphes temporels");
}

} // namespace harmonie
