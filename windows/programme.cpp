/*
 * Takes a change from its announcement to the pictures: entend receives it, suis recomputes what
 * it affects, and suitchangement then tells the windows. Without a batch the whole path runs at
 * once; with one, changes gather in attente_ until finaction. The windows share the one etat, so
 * it has to be up to date before suitchangement fires.
 */
#include "windows/programme.h"

#include "drawings/plagetemps.h"
#include "physics/filtres.h"

namespace harmonie {

programme::programme(services& s, imagesgraphes images)
    : synthese(etat, s), parametres(etat, s, synthese), temps(etat, s, images.temps, nombresgraphes),
      spectres(etat, s, images.spectres, nombresgraphes), bode(etat, s, images.bode, nombres), mesures(etat, s, nombres), ecoute(etat)
{
  calculsortie(etat); // what Mesures and the listening read before the first action
  synthese.demandeparametres.connecte([this] { parametres.montre(); });
  for (annonce* a : {&synthese.surchangement, &parametres.surchangement, &temps.surchangement}) {
    a->connecte([this](changement c) { entend(c); });
  }
  suisfenetres();
}

// Who follows what: no window calls another, each hears what changed.
void programme::suisfenetres()
{
  suitchangement.connecte([this](changement c) {
    if (contient(c, changement::signal | changement::moyenne | changement::taille)) {
      temps.trace();
    }
  });
  suitchangement.connecte([this](changement c) {
    const bool allume = etat.spectreentree || etat.spectresortie;
    if (contient(c, changement::lampesspectre)) {
      // The window is shown or hidden before any redraw below. With both spectra off, only a
      // `spectre` change still redraws it.
      allume ? spectres.montre() : spectres.cache();
    }
    if ((allume && contient(c, changement::signal | changement::moyenne | changement::taille |
                                   changement::lampesspectre)) ||
        contient(c, changement::spectre)) {
      spectres.redessine();
    }
  });
  suitchangement.connecte([this](changement c) {
    if (contient(c, changement::signal | changement::moyenne | changement::taille)) {
      mesures.perime();
    }
  });
  suraction.connecte([this](changement) { bode.redessine(); });
}

void programme::differe()
{
  // surattente is looked up when a drawing starts to wait, so the platform may set it after
  // calling differe.
  lot.surattente = [this] {
    if (!finissant_ && surattente) { // a drawing asked for outside of an action's end
      surattente();
    }
  };
  lie(&lot);
}

void programme::lie(lotdessins* l)
{
  lot_ = l;
  temps.lie(l);
  spectres.lie(l);
  bode.lie(l);
}

void programme::entend(changement c)
{
  if (lot_ == nullptr) {
    suis(c);
    return;
  }
  const bool premier = attente_ == changement::rien;
  attente_ = attente_ | c;
  // Only the first change calls surattente: after `signal`, a `taille` just joins attente_, and
  // one finaction follows both.
  if (premier && surattente) {
    surattente();
  }
}

void programme::suis(changement c)
{
  if (c == changement::rien) {
    return;
  }
  // The mean value is followed only while the time graph can be drawn; its output is always
  // computed, for the measurements and the listening.
  if (c == changement::moyenne && !temps.dessinable()) {
    calculsortie(etat);
    mesures.perime();
    return;
  }
  if (contient(c, changement::signal | changement::moyenne | changement::taille)) {
    etat.demilargeur = demilargeurde(temps);
    calculsortie(etat);
    // A size change alone updates demilargeur and the output but keeps the value range.
    if (contient(c, changement::signal | changement::moyenne)) {
      if (etat.voirtransitoire) {
        temps.plagedemarrage();
      } else {
        calculextremes(etat, plage_);
      }
    }
  }
  suitchangement.declenche(c);
}

void programme::finaction()
{
  // Taken and cleared before anything runs, so that a change announced by a handler below starts a
  // new wait instead of being erased.
  const changement c = attente_;
  attente_ = changement::rien;
  finissant_ = true;
  suis(c);
  suraction.declenche(c);
  // Emptied last, once the handlers have asked for their drawings; finissant_ is still true, so
  // those requests do not call surattente again.
  if (lot_ != nullptr) {
    lot_->vide();
  }
  finissant_ = false;
}

void programme::tailleimage(const std::string& fenetre, int W, int H)
{
  if (fenetre == "temps") {
    temps.prendstaille(W + cadregraphe.W, H + cadregraphe.H);
    temps.surtaille();
  } else if (fenetre == "bode") {
    bode.prendstaille(W + cadregraphe.W, H + cadregraphe.H);
    bode.redessine();
  } else if (fenetre == "spectres") {
    spectres.prendstaille(W + cadrespectres.W, H + cadrespectres.H);
    spectres.surtaille();
  }
}

void programme::projette(bool oui)
{
  if (etat.enprojection != oui) {
    etat.enprojection = oui;
    temps.surtaille(); // the time graph, and the spectrum when one is shown
    bode.redessine();
  }
}

} // namespace harmonie
