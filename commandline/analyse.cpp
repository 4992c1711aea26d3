// Reading the arguments: every option a row of the table, its values in order of appearance.
#include <map>
#include <optional>

#include "commandline/options.h"
#include "commandline/reglagesouverts.h"
#include "graph/langue.h"

namespace harmonie {

namespace {

// The row of an option's name (h is --help), or nothing.
const option* trouve(const std::string& nom)
{
  for (const option& o : options()) {
    if (nom == o.nom || (nom == "h" && std::string_view(o.nom) == "help")) {
      return &o;
    }
  }
  return nullptr;
}

// The values given to each option, in order, and what is wrong with the arguments (the first
// unknown option first, then the first option missing its value, then the first argument that is
// no option past the setup file), read as the usual long options.
struct lecture {
  std::map<std::string, std::vector<std::string>> valeurs;
  std::optional<std::string> inconnue, sansvaleur, avecvaleur, enplus;
  std::optional<std::string> fichier; // the first argument that is no option

  explicit lecture(const std::vector<std::string>& a);
  bool donnee(const char* nom) const { return valeurs.count(nom) != 0; }
  // The last value given: the last one holds.
  std::optional<std::string> derniere(const char* nom) const
  {
    const auto i = valeurs.find(nom);
    return i == valeurs.end() ? std::nullopt : std::optional(i->second.back());
  }
};

lecture::lecture(const std::vector<std::string>& a)
{
  bool options = true;
  for (std::size_t i = 1; i < a.size(); ++i) {
    const std::string& x = a[i];
    if (options && x == "--") {
      options = false;
      continue;
    }
    if (!options || x.size() < 2 || x[0] != '-') {
      if (fichier) {
        enplus = enplus.value_or(x);
      } else {
        fichier = x;
      }
      continue;
    }
    const std::string mot = x.substr(x[1] == '-' ? 2 : 1);
    const std::size_t egal = mot.find('=');
    const std::string nom = mot.substr(0, egal);
    const option* o = trouve(nom);
    if (o == nullptr) {
      inconnue = inconnue.value_or(nom);
      continue;
    }
    std::vector<std::string>& v = valeurs[o->nom];
    if (o->valeur.empty()) {
      v.emplace_back();
      if (egal != std::string::npos) {
        avecvaleur = avecvaleur.value_or(x.substr(0, x.size() - mot.size() + egal));
      }
    } else if (egal != std::string::npos) {
      v.push_back(mot.substr(egal + 1));
    } else if (i + 1 < a.size()) {
      v.push_back(a[++i]);
    } else {
      sansvaleur = sansvaleur.value_or(x);
      valeurs.erase(o->nom);
    }
  }
}

// What is wrong with the files asked for, if anything.
std::optional<std::string> fichiersrefuses(const commande& c)
{
  if (c.mesures && *c.mesures != "-") {
    const std::string ext = extension(*c.mesures);
    if (ext != "csv" && ext != "html" && ext != "htm") {
      return refus("mesures", *c.mesures);
    }
  }
  if (c.enregistre && extension(*c.enregistre) != extensionreglages) {
    return refus("enregistre", *c.enregistre);
  }
  for (const auto& [nom, f] : {std::pair{"temps", c.temps}, std::pair{"spectre", c.spectre}, std::pair{"bode", c.bode}}) {
    // The time graph's curves may also be written as numbers.
    if (f && !formatde(*f) && !(std::string_view(nom) == "temps" && extension(*f) == "csv")) {
      return refus(nom, *f);
    }
  }
  return std::nullopt;
}

// The command the options give, each kept where its row says.
commande commandede(const lecture& l)
{
  commande c;
  c.reglages = l.fichier;
  c.aide = l.donnee("help");
  c.nombreslocaux = l.donnee("nombres-locaux");
  for (const option& o : options()) {
    if (o.etat != nullptr) {
      c.etat.*o.etat = l.derniere(o.nom);
    } else if (o.fichier != nullptr) {
      c.*o.fichier = l.derniere(o.nom);
    } else if (o.drapeau != nullptr) {
      c.*o.drapeau = l.donnee(o.nom);
    } else if (o.accepte != nullptr && l.donnee(o.nom)) {
      c.etat.harmoniques = l.valeurs.at(o.nom);
    }
  }
  return c;
}

} // namespace

std::variant<commande, std::string> analyse(const std::vector<std::string>& arguments)
{
  const lecture l(arguments);
  if (l.inconnue) {
    return remplis(traduit("analyse", "Option inconnue : « --%1 ». La liste des options : --help."), {*l.inconnue});
  }
  if (l.sansvaleur) {
    return remplis(traduit("analyse", "L'option « %1 » attend une valeur. La liste des options : --help."),
                   {*l.sansvaleur});
  }
  if (l.avecvaleur) {
    return remplis(traduit("analyse", "L'option « %1 » ne prend pas de valeur. La liste des options : --help."),
                   {*l.avecvaleur});
  }
  if (l.enplus) {
    return remplis(traduit("analyse", "Argument inattendu : « %1 ». La liste des options : --help."), {*l.enplus});
  }
  commande c = commandede(l);
  if (c.son && extension(*c.son) != "wav") {
    return refus("son", *c.son);
  }
  if (const auto q = l.derniere("ecoute")) {
    if (*q != "entree" && *q != "sortie") {
      return refus("ecoute", *q);
    }
    c.quoi = *q == "entree" ? ecoute::entree : ecoute::sortie;
  }
  if (const auto q = l.derniere("langue")) {
    c.langage = languenommee(*q);
    if (!c.langage) {
      return refus("langue", *q);
    }
  }
  if (const auto r = fichiersrefuses(c)) {
    return *r;
  }
  return c;
}

std::optional<langue> languedemandee(const std::vector<std::string>& arguments)
{
  const lecture l(arguments);
  const auto q = l.derniere("langue");
  return q ? languenommee(*q) : std::nullopt;
}

} // namespace harmonie
