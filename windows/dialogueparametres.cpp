/*
 * Carries values between the parameters dialog and the shared state e_. charge fills the fields
 * from the state and from the synthesis window's sliders; valide reads them back through the
 * prends methods, in an order that matters because the time span depends on both the frequency and
 * the number of periods. Colours, grid, font, graduation length and copy size skip OK: their
 * handlers write to the state directly. surchangement is triggered once the state holds the new
 * values, so that listeners read those.
 */
#include "windows/dialogueparametres.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "graph/arrondis.h"
#include "graph/echelle.h"
#include "graph/nombrestexte.h"

namespace harmonie {

namespace {

std::string erreurconversion(const std::string& texte)
{
  return remplis(traduit("dialogueparametres", "« %1 » n'est pas un nombre entier valide"), {texte});
}

using rolecouleur = dialogueparametres::rolecouleur;

using tablecouleurs = std::array<dialogueparametres::etiquettecouleur, dialogueparametres::nbcouleurs>;

// The colour labels in the language in use.
tablecouleurs etiquettescouleurs()
{
  tablecouleurs t{};
  t[0] = {traduit("dialogueparametres", "Couleur axes"), 172, 8, rolecouleur::axes};
  t[1] = {traduit("dialogueparametres", "Couleur signal"), 168, 40, rolecouleur::signal};
  t[2] = {traduit("dialogueparametres", "Couleur synthèse"), 168, 56, rolecouleur::synthese};
  t[3] = {traduit("dialogueparametres", "Couleur sortie"), 168, 72, rolecouleur::sortie};
  for (int n = 1; n <= nbrangs; ++n) {
    // The eleventh's caption has no space before its number.
    std::string texte = n == 11 ? traduit("dialogueparametres", "Couleur harmo11")
                                : remplis(traduit("dialogueparametres", "Couleur harmo %1"), {std::to_string(n)});
    // Rank n takes slot 3 + n, after the four fixed labels, and sits 16 lower than the rank
    // before: rank 1 is slot 4 at y = 88, rank 11 is slot 14 at y = 248.
    t[rg(3 + n)] = {std::move(texte), 168, 72 + 16 * n, rolecouleur::harmonique, n};
  }
  // Counted from the end, the last two slots stay right behind the harmonics whatever nbrangs is.
  t[t.size() - 2] = {traduit("dialogueparametres", "Couleur spectre Entrée"), 16, 272, rolecouleur::spectredentree};
  t[t.size() - 1] = {traduit("dialogueparametres", "Couleur spectre Sortie"), 16, 288, rolecouleur::spectredesortie};
  return t;
}

} // namespace

// One table per language, made on its first use in that language (the browser's page may change
// the language while the program runs).
const tablecouleurs& dialogueparametres::couleurs()
{
  // etiquettescouleurs reads the language in use, so each table has to be built inside its own
  // branch; built elsewhere, it could keep the other language's texts for the rest of the run.
  if (langueactive() == langue::anglais) {
    static const tablecouleurs anglais = etiquettescouleurs();
    return anglais;
  }
  static const tablecouleurs francais = etiquettescouleurs();
  return francais;
}

dialogueparametres::dialogueparametres(etatsynth& e, services& s, fenetresynthese& synthese)
    : e_(e), s_(s), synthese_(synthese)
{
  // The size in centimetres from the start, as after any change ("15 cm", not a "14,9" of its own).
  textelargeurcopie.texte = legendecopie(e_.largcopie);
  textehauteurcopie.texte = legendecopie(e_.hautcopie);
}

// i is not checked here: the caller keeps it within the table, as surcouleur does. The result
// refers into e_, so assigning to it changes the state.
couleur& dialogueparametres::couleurde(int i) { return couleurdans(e_, couleurs()[static_cast<std::size_t>(i)]); }

couleur dialogueparametres::couleurde(int i) const
{
  return couleurdans(e_, couleurs()[static_cast<std::size_t>(i)]);
}

std::string dialogueparametres::textegraduations() const
{
  return remplis(traduit("dialogueparametres", "Longueur graduations:  %1"), {std::to_string(e_.pargraph.longgrad)});
}

void dialogueparametres::montre()
{
  // The flag changes before the listeners run, so visible() already gives them the new answer. A
  // second montre in a row announces nothing.
  if (!visible_) {
    visible_ = true;
    declenche(survisibilite);
  }
}

void dialogueparametres::cache()
{
  if (visible_) {
    visible_ = false;
    declenche(survisibilite);
  }
}

void dialogueparametres::charge()
{
  champfrequence.affiche(e_.frequence);
  champvaleur100.texte = formate(e_.ampmax);
  champperiodes.texte = formate(e_.nbperiodes);
  // The inverse of prendscoefmoyenne: a slider maximum of 300 shows as 3.
  champcoefmoyenne.affiche(synthese_.curseurmoyenne.maximum() / 100);
  // Rank 1 can stand for the others because prendsincrement gives the ranks one common increment.
  champincrement.affiche(synthese_.rangs[1].amplitude.increment());
}

bool dialogueparametres::frequencevalide(long long f)
{
  return reglagesdecrits::frequence.dedans(static_cast<double>(f));
}

bool dialogueparametres::valeur100valide(double a) { return reglagesdecrits::valeur100.dedans(a); }

// So few periods that even the highest frequency's span would fall below the bounds the time
// graph keeps are refused like any other bad count.
static_assert(reglagesdecrits::periodes.minimum / frequencemaximale >= fenetretemps::tmaxmin);

bool dialogueparametres::periodesvalides(double n) { return reglagesdecrits::periodes.dedans(n); }

bool dialogueparametres::coefmoyennevalide(long long c)
{
  return reglagesdecrits::coefmoyenne.dedans(static_cast<double>(c));
}

bool dialogueparametres::incrementvalide(long long i)
{
  return reglagesdecrits::increment.dedans(static_cast<double>(i));
}

// OK takes the fields in order, each applied before the next is read: a refused field stops it
// with its message, the fields before it applied.
void dialogueparametres::valide()
{
  // The frequency goes before the periods because prendsperiodes divides by the stored frequency.
  // Going from 2 periods at 50 Hz to 4 at 100 Hz, prendsfrequence first sets tmax to 2 / 100 =
  // 0.02, then prendsperiodes to 4 / 100 = 0.04. A refusal leaves the dialog open.
  if (!prendsfrequence() || !prendsvaleur100() || !prendsperiodes() || !prendscoefmoyenne() ||
      !prendsincrement()) {
    return;
  }
  cache();
  synthese_.affichefrequence();
  synthese_.textevaleur100.texte = formate(e_.ampmax);
  surchangement.declenche(changement::signal);
}

// An empty result means the user has already been told why, so the callers just return false. The
// range is tested on the long long, before a caller narrows it to int.
std::optional<long long> dialogueparametres::entierlu(const champnum& champ, bool (*accepte)(long long),
                                                     const libelle& refus)
{
  const auto v = champ.nombre();
  if (!v) {
    s_.affichemessage(erreurconversion(champ.texte()));
    return std::nullopt;
  }
  if (!accepte(*v)) {
    s_.afficheerreur(traduit(refus));
    return std::nullopt;
  }
  return v;
}

bool dialogueparametres::prendsfrequence()
{
  const auto v = entierlu(champfrequence, frequencevalide,
                          atraduire("dialogueparametres", "Entrer à nouveau la fréquence"));
  if (!v) {
    return false;
  }
  // The span the periods give; an unchanged frequency keeps the one "/ 2" and "x 2" left.
  if (e_.frequence != static_cast<int>(*v)) {
    e_.frequence = static_cast<int>(*v);
    // The span restarts at 0 and holds the stored number of periods: 2 periods at 50 Hz give tmax
    // = 0.04. The step pastemps belongs to the span, so echelle runs again after it changes.
    e_.tmin = 0;
    e_.tmax = e_.nbperiodes / e_.frequence;
    echelle(e_.pastemps, e_.tmin, e_.tmax, false);
  }
  return true;
}

bool dialogueparametres::prendsvaleur100()
{
  const double a = valeur(champvaleur100.texte);
  if (!valeur100valide(a)) {
    s_.afficheerreur(traduit("dialogueparametres", "Entrer à nouveau l amplitude"));
    return false;
  }
  e_.ampmax = a; // the mean value, in percent of it, follows
  return true;
}

bool dialogueparametres::prendsperiodes()
{
  const double n = valeur(champperiodes.texte);
  if (!periodesvalides(n)) {
    s_.afficheerreur(traduit("dialogueparametres", "Entrer à nouveau le nombre de périodes"));
    return false;
  }
  if (e_.nbperiodes != n) { // the same periods keep the span
    e_.nbperiodes = n;
    e_.tmax = n / e_.frequence;
    echelle(e_.pastemps, e_.tmin, e_.tmax, false);
  }
  return true;
}

bool dialogueparametres::prendscoefmoyenne()
{
  const auto c = entierlu(champcoefmoyenne, coefmoyennevalide,
                          atraduire("dialogueparametres", "Entrer à nouveau le coeff max de la valeur moyenne"));
  if (!c) {
    return false;
  }
  // The range is kept symmetric about 0: a coefficient of 3 gives -300 to 300.
  synthese_.curseurmoyenne.fixemaximum(static_cast<int>(*c * 100));
  synthese_.curseurmoyenne.fixeminimum(-static_cast<int>(*c * 100));
  return true;
}

bool dialogueparametres::prendsincrement()
{
  const auto i = entierlu(champincrement, incrementvalide,
                          atraduire("dialogueparametres", "Entrer à nouveau le % incrémental"));
  if (!i) {
    return false;
  }
  synthese_.curseurmoyenne.fixeincrement(static_cast<int>(*i));
  // Ranks count from 1, and the mean slider above gets the same increment as they do.
  for (int k = 1; k <= nbrangs; ++k) {
    synthese_.rangs[rg(k)].amplitude.fixeincrement(static_cast<int>(*i));
  }
  return true;
}

void dialogueparametres::surcouleur(int i)
{
  // This test protects couleurde, which indexes the table without one.
  if (i < 0 || i >= static_cast<int>(couleurs().size())) {
    return;
  }
  const std::optional<couleur> choix = s_.choisitcouleur(couleurde(i));
  if (!choix) {
    return; // cancelled: nothing changes
  }
  couleurde(i) = *choix;
}

void dialogueparametres::surquadrillage(bool coche) { e_.pargraph.quadrillage = coche; }

void dialogueparametres::surtypegrille(bool pointilles) { e_.pargraph.pointille = pointilles; }

void dialogueparametres::surfondnoir(bool coche) { e_.fondnoir = coche; }

void dialogueparametres::demandegraduations()
{
  const std::optional<std::string> texte = s_.demandetexte(
      traduit("dialogueparametres", "Longueur des graduations"),
      traduit("dialogueparametres", "Entrer la longueur des graduations < 30"),
      std::to_string(e_.pargraph.longgrad));
  if (!texte) {
    return;
  }
  const auto L = entier(*texte);
  if (!L) {
    s_.affichemessage(erreurconversion(*texte));
    return;
  }
  // A whole number outside the range leaves the previous length in place.
  if (reglagesdecrits::longueurgraduations.dedans(static_cast<double>(*L))) {
    e_.pargraph.longgrad = static_cast<int>(*L);
  }
}

void dialogueparametres::surpolice()
{
  const std::optional<policechoisie> choix =
      s_.choisitpolice({e_.pargraph.police, e_.pargraph.taillepolice});
  if (!choix) {
    return;
  }
  e_.pargraph.police = choix->nom;
  e_.pargraph.taillepolice = choix->taille;
}

// pixels is the state's own width or height, so the assignment below is what applies the new size.
// The label is rewritten from pixels even when the entry is refused, and then shows the size kept.
void dialogueparametres::taillecopie(int& pixels, etiquette& label, const libelle& titre, const libelle& invite)
{
  const std::optional<std::string> texte =
      s_.demandetexte(traduit(titre), traduit(invite), formate(arrondichiffres(2, pixels * cmparpixel)));
  if (!texte) {
    return;
  }
  const double v = valeur(*texte);
  const double p = v / cmparpixel;
  // The lower bound is tested on the truncated size and the upper one on the centimetres: an entry
  // worth 50.9 pixels truncates to 50 and is refused, although it would round to 51.
  if (tronque(p) > 50 && v < 30) {
    pixels = arrondientier(p);
  }
  label.texte = legendecopie(pixels);
}

std::string dialogueparametres::legendecopie(int pixels)
{
  return formate(arrondichiffres(2, pixels * cmparpixel)) + " cm";
}

// Stores d as given, without a range test; taillecopievalide is there for callers to check each
// side first.
void dialogueparametres::prendstaillecopie(dimensions d)
{
  e_.largcopie = d.W;
  e_.hautcopie = d.H;
  textelargeurcopie.texte = legendecopie(d.W);
  textehauteurcopie.texte = legendecopie(d.H);
}

bool dialogueparametres::taillecopievalide(int pixels) { return pixels >= taillecopiemin && pixels <= taillecopiemax; }

void dialogueparametres::demandelargeurcopie()
{
  taillecopie(e_.largcopie, textelargeurcopie, atraduire("dialogueparametres", "Entrer la largeur"),
              atraduire("dialogueparametres", "Largeur en cm < 30"));
}

void dialogueparametres::demandehauteurcopie()
{
  taillecopie(e_.hautcopie, textehauteurcopie, atraduire("dialogueparametres", "Entrer la hauteur"),
              atraduire("dialogueparametres", "Hauteur en cm < 30"));
}

void dialogueparametres::surechellespectre(echellespectre u)
{
  // Stored before the announcement, since listeners draw from the state.
  e_.unitespectre = u;
  surchangement.declenche(changement::spectre);
}

} // namespace harmonie
