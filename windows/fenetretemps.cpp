/*
 * Turns the time window's buttons and resizing into changes of the state, then announces them
 * through retrace, which draws nothing itself; trace does the drawing when called. The steady
 * state's span is kept in tmin and tmax, the switched-on view's in periodestransitoire, and
 * voirtransitoire decides which of them "/ 2" and "x 2" change.
 */
#include "windows/fenetretemps.h"

#include <cmath>

#include "drawings/plagetemps.h"
#include "graph/arrondis.h"
#include "graph/echelle.h"
#include "graph/langue.h"
#include "physics/filtres.h"

namespace harmonie {

fenetretemps::fenetretemps(etatsynth& e, services& s, image& img, const conventionnombres& n)
    : fenetregraphe(largeurdepart, hauteurdepart, true), e_(e), s_(s), img_(img), trace_(n)
{
}

// A width of 466 gives 223; 465 gives 222.5, hence 222.
int demilargeurde(const fenetregraphe& temps) { return arrondientier((temps.largeur() - 20) / 2.0); }

bool fenetretemps::dessinable() const
{
  // Both comparisons are strict: a side of exactly cotemin is too small.
  const dimensions t = tailleimage(*this);
  return t.W > cotemin && t.H > cotemin;
}

void fenetretemps::retrace(bool recalcul)
{
  surchangement.declenche(recalcul ? changement::signal : changement::taille);
}

void fenetretemps::trace()
{
  if (dessinable()) {
    const dimensions t = tailleimage(*this);
    dessine([this](const etatsynth& e, cible& c, int W, int H, support s) { trace_(e, c, W, H, s); }, e_, t.W,
            t.H);
  }
}

void fenetretemps::surtaille() { retrace(false); }

void fenetretemps::changeintervalle(double facteur)
{
  // At the limits the press changes nothing: the span never reaches 0 or infinity. A span
  // outside the bounds (however it got there) may always move back toward them.
  const double candidat = e_.tmax * facteur;
  const bool dedans = candidat >= tmaxmin && candidat <= tmaxmax;
  // From 4e300, halving to 2e300 is still outside the bounds but allowed, as it moves toward them.
  // A doubling that overflows to infinity fails isfinite.
  const bool revient = std::isfinite(candidat) && candidat > 0 &&
                       ((e_.tmax < tmaxmin && candidat > e_.tmax) || (e_.tmax > tmaxmax && candidat < e_.tmax));
  if (!dedans && !revient) {
    return;
  }
  e_.tmin = 0;
  e_.tmax = candidat;
  echelle(e_.pastemps, e_.tmin, e_.tmax, false);
  retrace(true);
}

// The switched-on view's span, in periods: at the bounds a press changes nothing.
void fenetretemps::changeperiodes(double facteur) { periodestransitoire(e_.periodestransitoire * facteur); }

void fenetretemps::divisetemps()
{
  if (e_.voirtransitoire) {
    changeperiodes(0.5);
  } else {
    changeintervalle(0.5);
  }
}

void fenetretemps::doubletemps()
{
  if (e_.voirtransitoire) {
    changeperiodes(2.0);
  } else {
    changeintervalle(2.0);
  }
}

bool fenetretemps::periodestransitoirevalides(double n) { return reglagesdecrits::periodestransitoire.dedans(n); }

bool fenetretemps::periodestransitoire(double n)
{
  if (!periodestransitoirevalides(n)) {
    return false;
  }
  // Stored even while the steady state is shown, ready for when transitoire switches the view.
  e_.periodestransitoire = n;
  if (e_.voirtransitoire) {
    retrace(true);
  }
  return true;
}

void fenetretemps::transitoire(bool oui)
{
  e_.voirtransitoire = oui;
  retrace(true);
}

void fenetretemps::copie()
{
  // Passes the same trace_ that draws the window, so the copy follows the current view.
  copiegraphe(s_, e_, [this](const etatsynth& e, cible& c, int W, int H, support s) { trace_(e, c, W, H, s); },
              traduit("fenetretemps", "Graphes temporels"));
}

} // namespace harmonie
