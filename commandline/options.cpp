/*
 * Holds the table of command-line options: names, value forms, help texts, refusal texts, checks,
 * and pointers to the members that receive the values. The table is assembled from the state
 * options, the files, the copy size and the switches, once per language, and is then shared by all
 * callers of options(). The checks use the same parsers as the code that applies the options, so
 * an accepted value can be applied without a second test. Limits and letters in the texts come
 * from the constants and tables of the controls wherever these are named, which keeps the help in
 * step with them.
 */
#include "commandline/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <mutex>

#include "commandline/etatcommande.h"
#include "commandline/lettres.h"
#include "commandline/valeurs.h"
#include "graph/langue.h"
#include "graph/nombrestexte.h"
#include "drawings/spectre.h"
#include "physics/formes.h"
#include "physics/typesfiltres.h"
#include "windows/dialogueparametres.h"
#include "windows/fenetresynthese.h"
#include "windows/fenetretemps.h"

namespace harmonie {

namespace {

// A number as the help writes it: whole numbers as they are, fractions with the decimal sign of
// the language in use (a comma in French, a point in English), the largest ones in the program's
// scientific form ("1E300").
std::string textenombre(double x)
{
  // This test comes before the cast to long long, which would be undefined for a value such as
  // 1E300. Below 1e15, a double still holds whole numbers exactly.
  if (std::fabs(x) >= 1e15) {
    return formatenu(x);
  }
  // A whole value is written without a decimal part: 20000.0 gives "20000".
  if (x == std::trunc(x)) {
    return std::to_string(static_cast<long long>(x));
  }
  std::string t = pluscourtfixe(x);
  // Only the French texts need the change: 0.5 stays "0.5" in English and becomes "0,5" in French.
  if (langueactive() == langue::francais) {
    std::replace(t.begin(), t.end(), '.', ',');
  }
  return t;
}

std::string n(double x) { return textenombre(x); }

// A list of choices: each letter with what it stands for.
struct choix {
  // The two wordings are kept as labels and translated when a text is built, not when the list is
  // made. A list created once can therefore serve both languages.
  char lettre;
  libelle court; // in the help
  libelle complet; // in a refusal
};

// The short form gives "C carré, T triangle" and the complete one "C (carré), T (triangle)". The
// wording follows the language in use at the call.
std::string lettres(const std::vector<choix>& c, bool complet)
{
  std::string t;
  for (const choix& x : c) {
    if (!t.empty()) {
      t += ", ";
    }
    t += x.lettre;
    if (complet) {
      t.append(" (").append(traduit(x.complet)).append(")");
    } else {
      t.append(" ").append(traduit(x.court));
    }
  }
  return t;
}

const std::vector<choix>& formes()
{
  // The letters come from lettrede, so they cannot drift from those the parser accepts. A new
  // shape still needs a line here to appear in the help and in the refusals.
  static const std::vector<choix> c{
      {lettrede(formesignal::libre), atraduire("options", "synthèse libre"), atraduire("options", "synthèse libre")},
      {lettrede(formesignal::carre), atraduire("options", "carré"), atraduire("options", "carré")},
      {lettrede(formesignal::triangle), atraduire("options", "triangle"), atraduire("options", "triangle")},
      {lettrede(formesignal::monoalternance), atraduire("options", "monoalternance"),
       atraduire("options", "monoalternance")},
      {lettrede(formesignal::bialternance), atraduire("options", "bialternance"), atraduire("options", "bialternance")},
      {lettrede(formesignal::redressement), atraduire("options", "redressement triphasé"),
       atraduire("options", "redressement triphasé")}};
  return c;
}

const std::vector<choix>& echelles()
{
  // The two wordings differ for the percentage scale: the help spells out what the percentage
  // refers to, while a refusal just says "pourcentage".
  static const std::vector<choix> c{
      {lettrede(echellespectre::pourcent), atraduire("options", "% de la valeur pour 100 %"),
       atraduire("options", "pourcentage")},
      {lettrede(echellespectre::amplitude), atraduire("options", "amplitude"), atraduire("options", "amplitude")},
      {lettrede(echellespectre::efficace), atraduire("options", "valeur efficace"), atraduire("options", "valeur efficace")},
      {lettrede(echellespectre::decibels), atraduire("options", "décibels"), atraduire("options", "décibels")}};
  return c;
}

const std::vector<choix>& filtres()
{
  // Built from the filter table on first use, in the table's order. The value form, the help and
  // the refusal for filters all read this list, so a filter added to the table shows up in the
  // three.
  static const std::vector<choix> c = [] {
    std::vector<choix> t;
    for (const descriptionfiltre& d : typesfiltres()) {
      t.push_back({d.lettre, d.court, d.complet});
    }
    return t;
  }();
  return c;
}

// The letters as the help's form of a value: "S|B|H".
std::string formelettres(const std::vector<choix>& c)
{
  std::string t;
  for (const choix& x : c) {
    // The separator goes before each letter but the first, so no "|" is left at the end.
    t += (t.empty() ? "" : "|") + std::string(1, x.lettre);
  }
  return t;
}

// The phases of the switches but the last one ("-90, 0, 90"), and the last one ("180").
std::string phases()
{
  std::string t;
  // Stops one short of the last position, which dernierephase supplies.
  for (int k = 0; k + 1 < nbpositionsphase; ++k) {
    t += (k == 0 ? "" : ", ") + std::to_string(degres(static_cast<positionphase>(k)));
  }
  return t;
}

// Kept apart from the others so that the help can join it with "ou" and the refusal with a comma.
std::string dernierephase() { return std::to_string(degres(static_cast<positionphase>(nbpositionsphase - 1))); }

// What a refused letter should have been.
std::string uneparmi(const std::vector<choix>& c)
{
  // Uses the complete wording, as the user may be reading the refusal without the help at hand.
  return remplis(traduit("options", "une lettre parmi %1"), {lettres(c, true)});
}

using synth = fenetresynthese;
using dialogue = dialogueparametres;
using temps = fenetretemps;
using etat = optionsetat;

// How the controls judge each state option's value.
bool mesure(const std::optional<double>& v, bool (*valide)(double)) { return v && valide(*v); }

// The checks share one signature so that the table can hold them as plain function pointers; the
// program is unused except for the mean value. Each check of a letter, a harmonic or a size calls
// the parser that appliqueoptions dereferences later. If one of them changed parser alone, an
// accepted text could fail when applied.
bool formeacceptee(const programme&, const std::string& t) { return formenommee(t).has_value(); }
bool harmoniqueacceptee(const programme&, const std::string& t) { return lisharmonique(t).has_value(); }
bool moyenneacceptee(const programme& p, const std::string& t)
{
  // The bounds are read from the slider of the program given, not from the constant shown in the
  // help, so the check follows the control's present range.
  const curseur& moy = p.synthese.curseurmoyenne;
  const auto v = nombreentier(t);
  return v && *v >= moy.minimum() && *v <= moy.maximum();
}
bool frequenceacceptee(const programme&, const std::string& t)
{
  // The text must first parse as a whole number; the dialog's own rule then judges the range.
  const auto v = entier(t);
  return v && dialogue::frequencevalide(*v);
}
// A text that is no number leaves the optional empty, and mesure refuses it without calling the
// rule.
bool valeur100acceptee(const programme&, const std::string& t) { return mesure(nombre(t), dialogue::valeur100valide); }
bool periodesacceptees(const programme&, const std::string& t) { return mesure(nombre(t), dialogue::periodesvalides); }
bool filtreaccepte(const programme&, const std::string& t) { return filtrenomme(t).has_value(); }
bool echelleacceptee(const programme&, const std::string& t) { return echellenommee(t).has_value(); }
bool f0accepte(const programme&, const std::string& t) { return synth::f0tapevalide(t); }
bool amortissementaccepte(const programme&, const std::string& t)
{
  // Both ends are accepted. The lambda captures nothing, which lets it convert to the function
  // pointer that mesure takes.
  return mesure(nombre(t), [](double m) { return m >= synth::amortmin && m <= synth::amortmax; });
}
bool transitoireaccepte(const programme&, const std::string& t)
{
  return mesure(nombre(t), fenetretemps::periodestransitoirevalides);
}
bool tailleacceptee(const programme&, const std::string& t) { return listaille(t).has_value(); }

// Each entry gives the name, the value form, the help text, the text of what is expected, the
// check and the optionsetat member. The harmonics' entry stops at the check: its values are a
// list, which the member pointer cannot designate, and verifieoptions relies on that absence. The
// order here is both the help's and the one in which refusals are looked for. The step shown for m
// is amortmax divided by barre::maximum, so it follows the scroll bar's resolution.
std::vector<option> etats()
{
  return {
      {"preset", "S|C|T|M|B|R", remplis(traduit("options", "Forme prédéfinie : %1."), {lettres(formes(), false)}),
       uneparmi(formes()), formeacceptee, &etat::preset},
      {"harmonique", "N=AMP[@PHASE]",
       remplis(traduit("options", "Harmonique de rang N (1 à %1) d'amplitude AMP (nombre entier de 0 à 100 %) et de phase "
                            "PHASE (%2 ou %3 °). Se répète."),
               {n(nbrangs), phases(), dernierephase()}),
       remplis(traduit("options", "N=AMP ou N=AMP@PHASE, avec le rang N de 1 à %1, l'amplitude AMP, nombre entier de 0 à "
                            "100 (%), et la phase PHASE parmi %2, %3 (°)"),
               {n(nbrangs), phases(), dernierephase()}),
       harmoniqueacceptee},
      {"moyenne", "P",
       remplis(traduit("options", "Valeur moyenne en % de la valeur pour 100 % (nombre entier de %1 à %2)."),
               {n(-synth::moyennemax), n(synth::moyennemax)}),
       attendumoyenne(-synth::moyennemax, synth::moyennemax), moyenneacceptee, &etat::moyenne},
      {"frequence", "HZ",
       remplis(traduit("options", "Fréquence du fondamental en Hz (nombre entier de 1 à %1)."), {n(dialogue::frequencemax)}),
       remplis(traduit("options", "un nombre entier de 1 à %1 (Hz)"), {n(dialogue::frequencemax)}), frequenceacceptee,
       &etat::frequence},
      {"val100", "V",
       remplis(traduit("options", "Valeur pour 100 % (supérieure à 0, au plus %1)."), {n(dialogue::amplitudemax)}),
       remplis(traduit("options", "un nombre supérieur à 0 et au plus %1"), {n(dialogue::amplitudemax)}), valeur100acceptee,
       &etat::val100},
      {"periodes", "N",
       remplis(traduit("options", "Nombre de périodes affichées (supérieur à 0, inférieur à %1)."), {n(dialogue::periodesmax)}),
       remplis(traduit("options", "un nombre supérieur à 0 et inférieur à %1"), {n(dialogue::periodesmax)}),
       periodesacceptees, &etat::periodes},
      {"filtre", formelettres(filtres()), remplis(traduit("options", "Filtre : %1."), {lettres(filtres(), false)}),
       uneparmi(filtres()), filtreaccepte, &etat::filtre},
      {"f0", "HZ",
       remplis(traduit("options", "Fréquence caractéristique du filtre en Hz (plus de %1, au plus %2 ; arrondie au hertz)."),
               {n(synth::f0tapemin), n(synth::f0tapemax)}),
       remplis(traduit("options", "un nombre supérieur à %1 et au plus %2 (Hz)"), {n(synth::f0tapemin), n(synth::f0tapemax)}),
       f0accepte, &etat::f0},
      {"m", "M",
       remplis(traduit("options", "Amortissement du filtre (%1 à %2 ; par pas de %3)."),
               {n(synth::amortmin), n(synth::amortmax), n(synth::amortmax / barre::maximum)}),
       remplis(traduit("options", "un nombre de %1 à %2"), {n(synth::amortmin), n(synth::amortmax)}), amortissementaccepte,
       &etat::m},
      {"transitoire", "N",
       remplis(traduit("options", "Régime transitoire sur N périodes (%1 à %2) : le graphe temporel montre le signal "
                            "appliqué à t = 0 et le filtre partant du repos."),
               {n(temps::periodestransitoiremin), n(temps::periodestransitoiremax)}),
       remplis(traduit("options", "un nombre de %1 à %2 (périodes)"),
               {n(temps::periodestransitoiremin), n(temps::periodestransitoiremax)}),
       transitoireaccepte, &etat::transitoire},
      {"echelle", "P|A|R|D",
       remplis(traduit("options", "Échelle des spectres : %1 (20 log de l'amplitude sur la valeur pour 100 %, à partir de "
                            "%2 dB)."),
               {lettres(echelles(), false), n(plancherdecibels)}),
       uneparmi(echelles()), echelleacceptee, &etat::echelle},
  };
}

// The copy size, which the help lists after the files.
option taille()
{
  // A default-built affichage supplies the size the help announces when the option is absent, so
  // changing that default changes the help too.
  const affichage depart;
  return {"taille", traduit("options", "LxH"),
          remplis(traduit("options", "Taille des images écrites en pixels (%1 à %2 chacune ; %3x%4 sinon)."),
                  {n(dialogue::taillecopiemin), n(dialogue::taillecopiemax), n(depart.largcopie), n(depart.hautcopie)}),
          remplis(traduit("options", "LxH en pixels, chacun un nombre entier de %1 à %2 (moins de 30 cm)"),
                  {n(dialogue::taillecopiemin), n(dialogue::taillecopiemax)}),
          tailleacceptee, &etat::taille};
}

// These entries have no check, so verifieoptions passes over them. Those that name a file point to
// a member of commande instead of optionsetat. "ecoute" and "nombres-locaux" carry no member
// pointer at all, so the table alone does not say where their values go.
std::vector<option> fichiers()
{
  const std::string fichier = traduit("options", "FICHIER");
  const std::string images = traduit("options", "un fichier .svg, .pdf ou .png");
  return {
      {"enregistre", fichier,
       traduit("options", "Écrit les réglages (ceux du fichier ouvert, changés par les options) dans un fichier .harmonie, "
                    "sans ouvrir de fenêtre."),
       traduit("options", "un fichier .harmonie"), nullptr, nullptr, &commande::enregistre},
      {"mesures", fichier,
       traduit("options", "Écrit le tableau des mesures sans ouvrir de fenêtre : .csv, .html, ou - pour du CSV sur la sortie "
                    "standard."),
       traduit("options", "un fichier .csv ou .html, ou - pour la sortie standard"), nullptr, nullptr, &commande::mesures},
      {"temps", fichier,
       traduit("options", "Écrit le graphe temporel sans ouvrir de fenêtre : .svg, .pdf ou .png ; ou .csv pour ses courbes en "
                    "nombres (instant, entrée, sortie, et en régime transitoire la sortie permanente)."),
       traduit("options", "un fichier .svg, .pdf, .png ou .csv"), nullptr, nullptr, &commande::temps},
      {"spectre", fichier,
       traduit("options", "Écrit les spectres d'entrée et de sortie sans ouvrir de fenêtre : .svg, .pdf ou .png."), images,
       nullptr, nullptr, &commande::spectre},
      {"bode", fichier,
       traduit("options", "Écrit la réponse du filtre (diagramme de Bode) sans ouvrir de fenêtre : .svg, .pdf ou .png."),
       images, nullptr, nullptr, &commande::bode},
      {"son", traduit("options", "FICHIER.wav"),
       traduit("options", "Écrit 2 s du signal en son (48 kHz, 16 bits, mono) sans ouvrir de fenêtre."),
       traduit("options", "un fichier .wav"), nullptr, nullptr, &commande::son},
      {"ecoute", "entree|sortie",
       traduit("options", "Ce que --son fait entendre : l'entrée (par défaut) ou la sortie du filtre."),
       traduit("options", "entree ou sortie")},
      {"nombres-locaux", "",
       traduit("options", "Écrit les nombres de --mesures, --temps, --spectre et --bode comme on les lit dans la "
                    "langue du système (en français : virgule décimale, « ; » entre les champs du CSV) ; sinon, point "
                    "décimal et virgules."),
       ""},
  };
}

// The whole table in the language in use.
std::vector<option> table()
{
  // The texts are translated while the entries are built, so the result belongs to the language in
  // use at this moment. Nothing called from here may call options(): it would enter the same
  // call_once again before the first call has finished.
  std::vector<option> t = etats();
  const std::vector<option> f = fichiers();
  t.insert(t.end(), f.begin(), f.end());
  // Placed after the files, yet still a state option with a check: a bad size is therefore
  // reported after any other refused state value.
  t.push_back(taille());
  // A switch has an empty value form and an empty expected text. The three nulls pass over the
  // check, the optionsetat member and the file member, to reach the pointer to a bool of commande.
  t.push_back({"projection", "",
               traduit("options", "Ouvre les fenêtres en projection : textes, traits et repères des graphes agrandis, "
                            "lisibles du fond d'une salle."),
               "", nullptr, nullptr, nullptr, &commande::projection});
  t.push_back({"impression", "",
               traduit("options", "Copies et images écrites pour l'impression : courbes foncées sur fond blanc, légende des "
                            "courbes du graphe temporel."),
               "", nullptr, nullptr, nullptr, &commande::impression});
  t.push_back({"langue", "fr|en",
               traduit("options", "Langue des textes du programme : fr (français) ou en (anglais). Par défaut, celle du "
                            "système (anglais quand LC_ALL, LC_MESSAGES ou LANG commence par en, français sinon)."),
               traduit("options", "fr (français) ou en (anglais)")});
  // Must stay last, because optionnommee falls back on the table's final entry.
  t.push_back({"help", "", traduit("options", "Affiche cette aide."), ""});
  return t;
}

} // namespace

std::string attendumoyenne(int min, int max)
{
  // Takes its bounds as arguments because it has two uses: the table passes the constant limits,
  // while verifieoptions passes those of the slider. With -50 and 50 it reads "un nombre entier de
  // -50 à 50", followed by the unit.
  return remplis(traduit("options", "un nombre entier de %1 à %2 (% de la valeur pour 100 %)"),
                 {std::to_string(min), std::to_string(max)});
}

const std::vector<option>& options()
{
  // The help and the refusals are read: one table per language, made at its first use.
  static std::array<std::once_flag, 2> faites;
  static std::array<std::vector<option>, 2> tables;
  // The language's value is the index, so a third language needs both arrays enlarged; until then
  // at() would throw.
  const auto i = static_cast<std::size_t>(langueactive());
  // Threads asking for the same language together wait for a single construction. If table()
  // throws, the flag stays unset and the next call tries again. The finished table is not modified
  // afterwards, so references to it stay valid, but one kept across a change of language still
  // shows the former language's texts.
  std::call_once(faites.at(i), [i] { tables.at(i) = table(); });
  return tables.at(i);
}

const option& optionnommee(std::string_view nom)
{
  // Names are compared exactly, case included and without the leading "--".
  for (const option& o : options()) {
    if (nom == o.nom) {
      return o;
    }
  }
  // An unknown name gets the "help" entry rather than an error, so a caller that must tell the two
  // apart has to compare the name itself.
  return options().back();
}

std::string refus(std::string_view nom, const std::string& valeur, const std::string& attendu)
{
  // The value is quoted as typed, so that the user recognises it. For "f0" and "abc" the message
  // begins "Valeur refusée pour --f0 : « abc »."
  return remplis(traduit("options", "Valeur refusée pour --%1 : « %2 ». Attendu : %3."), {nom, valeur, attendu});
}

std::string refus(std::string_view nom, const std::string& valeur)
{
  // The expected text comes from the table of the language in use, so the whole message is in one
  // language. An unknown name would leave that part empty, as the "help" entry has no expected
  // text.
  return refus(nom, valeur, optionnommee(nom).attendu);
}

} // namespace harmonie
