#include "commandline/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "commandline/etatcommande.h"
#include "commandline/lettres.h"
#include "commandline/valeurs.h"
#include "graph/nombrestexte.h"
#include "drawings/spectre.h"
#include "physics/formes.h"
#include "windows/dialogueparametres.h"
#include "windows/fenetresynthese.h"
#include "windows/fenetretemps.h"

namespace harmonie {

namespace {

// A number as the help writes it: whole numbers as they are, fractions with a decimal comma,
// the largest ones in the program's scientific form ("1E300").
std::string textenombre(double x)
{
  if (std::fabs(x) >= 1e15) {
    return formatenu(x);
  }
  if (x == std::trunc(x)) {
    return std::to_string(static_cast<long long>(x));
  }
  std::string t = pluscourtfixe(x);
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

std::string n(double x) { return textenombre(x); }

// A list of choices: each letter with what it stands for.
struct choix {
  char lettre;
  const char* court; // in the help
  const char* complet; // in a refusal
};

std::string lettres(const std::vector<choix>& c, bool complet)
{
  std::string t;
  for (const choix& x : c) {
    if (!t.empty()) {
      t += ", ";
    }
    t += x.lettre;
    if (complet) {
      t.append(" (").append(x.complet).append(")");
    } else {
      t.append(" ").append(x.court);
    }
  }
  return t;
}

const std::vector<choix>& formes()
{
  static const std::vector<choix> c{{lettrede(formesignal::libre), "synthèse libre", "synthèse libre"},
                                    {lettrede(formesignal::carre), "carré", "carré"},
                                    {lettrede(formesignal::triangle), "triangle", "triangle"},
                                    {lettrede(formesignal::monoalternance), "monoalternance", "monoalternance"},
                                    {lettrede(formesignal::bialternance), "bialternance", "bialternance"},
                                    {lettrede(formesignal::redressement), "redressement triphasé", "redressement triphasé"}};
  return c;
}

const std::vector<choix>& echelles()
{
  static const std::vector<choix> c{{lettrede(echellespectre::pourcent), "% de la valeur pour 100 %", "pourcentage"},
                                    {lettrede(echellespectre::amplitude), "amplitude", "amplitude"},
                                    {lettrede(echellespectre::efficace), "valeur efficace", "valeur efficace"},
                                    {lettrede(echellespectre::decibels), "décibels", "décibels"}};
  return c;
}

const std::vector<choix>& filtres()
{
  static const std::vector<choix> c{{lettrede(typefiltre::sans), "sans", "sans filtre"},
                                    {lettrede(typefiltre::passebas), "passe-bas", "passe-bas"},
                                    {lettrede(typefiltre::passehaut), "passe-haut", "passe-haut"},
                                    {lettrede(typefiltre::passebande), "passe-bande", "passe-bande"},
                                    {lettrede(typefiltre::coupebande), "coupe-bande", "coupe-bande"}};
  return c;
}

// The phases of the switches: "-90, 0, 90" then the last one after `dernier`.
std::string phases(const char* dernier)
{
  std::string t;
  for (int k = 0; k < nbpositionsphase; ++k) {
    const std::string d = std::to_string(degres(static_cast<positionphase>(k)));
    t += k == 0 ? d : (k + 1 == nbpositionsphase ? dernier : ", ") + d;
  }
  return t;
}

using synth = fenetresynthese;
using dialogue = dialogueparametres;
using temps = fenetretemps;
using etat = optionsetat;

// How the controls judge each state option's value.
bool mesure(const std::optional<double>& v, bool (*valide)(double)) { return v && valide(*v); }

bool formeacceptee(const programme&, const std::string& t) { return formenommee(t).has_value(); }
bool harmoniqueacceptee(const programme&, const std::string& t) { return lisharmonique(t).has_value(); }
bool moyenneacceptee(const programme& p, const std::string& t)
{
  const curseur& moy = p.synthese.curseurmoyenne;
  const auto v = nombreentier(t);
  return v && *v >= moy.minimum() && *v <= moy.maximum();
}
bool frequenceacceptee(const programme&, const std::string& t)
{
  const auto v = entier(t);
  return v && dialogue::frequencevalide(*v);
}
bool valeur100acceptee(const programme&, const std::string& t) { return mesure(nombre(t), dialogue::valeur100valide); }
bool periodesacceptees(const programme&, const std::string& t) { return mesure(nombre(t), dialogue::periodesvalides); }
bool filtreaccepte(const programme&, const std::string& t) { return filtrenomme(t).has_value(); }
bool echelleacceptee(const programme&, const std::string& t) { return echellenommee(t).has_value(); }
bool f0accepte(const programme&, const std::string& t) { return synth::f0tapevalide(t); }
bool amortissementaccepte(const programme&, const std::string& t)
{
  return mesure(nombre(t), [](double m) { return m >= synth::amortmin && m <= synth::amortmax; });
}
bool transitoireaccepte(const programme&, const std::string& t)
{
  return mesure(nombre(t), fenetretemps::periodestransitoirevalides);
}
bool tailleacceptee(const programme&, const std::string& t) { return listaille(t).has_value(); }

std::vector<option> etats()
{
  return {
      {"preset", "S|C|T|M|B|R", "Forme prédéfinie : " + lettres(formes(), false) + ".",
       "une lettre parmi " + lettres(formes(), true), formeacceptee, &etat::preset},
      {"harmonique", "N=AMP[@PHASE]",
       "Harmonique de rang N (1 à " + n(nbrangs) + ") d'amplitude AMP (nombre entier de 0 à 100 %) et de phase PHASE (" +
           phases(" ou ") + " °). Se répète.",
       "N=AMP ou N=AMP@PHASE, avec le rang N de 1 à " + n(nbrangs) +
           ", l'amplitude AMP, nombre entier de 0 à 100 (%), et la phase PHASE parmi " + phases(", ") + " (°)",
       harmoniqueacceptee},
      {"moyenne", "P",
       "Valeur moyenne en % de la valeur pour 100 % (nombre entier de " + n(-synth::moyennemax) + " à " + n(synth::moyennemax) + ").",
       attendumoyenne(-synth::moyennemax, synth::moyennemax), moyenneacceptee, &etat::moyenne},
      {"frequence", "HZ", "Fréquence du fondamental en Hz (nombre entier de 1 à " + n(dialogue::frequencemax) + ").",
       "un nombre entier de 1 à " + n(dialogue::frequencemax) + " (Hz)", frequenceacceptee, &etat::frequence},
      {"val100", "V", "Valeur pour 100 % (supérieure à 0, au plus " + n(dialogue::amplitudemax) + ").",
       "un nombre supérieur à 0 et au plus " + n(dialogue::amplitudemax), valeur100acceptee, &etat::val100},
      {"periodes", "N", "Nombre de périodes affichées (supérieur à 0, inférieur à " + n(dialogue::periodesmax) + ").",
       "un nombre supérieur à 0 et inférieur à " + n(dialogue::periodesmax), periodesacceptees, &etat::periodes},
      {"filtre", "S|B|H|P|C", "Filtre : " + lettres(filtres(), false) + ".", "une lettre parmi " + lettres(filtres(), true),
       filtreaccepte, &etat::filtre},
      {"f0", "HZ",
       "Fréquence caractéristique du filtre en Hz (plus de " + n(synth::f0tapemin) + ", au plus " +
           n(synth::f0tapemax) + " ; arrondie au hertz).",
       "un nombre supérieur à " + n(synth::f0tapemin) + " et au plus " + n(synth::f0tapemax) + " (Hz)", f0accepte,
       &etat::f0},
      {"m", "M",
       "Amortissement du filtre (" + n(synth::amortmin) + " à " + n(synth::amortmax) + " ; par pas de " +
           n(synth::amortmax / barre::maximum) + ").",
       "un nombre de " + n(synth::amortmin) + " à " + n(synth::amortmax), amortissementaccepte, &etat::m},
      {"transitoire", "N",
       "Régime transitoire sur N périodes (" + n(temps::periodestransitoiremin) + " à " +
           n(temps::periodestransitoiremax) +
           ") : le graphe temporel montre le signal appliqué à t = 0 et le filtre partant du repos.",
       "un nombre de " + n(temps::periodestransitoiremin) + " à " + n(temps::periodestransitoiremax) + " (périodes)",
       transitoireaccepte, &etat::transitoire},
      {"echelle", "P|A|R|D",
       "Échelle des spectres : " + lettres(echelles(), false) +
           " (20 log de l'amplitude sur la valeur pour 100 %, à partir de " + n(plancherdecibels) + " dB).",
       "une lettre parmi " + lettres(echelles(), true), echelleacceptee, &etat::echelle},
  };
}

// The copy size, which the help lists after the files.
option taille()
{
  const affichage depart;
  return {"taille", "LxH",
       "Taille des images écrites en pixels (" + n(dialogue::taillecopiemin) + " à " + n(dialogue::taillecopiemax) +
           " chacune ; " + n(depart.largcopie) + "x" + n(depart.hautcopie) + " sinon).",
       "LxH en pixels, chacun un nombre entier de " + n(dialogue::taillecopiemin) + " à " + n(dialogue::taillecopiemax) +
           " (moins de 30 cm)",
          tailleacceptee, &etat::taille};
}

std::vector<option> fichiers()
{
  const std::string images = "un fichier .svg, .pdf ou .png";
  return {
      {"enregistre", "FICHIER",
       "Écrit les réglages (ceux du fichier ouvert, changés par les options) dans un fichier .harmonie, sans ouvrir "
       "de fenêtre.",
       "un fichier .harmonie", nullptr, nullptr, &commande::enregistre},
      {"mesures", "FICHIER",
       "Écrit le tableau des mesures sans ouvrir de fenêtre : .csv, .html, ou - pour du CSV sur la sortie standard.",
       "un fichier .csv ou .html, ou - pour la sortie standard", nullptr, nullptr, &commande::mesures},
      {"temps", "FICHIER",
       "Écrit le graphe temporel sans ouvrir de fenêtre : .svg, .pdf ou .png ; ou .csv pour ses courbes en nombres "
       "(instant, entrée, sortie, et en régime transitoire la sortie permanente).",
       "un fichier .svg, .pdf, .png ou .csv", nullptr, nullptr, &commande::temps},
      {"spectre", "FICHIER", "Écrit les spectres d'entrée et de sortie sans ouvrir de fenêtre : .svg, .pdf ou .png.",
       images, nullptr, nullptr, &commande::spectre},
      {"bode", "FICHIER", "Écrit la réponse du filtre (diagramme de Bode) sans ouvrir de fenêtre : .svg, .pdf ou .png.",
       images, nullptr, nullptr, &commande::bode},
      {"son", "FICHIER.wav", "Écrit 2 s du signal en son (48 kHz, 16 bits, mono) sans ouvrir de fenêtre.",
       "un fichier .wav", nullptr, nullptr, &commande::son},
      {"ecoute", "entree|sortie", "Ce que --son fait entendre : l'entrée (par défaut) ou la sortie du filtre.",
       "entree ou sortie"},
      {"nombres-locaux", nullptr,
       "Écrit les nombres de --mesures, de --bode et de --temps .csv comme les lit un tableur dans la langue du "
       "système (en "
       "français : virgule décimale, « ; » entre les champs du CSV) ; sinon, point décimal et virgules.",
       ""},
  };
}

} // namespace

std::string attendumoyenne(int min, int max)
{
  return "un nombre entier de " + std::to_string(min) + " à " + std::to_string(max) + " (% de la valeur pour 100 %)";
}

const std::vector<option>& options()
{
  static const std::vector<option> toutes = [] {
    std::vector<option> t = etats();
    const std::vector<option> f = fichiers();
    t.insert(t.end(), f.begin(), f.end());
    t.push_back(taille());
    t.push_back({"projection", nullptr,
                 "Ouvre les fenêtres en projection : textes, traits et repères des graphes agrandis, lisibles "
                 "du fond d'une salle.",
                 "", nullptr, nullptr, nullptr, &commande::projection});
    t.push_back({"impression", nullptr,
                 "Copies et images écrites pour l'impression : courbes foncées sur fond blanc, légende des "
                 "courbes du graphe temporel.",
                 "", nullptr, nullptr, nullptr, &commande::impression});
    t.push_back({"langue", "fr|en",
                 "Langue des textes du programme : fr (français) ou en (anglais). Par défaut, celle du système "
                 "(anglais quand LC_ALL, LC_MESSAGES ou LANG commence par en, français sinon).",
                 "fr (français) ou en (anglais)"});
    t.push_back({"help", nullptr, "Affiche cette aide.", ""});
    return t;
  }();
  return toutes;
}

const option& optionnommee(std::string_view nom)
{
  for (const option& o : options()) {
    if (nom == o.nom) {
      return o;
    }
  }
  return options().back();
}

std::string refus(std::string_view nom, const std::string& valeur, const std::string& attendu)
{
  return "Valeur refusée pour --" + std::string(nom) + " : « " + valeur + " ». Attendu : " + attendu + ".";
}

std::string refus(std::string_view nom, const std::string& valeur)
{
  return refus(nom, valeur, optionnommee(nom).attendu);
}

} // namespace harmonie
