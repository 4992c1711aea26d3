#include "windows/fenetres.h"

#include <climits>
#include <cmath>

#include "graph/fongraph.h"
#include "graph/nombres.h"
#include "synth/tracespectre.h"
#include "synth/tracetemps.h"

Tfengraphe::Tfengraphe(etatsynth& e, services& s, image& img)
    : fenetregraphe(largeurdepart, hauteurdepart, true), e_(e), s_(s), img_(img)
{
}

void Tfengraphe::FormResize()
{
  if (spectres_ == nullptr) {
    return;
  }
  e_.demilargeur = static_cast<int>(Roundborne((Width() - 20) / 2.0, INT_MIN, INT_MAX));
  retrace(e_, {*this, *spectres_}, false, Width() - 30, Height() - 110);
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
  e_.demilargeur = static_cast<int>(Roundborne((Width() - 20) / 2.0, INT_MIN, INT_MAX));
  retrace(e_, {*this, *spectres_}, true, Width() - 30, Height() - 110);
}

void Tfengraphe::XiButton2Click() { changeintervalle(0.5); }

void Tfengraphe::XiButton3Click() { changeintervalle(2.0); }

void Tfengraphe::XiButton1Click()
{
  const int W = e_.largcopie;
  const int H = e_.hautcopie;
  s_.copie(W, H, [this, W, H](cible& c) { tracetemps(e_, c, W, H); }, "Graphes temporels");
}

Tfenspectres::Tfenspectres(etatsynth& e, services& s, image& img)
    : fenetregraphe(largeurdepart, hauteurdepart, false), e_(e), s_(s), img_(img)
{
}

void Tfenspectres::retaille()
{
  const int W = Width() - 50;
  const int H = Height() - 100;
  if (W > 150 && H > 150) {
    tracespectre(e_, img_, W, H);
  }
}

void Tfenspectres::XiButton2Click()
{
  e_.voirvaleurs = !e_.voirvaleurs;
  tracespectre(e_, img_, Width() - 50, Height() - 100);
}

void Tfenspectres::XiButton1Click()
{
  const int W = e_.largcopie;
  const int H = e_.hautcopie;
  s_.copie(W, H, [this, W, H](cible& c) { tracespectre(e_, c, W, H); }, "Spectre(s)");
}
