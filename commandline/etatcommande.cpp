#include "commandline/etatcommande.h"

#include <cmath>
#include <type_traits>

#include "commandline/lettres.h"
#include "commandline/options.h"
#include "graph/arrondis.h"
#include "graph/nombrestexte.h"

namespace harmonie {

namespace {

// A number written with a point or a comma, and nothing else.
std::optional<double> nombre(const std::string& t)
{
  const double v = valeur(t);
  if (!estnombre(t) || !std::isfinite(v) || t.find_first_not_of(' ') != 0) {
    return std::nullopt;
  }
  return v;
}

// The mode a one-letter text names.
template <class Mode>
std::optional<Mode> lettre(const std::string& t)
{
  if (t.size() != 1) {
    return std::nullopt;
  }
  if constexpr (std::is_same_v<Mode, formesignal>) {
    return formede(t[0]);
  } else {
    return filtrede(t[0]);
  }
}

// How the controls judge each state option's value.
using jugement = bool (*)(const programme&, const std::string&);

bool mesure(const std::optional<double>& v, bool (*valide)(double)) { return v && valide(*v); }

bool moyenneacceptee(const programme& p, const std::string& t)
{
  const curseur& moy = p.synthese.curseurmoyenne;
  const auto v = nombre(t);
  return v && *v >= moy.minimum() && *v <= moy.maximum();
}

bool amortissementaccepte(double m) { return m >= fenetresynthese::amortmin && m <= fenetresynthese::amortmax; }

struct regle {
  const char* nom;
  std::optional<std::string> optionsetat::*champ; // nullptr: the harmonics, given any number of times
  jugement accepte;
};

// In the order of the help.
const regle regles[] = {
    {"preset", &optionsetat::preset,
     [](const programme&, const std::string& t) { return lettre<formesignal>(t).has_value(); }},
    {"harmonique", nullptr, [](const programme&, const std::string& t) { return lisharmonique(t).has_value(); }},
    {"moyenne", &optionsetat::moyenne, moyenneacceptee},
    {"frequence", &optionsetat::frequence,
     [](const programme&, const std::string& t) {
       const auto v = entier(t);
       return v && dialogueparametres::frequencevalide(*v);
     }},
    {"val100", &optionsetat::val100,
     [](const programme&, const std::string& t) { return mesure(nombre(t), dialogueparametres::valeur100valide); }},
    {"periodes", &optionsetat::periodes,
     [](const programme&, const std::string& t) { return mesure(nombre(t), dialogueparametres::periodesvalides); }},
    {"filtre", &optionsetat::filtre,
     [](const programme&, const std::string& t) { return lettre<typefiltre>(t).has_value(); }},
    {"f0", &optionsetat::f0, [](const programme&, const std::string& t) { return fenetresynthese::f0tapevalide(t); }},
    {"m", &optionsetat::m, [](const programme&, const std::string& t) { return mesure(nombre(t), amortissementaccepte); }},
    {"taille", &optionsetat::taille, [](const programme&, const std::string& t) { return listaille(t).has_value(); }},
};

std::vector<std::string> valeursde(const optionsetat& o, const regle& r)
{
  if (r.champ == nullptr) {
    return o.harmoniques;
  }
  const std::optional<std::string>& v = o.*r.champ;
  return v ? std::vector<std::string>{*v} : std::vector<std::string>{};
}

// The dialog's values, through the dialog's OK.
void appliquedialogue(dialogueparametres& d, const optionsetat& o)
{
  d.charge();
  if (o.frequence) {
    d.champfrequence.ecrit(*o.frequence);
  }
  if (o.val100) {
    d.champvaleur100.texte = *o.val100;
  }
  if (o.periodes) {
    d.champperiodes.texte = *o.periodes;
  }
  d.valide();
}

} // namespace

std::optional<harmoniquedemandee> lisharmonique(const std::string& texte)
{
  const std::size_t egal = texte.find('=');
  if (egal == std::string::npos) {
    return std::nullopt;
  }
  const std::size_t arobase = texte.find('@', egal);
  const auto n = entier(texte.substr(0, egal));
  const auto a = nombre(texte.substr(egal + 1, arobase == std::string::npos ? std::string::npos : arobase - egal - 1));
  if (!n || *n < 1 || *n > nbrangs || !a || *a < 0 || *a > 100) {
    return std::nullopt;
  }
  harmoniquedemandee h{static_cast<int>(*n), arrondientier(*a), std::nullopt};
  if (arobase != std::string::npos) {
    const auto p = entier(texte.substr(arobase + 1));
    h.position = p ? positionde(*p) : std::nullopt;
    if (!h.position) {
      return std::nullopt;
    }
  }
  return h;
}

std::optional<dimensions> listaille(const std::string& texte)
{
  const std::size_t x = texte.find_first_of("xX");
  if (x == std::string::npos) {
    return std::nullopt;
  }
  const auto L = entier(texte.substr(0, x));
  const auto H = entier(texte.substr(x + 1));
  if (!L || !H || *L > 100000 || *H > 100000 || !dialogueparametres::taillecopievalide(static_cast<int>(*L)) ||
      !dialogueparametres::taillecopievalide(static_cast<int>(*H))) {
    return std::nullopt;
  }
  return dimensions{static_cast<int>(*L), static_cast<int>(*H)};
}

std::optional<std::string> verifieoptions(const programme& p, const optionsetat& o)
{
  for (const regle& r : regles) {
    for (const std::string& v : valeursde(o, r)) {
      if (r.accepte(p, v)) {
        continue;
      }
      const curseur& moy = p.synthese.curseurmoyenne;
      return std::string_view(r.nom) == "moyenne" ? refus(r.nom, v, attendumoyenne(moy.minimum(), moy.maximum()))
                                                  : refus(r.nom, v);
    }
  }
  return std::nullopt;
}

void appliqueoptions(programme& p, const optionsetat& o)
{
  fenetresynthese& s = p.synthese;
  if (o.preset) {
    s.boutonforme(*lettre<formesignal>(*o.preset)).clic();
  }
  if (o.frequence || o.val100 || o.periodes) {
    appliquedialogue(p.parametres, o);
  }
  for (const std::string& texte : o.harmoniques) {
    const harmoniquedemandee h = *lisharmonique(texte);
    colonnerang& c = s.rangs[rg(h.rang)];
    c.amplitude.positionne(h.amplitude);
    if (h.position) {
      c.phase.placecran(indice(*h.position));
    }
  }
  if (o.moyenne) {
    s.curseurmoyenne.positionne(arrondientier(*nombre(*o.moyenne)));
  }
  if (o.filtre) {
    s.lampefiltre(*lettre<typefiltre>(*o.filtre)).clic();
  }
  if (o.f0) {
    s.prendsf0tape(valeur(*o.f0));
  }
  if (o.m) {
    s.barreamortissement.positionne(arrondientier(*nombre(*o.m) * 200));
  }
  if (o.taille) {
    p.parametres.prendstaillecopie(*listaille(*o.taille));
  }
}

} // namespace harmonie
