/*
 * Keeps the state e_ and the synthesizer window's controls in step. A control's announcement runs
 * a handler that copies the control into e_, refreshes the displays tied to it and fires
 * surchangement with the kind of change; the drawing is left to whoever listens. A preset takes
 * the same road: preregle moves the sliders and phase switches, and their handlers carry the
 * values into e_. The constructor therefore connects the handlers before it runs depart, which
 * writes the start values and loads the first preset.
 */
#include "windows/fenetresynthese.h"

#include <climits>
#include <cmath>

#include "drawings/plagetemps.h"
#include "graph/arrondis.h"
#include "graph/echelle.h"
#include "graph/langue.h"
#include "graph/projection.h"
#include "graph/nombrestexte.h"
#include "physics/filtres.h"
#include "physics/formes.h"

namespace harmonie {

namespace {

// The ranges of the f0 and bandwidth displays: a value strictly between 0.999 and 999 is shown
// in hertz, above 999 in kilohertz, below 0.999 in millihertz; 0.999 and 999 themselves leave
// the display as it is.
enum class gamme { hertz, kilohertz, millihertz, aucune };

// NaN fails all three comparisons and ends in aucune, like the two limits.
gamme gammede(double f)
{
  if (f > 0.999 && f < 999) {
    return gamme::hertz;
  }
  if (f > 999) {
    return gamme::kilohertz;
  }
  if (f < 0.999) {
    return gamme::millihertz;
  }
  return gamme::aucune;
}

constexpr const char* kilohertz = "KHz";
constexpr const char* millihertz = "mHz";

} // namespace

fenetresynthese::fenetresynthese(etatsynth& e, services& s) : e_(e), s_(s)
{
  // Rank 1's amplitude display goes to 100, the others' further.
  rangs[1].affichageamplitude = afficheurnum(0, 100, 2);
  // These lights are set before relieleds connects them, so no handler runs for them; depart gives
  // e_ its own filter and output values.
  lampefiltre(typefiltre::sans).allume(true);
  lampesortie.allume(true);
  boutonforme(formesignal::libre).allume(true);
  for (led& l : lampesfiltres) {
    filtres_.ajoute(l);
  }
  // Copied by hand, since surmoyenne is not connected yet.
  e_.moyenne = curseurmoyenne.position();
  relieleds();
  relieboutons();
  // Comes last because preregle, called inside it, relies on the handlers connected just above.
  depart();
}

// The lambdas keep this, so the object must stay at its address. They capture k and type by value,
// because the loop variables are gone when a handler runs.
void fenetresynthese::relieleds()
{
  curseurmoyenne.surchangement.connecte([this] { surmoyenne(); });
  for (int k = 1; k <= nbrangs; ++k) {
    colonnerang& c = rangs[rg(k)];
    c.amplitude.surchangement.connecte([this, k] { suramplitude(k); });
    c.phase.surchangement.connecte([this, k] { surphase(k); });
    c.voir.surchangement.connecte([this, k] { survoir(k); });
  }
  lampesignalideal.surchangement.connecte([this] { survoirsignalideal(); });
  for (int t = 0; t < nbfiltres; ++t) {
    const auto type = static_cast<typefiltre>(t);
    lampefiltre(type).surchangement.connecte([this, type] { surlampefiltre(type); });
  }
  lampesortie.surchangement.connecte([this] { survoirsortie(); });
  lampespectreentree.surchangement.connecte([this] { surspectreentree(); });
  lampespectresortie.surchangement.connecte([this] { surspectresortie(); });
}

void fenetresynthese::relieboutons()
{
  for (int k = 0; k < nbformes; ++k) {
    const auto f = static_cast<formesignal>(k);
    boutonforme(f).surclic.connecte([this, f] { chargeforme(f); });
    boutonforme(f).surtouche.connecte([this, f](int touche) { surtoucheforme(f, touche); });
  }
  molettef0.surchangement.connecte([this] { surmolette(); });
  barreamortissement.surchangement.connecte([this] { suramortissement(); });
}

void fenetresynthese::rafraichit() { surchangement.declenche(changement::signal); }

// Mean value and harmonics.

void fenetresynthese::surmoyenne()
{
  const int p = curseurmoyenne.position();
  e_.moyenne = p;
  affichagemoyenne.affiche(p);
  // A kind of its own, so that listeners can tell a shifted mean from a change of the harmonics.
  surchangement.declenche(changement::moyenne);
}

void fenetresynthese::suramplitude(int rang)
{
  colonnerang& c = rangs[rg(rang)];
  const int p = c.amplitude.position();
  c.affichageamplitude.affiche(p);
  e_.amp[rg(rang)] = p;
  rafraichit();
}

void fenetresynthese::surphase(int rang)
{
  colonnerang& c = rangs[rg(rang)];
  c.affichagephase.affiche(phasecommutateur(c.phase.cran()));
  // Read back from the display, which must therefore be set first: the state holds the number
  // shown.
  e_.phase[rg(rang)] = c.affichagephase.nombre();
  rafraichit();
}

void fenetresynthese::survoir(int rang)
{
  e_.voirharmo[rg(rang)] = rangs[rg(rang)].voir.allumee();
  rafraichit();
}

void fenetresynthese::survoirsignalideal()
{
  e_.voirsignal = lampesignalideal.allumee();
  rafraichit();
}

void fenetresynthese::ouvreparametres() { declenche(demandeparametres); }

void fenetresynthese::quitte() { declenche(demandefermeture); }

void fenetresynthese::affichefrequence()
{
  // Exactly 1000 stays in hertz; 1500 is divided down to 1.5 and labelled kHz.
  if (e_.frequence <= 1000) {
    unitefrequence.texte = "Hz";
    textefrequence.texte = formate(e_.frequence);
  } else {
    unitefrequence.texte = "kHz";
    textefrequence.texte = formate(e_.frequence / 1000.0);
  }
}

// Presets.

void fenetresynthese::allumebouton(formesignal f)
{
  // Goes through the whole row, so that the button of f ends lit and the others dark; unlike the
  // filter lights, the buttons are not put in a group.
  for (int k = 0; k < nbformes; ++k) {
    boutonsformes[static_cast<std::size_t>(k)].allume(k == indice(f));
  }
}

void fenetresynthese::preregle()
{
  // The range is put back before a position is set, since the preset's mean is a position within
  // it.
  curseurmoyenne.fixemaximum(moyennemax);
  curseurmoyenne.fixeminimum(-moyennemax);
  const preset& p = presetde(e_.forme);
  if (!p.moyennenulle) {
    curseurmoyenne.positionne(p.moyenne);
  }
  for (int k = 1; k <= nbrangs; ++k) {
    // The preset keeps rank k at index k - 1, while rangs has one more element and keeps it at k.
    rangs[rg(k)].amplitude.positionne(p.amplitudes[rg(k - 1)]);
  }
  for (int k = 1; k <= nbrangs; ++k) {
    rangs[rg(k)].phase.placecran(indice(p.phases[rg(k - 1)]));
  }
  if (p.moyennenulle) {
    // For a preset marked moyennenulle, the stored mean is passed over and the slider goes to 0
    // once the harmonics are in place.
    curseurmoyenne.positionne(0);
  }
}

// The form is stored before preregle, which reads it from e_. The span then returns to nbperiodes
// periods from t = 0, dropping what "/ 2" or "x 2" made of it in the time window.
void fenetresynthese::chargeforme(formesignal f)
{
  allumebouton(f);
  e_.forme = f;
  lampesignalideal.visible = f != formesignal::libre;
  preregle();
  e_.tmin = 0;
  e_.tmax = e_.nbperiodes / e_.frequence;
  echelle(e_.pastemps, e_.tmin, e_.tmax, false);
  rafraichit();
}

void fenetresynthese::surtoucheforme(formesignal f, int touche)
{
  if (touche == boutonlampe::toucheentree) {
    allumebouton(f);
  }
}

// Filter.

void fenetresynthese::affichebande()
{
  // Called again after f0 or the damping changes. A width of 12400 Hz shows as 12 KHz, one of 0.25
  // Hz as 250 mHz.
  const double b = bandepassante(e_);
  switch (gammede(b)) {
  case gamme::hertz:
    unitebande.texte = "Hz";
    affichagebande.affiche(arrondientier(b));
    break;
  case gamme::kilohertz:
    unitebande.texte = kilohertz;
    affichagebande.affiche(arrondientier(b / 1000));
    break;
  case gamme::millihertz:
    unitebande.texte = millihertz;
    affichagebande.affiche(arrondientier(b * 1000));
    break;
  case gamme::aucune:
    break;
  }
}

// f0 comes from the knob's position scaled by a decade that this handler keeps itself. The knob
// also takes the display back from a typed f0.
void fenetresynthese::surmolette()
{
  const int P = molettef0.position();
  const int u = molettef0.lecture();
  affichagef0.visible = true;
  unitef0.visible = true;
  textef0tape.visible = false;
  // A jump from above 90 to below 10 is a turn across the top: from 95 to 5, decade 1 becomes 2.
  // The INT_MAX test keeps the increment from overflowing.
  if (u < 10 && memoiref0.lecture > 90 && memoiref0.decade < INT_MAX) {
    ++memoiref0.decade;
  }
  if (u > 90 && memoiref0.lecture < 10 && memoiref0.decade > INT_MIN) {
    --memoiref0.decade;
  }
  e_.f0 = puisdix(memoiref0.decade) * P / 1000;
  if (e_.f0 > frequencemaximale) {
    e_.f0 = frequencemaximale;
  }
  // Written as a negation so that NaN, too, ends at 0.001.
  if (!(e_.f0 >= 0.001)) {
    e_.f0 = 0.001;
  }
  switch (gammede(e_.f0)) {
  case gamme::hertz:
    unitef0.texte = " Hz";
    e_.f0 = arrondipair(e_.f0);
    affichagef0.affiche(arrondientier(e_.f0));
    break;
  case gamme::kilohertz:
    unitef0.texte = kilohertz;
    // The state is rounded to whole kilohertz as well, so that it agrees with the display: 12400
    // becomes 12000.
    e_.f0 = arrondipair(e_.f0 / 1000) * 1000;
    affichagef0.affiche(arrondientier(e_.f0 / 1000));
    break;
  case gamme::millihertz:
    unitef0.texte = millihertz;
    // Here only the display is rounded; e_.f0 keeps its fraction.
    affichagef0.affiche(arrondientier(e_.f0 * 1000));
    break;
  case gamme::aucune:
    break;
  }
  affichebande();
  // Stored last, because the tests for a turn across the top need the previous reading.
  memoiref0.lecture = u;
  rafraichit();
}

void fenetresynthese::demandef0()
{
  const std::optional<std::string> texte =
      s_.demandetexte(traduit("fenetresynthese", "Fréquence particulière"),
                      traduit("fenetresynthese", "Entrer une 1e6>frequence >0 "), formate(e_.f0));
  if (!texte) {
    return; // cancelled: nothing changes
  }
  if (!f0tapevalide(*texte)) {
    s_.affichemessage(traduit("fenetresynthese", "Mauvaise entrée"));
    return;
  }
  prendsf0tape(valeur(*texte));
}

bool fenetresynthese::f0tapevalide(const std::string& texte)
{
  // The lower limit itself is refused, the upper one accepted. The number counts only if estnombre
  // accepts the text too.
  const double v = valeur(texte);
  return estnombre(texte) && std::isfinite(v) && v <= f0tapemax && v > f0tapemin;
}

// memoiref0 is left alone, so the next turn of the knob starts from its own decade and position,
// not from the typed value.
void fenetresynthese::prendsf0tape(double v)
{
  e_.f0 = v > frequencemaximale ? frequencemaximale : v;
  e_.f0 = arrondipair(e_.f0);
  unitef0.texte = "Hz";
  affichagef0.visible = false;
  unitef0.visible = false;
  textef0tape.visible = true;
  textef0tape.texte = formate(e_.f0) + "Hz";
  affichebande();
  rafraichit();
}

void fenetresynthese::suramortissement()
{
  e_.amort = barreamortissement.position() / positionsparamort;
  // Position 0 would give a damping of 0, so it is raised to amortmin.
  if (e_.amort == 0) {
    e_.amort = amortmin;
  }
  affichageamortissement.affiche(e_.amort);
  affichebande();
  rafraichit();
}

void fenetresynthese::surlampefiltre(typefiltre t)
{
  // A light going out is ignored; otherwise it could put back the type just left.
  if (!lampefiltre(t).allumee()) {
    return;
  }
  schemafiltre = t;
  cadrebande.visible = descriptionde(t).bande;
  e_.filtre = t;
  rafraichit();
}

void fenetresynthese::survoirsortie()
{
  e_.voirsortie = lampesortie.allumee();
  rafraichit();
}

// Announces lampesspectre instead of signal, since only what is shown changes.
void fenetresynthese::montrespectre(bool entree, bool allume)
{
  (entree ? e_.spectreentree : e_.spectresortie) = allume;
  surchangement.declenche(changement::lampesspectre);
}

void fenetresynthese::surspectreentree() { montrespectre(true, lampespectreentree.allumee()); }

void fenetresynthese::surspectresortie() { montrespectre(false, lampespectresortie.allumee()); }

// Start-up: the state's start values, and the controls showing them.

void fenetresynthese::depart()
{
  const reglages r0;
  const affichage a0;
  e_.frequence = r0.frequence;
  e_.ampmax = r0.ampmax;
  e_.pargraph = a0.pargraph;
  e_.coulsynth = a0.coulsynth;
  e_.coulsignal = a0.coulsignal;
  e_.coulsortie = a0.coulsortie;
  e_.voirharmo.fill(false);
  e_.amp = r0.amp;
  e_.phase = r0.phase;
  e_.forme = r0.forme;
  // Needs e_.forme, set just above.
  preregle();
  lampesignalideal.visible = false;
  e_.nbperiodes = a0.nbperiodes;
  textevaleur100.texte = formate(e_.ampmax);
  e_.largcopie = a0.largcopie;
  e_.hautcopie = a0.hautcopie;
  e_.fondnoir = a0.fondnoir;
  affichefrequence();
  e_.tmin = 0;
  // Needs both frequence and nbperiodes, already set above.
  e_.tmax = e_.nbperiodes / e_.frequence;
  echelle(e_.pastemps, e_.tmin, e_.tmax, false);
  memoiresinus sinus;
  calculextremes(e_, sinus);
  departfiltre();
  e_.voirsortie = a0.voirsortie;
  e_.spectreentree = a0.spectreentree;
  e_.spectresortie = a0.spectresortie;
  e_.unitespectre = a0.unitespectre;
  e_.coulspectreentree = a0.coulspectreentree;
  e_.coulspectresortie = a0.coulspectresortie;
  e_.voirvaleurs = a0.voirvaleurs;
}

void fenetresynthese::departfiltre()
{
  const reglages r0;
  // The first turn is compared with this reading of 0, so a first reading above 90 counts as a
  // turn back, to decade 0.
  memoiref0.decade = 1;
  memoiref0.lecture = 0;
  e_.f0 = r0.f0;
  affichagef0.affiche(1);
  e_.amort = r0.amort;
  affichageamortissement.affiche(e_.amort);
  barreamortissement.positionne(positionamort(e_.amort));
  // Reads e_, so f0 and amort must both be in place.
  affichebande();
  cadrebande.visible = false;
  e_.filtre = typefiltre::sans;
}

} // namespace harmonie
