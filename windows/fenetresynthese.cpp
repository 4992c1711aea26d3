#include "windows/fenetresynthese.h"

#include <climits>
#include <cmath>

#include "graph/echelle.h"
#include "graph/nombrestexte.h"
#include "graph/arrondis.h"
#include "drawings/plagetemps.h"
#include "physics/formes.h"

namespace harmonie {

Tfensynth::Tfensynth(etatsynth& e, services& s) : e_(e), s_(s)
{
  for (std::size_t k = 1; k <= 12; ++k) {
    Vramp[k] = curseur(0, 100);
    VrNumamp[k] = afficheurnum(0, k == 1 ? 100 : 9999, 2);
    VrNumph[k] = afficheurnum(-200, 9999, 3);
  }
  VrCheckLed[14].allume(true);
  VrCheckLed[19].allume(true);
  VrPowerButton[1].allume(true);
  for (int k = 14; k <= 18; ++k) {
    filtres_.ajoute(VrCheckLed[static_cast<std::size_t>(k)]);
  }
  e_.P = VrSlidermoy.position();
  relie_controles();
  depart();
}

void Tfensynth::relie_controles()
{
  VrSlidermoy.surchangement = [this] { VrSlidermoyChange(); };
  for (int k = 1; k <= 12; ++k) {
    const auto i = static_cast<std::size_t>(k);
    Vramp[i].surchangement = [this, k] { VrampChange(k); };
    VrSwitch[i].surchangement = [this, k] { VrSwitchChange(k); };
    VrCheckLed[i].surchangement = [this, k] { VrCheckLedChange(k); };
  }
  VrCheckLed[13].surchangement = [this] { VrCheckLed13Change(); };
  for (int k = 14; k <= 18; ++k) {
    VrCheckLed[static_cast<std::size_t>(k)].surchangement = [this, k] { VrCheckLedFiltreChange(k); };
  }
  VrCheckLed[19].surchangement = [this] { VrCheckLed19Change(); };
  VrCheckLed[20].surchangement = [this] { VrCheckLed20Change(); };
  VrCheckLed[21].surchangement = [this] { VrCheckLed21Change(); };
  for (int k = 1; k <= 6; ++k) {
    const auto i = static_cast<std::size_t>(k);
    VrPowerButton[i].surclic = [this, k] { VrPowerButtonClick(k); };
    VrPowerButton[i].surtouche = [this, k](int touche) { entre(k, touche); };
  }
  VrWheel1.surchangement = [this] { VrWheel1Change(); };
  VrTrackBar1.surchangement = [this] { VrTrackBar1Change(); };
}

void Tfensynth::relie(fenetregraphe& graphe, fenetregraphe& spectres)
{
  fengraphe_ = &graphe;
  fenspectres_ = &spectres;
}

bool Tfensynth::graphepossible() const
{
  return fengraphe_ != nullptr && fenspectres_ != nullptr;
}

void Tfensynth::etaperedessin()
{
  if (!graphepossible()) {
    return; // the other windows do not exist yet (start-up)
  }
  e_.demilargeur = demilargeurde(*fengraphe_);
  const dimensions t = tailletemps(*fengraphe_);
  retrace(e_, {*fengraphe_, *fenspectres_}, true, t.W, t.H);
}

// Mean value and harmonics.

void Tfensynth::VrSlidermoyChange()
{
  const int p = VrSlidermoy.position();
  e_.P = p;
  VrNummoy.affiche(p);
  if (estlettresignal(e_.typesignal)) {
    e_.valmoy = p / 100.0 * e_.ampmax;
  }
  if (graphepossible() && tempsdessinable(tailletemps(*fengraphe_))) {
    etaperedessin();
  }
}

void Tfensynth::VrampChange(int k)
{
  const auto i = static_cast<std::size_t>(k);
  const int p = Vramp[i].position();
  VrNumamp[i].affiche(p);
  e_.amp[i] = p;
  etaperedessin();
}

void Tfensynth::VrSwitchChange(int k)
{
  const auto i = static_cast<std::size_t>(k);
  VrNumph[i].affiche(phasecommutateur(VrSwitch[i].cran()));
  e_.phase[i] = VrNumph[i].nombre();
  etaperedessin();
}

void Tfensynth::VrCheckLedChange(int k)
{
  const auto i = static_cast<std::size_t>(k);
  e_.voirharmo[i] = VrCheckLed[i].allumee();
  etaperedessin();
}

void Tfensynth::VrCheckLed13Change()
{
  e_.voirsignal = VrCheckLed[13].allumee();
  etaperedessin();
}

void Tfensynth::VrDemoButton2Click() { declenche(montreparametres); }

void Tfensynth::VrDemoButton1Click() { declenche(fermeture); }

void Tfensynth::affichefrequence()
{
  if (e_.frequence <= 1000) {
    Label2.texte = "Hz";
    Label6.texte = formate(e_.frequence);
  } else {
    Label2.texte = "kHz";
    Label6.texte = formate(e_.frequence / 1000.0);
  }
}

// Presets.

void Tfensynth::allumebouton(int k)
{
  for (int i = 1; i <= 6; ++i) {
    VrPowerButton[static_cast<std::size_t>(i)].allume(i == k);
  }
}

void Tfensynth::preregle()
{
  VrSlidermoy.fixemaximum(400);
  VrSlidermoy.fixeminimum(-400);
  const auto p = presetde(e_.typesignal);
  if (!p) {
    return;
  }
  e_.ampref = e_.ampmax;
  const bool sansmoyenne = p->lettre == 'S' || p->lettre == 'C' || p->lettre == 'T';
  if (sansmoyenne) {
    e_.valmoy = 0;
  } else {
    VrSlidermoy.positionne(p->moyenne);
  }
  for (std::size_t k = 1; k <= 12; ++k) {
    Vramp[k].positionne(p->amplitudes[k - 1]);
  }
  for (std::size_t k = 1; k <= 12; ++k) {
    VrSwitch[k].placecran(p->commutateurs[k - 1]);
  }
  if (sansmoyenne) {
    VrSlidermoy.positionne(arrondientier(e_.valmoy * 100));
  }
}

void Tfensynth::VrPowerButtonClick(int k)
{
  if (k < 1 || k > 6) {
    return;
  }
  allumebouton(k);
  e_.typesignal = presets[static_cast<std::size_t>(k - 1)].lettre;
  VrCheckLed[13].visible = k != 1;
  preregle();
  e_.tmin = 0;
  e_.tmax = e_.nbperiodes / e_.frequence;
  echelle(e_.pastemps, e_.tmin, e_.tmax, false);
  etaperedessin();
}

void Tfensynth::entre(int k, int touche)
{
  if (touche == boutonlampe::toucheentree) {
    allumebouton(k);
  }
}

// Filter.

void Tfensynth::affichebande()
{
  e_.bandepass = 2 * e_.f0 * e_.amort;
  if (e_.bandepass > 999999) {
    e_.bandepass = 999999;
  }
  if (e_.bandepass < 0.001) {
    e_.bandepass = 0.001;
  }
  const double b = e_.bandepass;
  if (b > 0.999 && b < 999) {
    Label13.texte = "Hz";
    VrNum3.affiche(arrondientier(b));
    return;
  }
  if (b > 999) {
    Label13.texte = "KHz";
    VrNum3.affiche(arrondientier(b / 1000));
  }
  if (b < 0.999) {
    Label13.texte = "mHz";
    VrNum3.affiche(arrondientier(b * 1000));
  }
}

void Tfensynth::VrWheel1Change()
{
  const int P = VrWheel1.position();
  const int u = VrWheel1.lecture();
  VrNum1.visible = true;
  Label11.visible = true;
  Label12.visible = false;
  if (u < 10 && e_.angleroue > 90 && e_.decade < INT_MAX) {
    ++e_.decade;
  }
  if (u > 90 && e_.angleroue < 10 && e_.decade > INT_MIN) {
    --e_.decade;
  }
  e_.f0 = puisdix(e_.decade) * P / 1000;
  if (e_.f0 > 999999) {
    e_.f0 = 999999;
  }
  if (!(e_.f0 >= 0.001)) {
    e_.f0 = 0.001;
  }
  if (e_.f0 > 0.999 && e_.f0 < 999) {
    Label11.texte = " Hz";
    e_.f0 = arrondipair(e_.f0);
    VrNum1.affiche(arrondientier(e_.f0));
  } else if (e_.f0 > 999) {
    Label11.texte = "KHz";
    e_.f0 = arrondipair(e_.f0 / 1000) * 1000;
    VrNum1.affiche(arrondientier(e_.f0 / 1000));
  } else if (e_.f0 < 0.999) {
    Label11.texte = "mHz";
    VrNum1.affiche(arrondientier(e_.f0 * 1000));
  }
  affichebande();
  e_.angleroue = u;
  if (estlettrefiltre(e_.typefiltre)) {
    etaperedessin();
  }
}

void Tfensynth::entrefrqmanu()
{
  const std::optional<std::string> texte =
      s_.demandetexte("Fréquence particulière", "Entrer une 1e6>frequence >0 ", formate(e_.f0));
  if (!texte) {
    return; // cancelled: nothing changes
  }
  if (!f0tapevalide(*texte)) {
    s_.affichemessage("Mauvaise entrée");
    return;
  }
  prendsf0tape(valeur(*texte));
}

bool Tfensynth::f0tapevalide(const std::string& texte)
{
  const double v = valeur(texte);
  return estnombre(texte) && std::isfinite(v) && v <= 1000000 && v > 0.5;
}

void Tfensynth::prendsf0tape(double v)
{
  e_.f0 = v > 999999 ? 999999 : v;
  e_.f0 = arrondipair(e_.f0);
  Label11.texte = "Hz";
  VrNum1.visible = false;
  Label11.visible = false;
  Label12.visible = true;
  Label12.texte = formate(e_.f0) + "Hz";
  affichebande();
  etaperedessin();
}

void Tfensynth::VrTrackBar1Change()
{
  e_.amort = VrTrackBar1.position() / 200.0;
  if (e_.amort == 0) {
    e_.amort = 0.0001;
  }
  VrDigitGroup1.affiche(e_.amort);
  affichebande();
  if (estlettrefiltre(e_.typefiltre)) {
    etaperedessin();
  }
}

void Tfensynth::VrCheckLedFiltreChange(int k)
{
  const auto i = static_cast<std::size_t>(k);
  if (k < 14 || k > 18 || !VrCheckLed[i].allumee()) {
    return;
  }
  VrBitmapImage1 = k - 14;
  GroupBox3.visible = k == 17;
  e_.typefiltre = lettresfiltre[k - 13];
  etaperedessin();
}

void Tfensynth::VrCheckLed19Change()
{
  e_.voirsortie = VrCheckLed[19].allumee();
  etaperedessin();
}

void Tfensynth::montrespectre(bool entree, bool coche)
{
  (entree ? e_.spectreentree : e_.spectresortie) = coche;
  if (fenspectres_ == nullptr) {
    return;
  }
  if (!coche && !(entree ? e_.spectresortie : e_.spectreentree)) {
    fenspectres_->cache();
    return;
  }
  fenspectres_->montre();
  redessinespectre(e_, *fenspectres_);
}

void Tfensynth::VrCheckLed20Change() { montrespectre(true, VrCheckLed[20].allumee()); }

void Tfensynth::VrCheckLed21Change() { montrespectre(false, VrCheckLed[21].allumee()); }

// Start-up.

void Tfensynth::depart()
{
  e_.valmoy = 0;
  e_.frequence = 100;
  e_.ampmax = 1;
  e_.ampref = 1;
  e_.pargraph = param{};
  e_.coulsynth = clYellow;
  e_.coulsignal = clWhite;
  e_.coulsortie = clFuchsia;
  for (std::size_t n = 0; n <= 12; ++n) {
    e_.voirharmo[n] = false;
    e_.amp[n] = 0;
    e_.phase[n] = 0;
  }
  e_.typesignal = 'S';
  preregle();
  VrCheckLed[13].visible = false;
  e_.nbperiodes = 1;
  Label5.texte = formate(e_.ampmax);
  e_.largcopie = 567;
  e_.hautcopie = 416;
  e_.fondnoir = true;
  affichefrequence();
  e_.tmin = 0;
  e_.tmax = e_.nbperiodes / e_.frequence;
  echelle(e_.pastemps, e_.tmin, e_.tmax, false);
  calculextremes(e_);
  e_.decade = 1;
  e_.angleroue = 0;
  e_.f0 = 1;
  VrNum1.affiche(1);
  e_.amort = 0.707;
  VrDigitGroup1.affiche(e_.amort);
  VrTrackBar1.positionne(arrondientier(e_.amort * 200));
  affichebande();
  GroupBox3.visible = false;
  e_.typefiltre = 'S';
  e_.voirsortie = true;
  e_.spectreentree = false;
  e_.spectresortie = false;
  e_.typespectre = 'P';
  e_.coulspectreentree = clYellow;
  e_.coulspectresortie = clRed;
  e_.voirvaleurs = false;
}

} // namespace harmonie
