#include "windows/programme.h"

namespace harmonie {

programme::programme(services& s, imagesgraphes images)
    : synthese(etat, s), parametres(etat, s, synthese), temps(etat, s, images.temps, nombresgraphes),
      spectres(etat, s, images.spectres, nombresgraphes), bode(etat, s, images.bode, nombres), mesures(etat, s, nombres), ecoute(etat)
{
  synthese.relie(temps, spectres);
  temps.relie(spectres);
  parametres.relie(spectres);
  synthese.demandeparametres.connecte([this] { parametres.montre(); });
}

void programme::lie(lotdessins* lot)
{
  temps.lie(lot);
  spectres.lie(lot);
  bode.lie(lot);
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
