#include "windows/fenetretemps.h"

#include <cmath>

#include "drawings/plagetemps.h"
#include "graph/arrondis.h"
#include "graph/echelle.h"
#include "physics/filtres.h"

namespace harmonie {

fenetretemps::fenetretemps(etatsynth& e, services& s, image& img)
    : fenetregraphe(largeurdepart, hauteurdepart, true), e_(e), s_(s), img_(img)
{
}

int demilargeurde(const fenetregraphe& temps) { return arrondientier((temps.largeur() - 20) / 2.0); }

bool fenetretemps::dessinable() const
{
  const dimensions t = tailleimage(*this);
  return t.W > cotemin && t.H > cotemin;
}

void fenetretemps::retrace(bool recalcul)
{
  if (spectres_ == nullptr) {
    return;
  }
  e_.demilargeur = demilargeurde(*this);
  calculsortie(e_);
  if (recalcul) {
    calculextremes(e_, plage_);
  }
  if (dessinable()) {
    const dimensions t = tailleimage(*this);
    dessine([this](const etatsynth& e, cible& c, int W, int H, support s) { trace_(e, c, W, H, s); }, e_, t.W,
            t.H);
  }
  if (e_.spectreentree || e_.spectresortie) {
    spectres_->redessine();
  }
}

void fenetretemps::surtaille() { retrace(false); }

void fenetretemps::changeintervalle(double facteur)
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
  retrace(true);
}

void fenetretemps::divisetemps() { changeintervalle(0.5); }

void fenetretemps::doubletemps() { changeintervalle(2.0); }

void fenetretemps::copie()
{
  copiegraphe(s_, e_, [this](const etatsynth& e, cible& c, int W, int H, support s) { trace_(e, c, W, H, s); },
              "Graphes temporels");
}

} // namespace harmonie
