/*
 * Handles the buttons and size changes of the time graph and spectrum windows. Each handler
 * updates the shared state first, then redraws from it, since the drawing functions read their
 * settings there. The time graph's redraws also need the spectrum window, so they do nothing while
 * spectres_ is null.
 */
#include "windows/fenetres.h"

#include <cmath>

#include "graph/fongraph.h"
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
  // With tmax at 8 times tmaxmax, halving gives 4 times: still outside, but nearer, so accepted.
  // Doubling gives 16 times and is refused.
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

Tfenspectres::Tfenspectres(etatsynth& e, services& s, image& img)
    : fenetregraphe(largeurdepart, hauteurdepart, false), e_(e), s_(s), img_(img)
{
}

void Tfenspectres::retaille()
{
  const dimensions t = taillespectre(*this);
  // Both sides must exceed 150, otherwise the picture is left as it was.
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
  // Must come before the copy: it updates the state for the copy's size, while the drawing below
  // sees the state as const.
  retientmaxspectre(e_, W, H);
  const etatsynth& e = e_;
  s_.copie(W, H, [&e, W, H](cible& c) { tracespectre(e, c, W, H); }, "Spectre(s)");
}
