#include "commandline/etatcommande.h"

#include <cmath>
#include <cstring>

#include "graph/nombrestexte.h"
#include "graph/arrondis.h"
#include "physics/formes.h"

namespace harmonie {

namespace {

// The letters of the presets and of the filters, in the order of their modes.
constexpr const char* lettresformes = "SCTMBR";
constexpr const char* lettresfiltres = "SBHPC";

// A number written with a point or a comma, and nothing else.
std::optional<double> nombre(const std::string& t)
{
  const double v = valeur(t);
  if (!estnombre(t) || !std::isfinite(v) || t.find_first_not_of(' ') != 0) {
    return std::nullopt;
  }
  return v;
}

std::optional<int> position(const char* lettres, const std::string& t)
{
  if (t.size() != 1) {
    return std::nullopt;
  }
  const char* p = std::strchr(lettres, t[0]);
  if (p == nullptr || t[0] == '\0') {
    return std::nullopt;
  }
  return static_cast<int>(p - lettres);
}

std::string refus(const char* option, const std::string& valeur, const std::string& attendu)
{
  return "Valeur refusée pour --" + std::string(option) + " : « " + valeur + " ». Attendu : " +
         attendu + ".";
}

// The mean slider's range as the user reads it.
std::string entre(int a, int b)
{
  return "un nombre de " + std::to_string(a) + " à " + std::to_string(b) + " (% de la valeur pour 100 %)";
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
  if (o.preset && !position(lettresformes, *o.preset)) {
    return refus("preset", *o.preset,
                 "une lettre parmi S (synthèse libre), C (carré), T (triangle), M (monoalternance), "
                 "B (bialternance), R (redressement triphasé)");
  }
  for (const std::string& h : o.harmoniques) {
    if (!lisharmonique(h)) {
      return refus("harmonique", h,
                   "N=AMP ou N=AMP@PHASE, avec le rang N de 1 à 12, l'amplitude AMP de 0 à 100 (%) "
                   "et la phase PHASE parmi -90, 0, 90, 180 (°)");
    }
  }
  const curseur& moy = p.synthese.curseurmoyenne;
  if (o.moyenne) {
    const auto v = nombre(*o.moyenne);
    if (!v || *v < moy.minimum() || *v > moy.maximum()) {
      return refus("moyenne", *o.moyenne, entre(moy.minimum(), moy.maximum()));
    }
  }
  if (o.frequence) {
    const auto v = entier(*o.frequence);
    if (!v || !dialogueparametres::frequencevalide(*v)) {
      return refus("frequence", *o.frequence, "un nombre entier de 1 à 999999 (Hz)");
    }
  }
  if (o.val100) {
    const auto v = nombre(*o.val100);
    if (!v || !dialogueparametres::valeur100valide(*v)) {
      return refus("val100", *o.val100, "un nombre supérieur à 0 et au plus 1E300");
    }
  }
  if (o.periodes) {
    const auto v = nombre(*o.periodes);
    if (!v || !dialogueparametres::periodesvalides(*v)) {
      return refus("periodes", *o.periodes, "un nombre supérieur à 0 et inférieur à 10");
    }
  }
  if (o.filtre && !position(lettresfiltres, *o.filtre)) {
    return refus("filtre", *o.filtre,
                 "une lettre parmi S (sans filtre), B (passe-bas), H (passe-haut), P (passe-bande), "
                 "C (coupe-bande)");
  }
  if (o.f0 && !fenetresynthese::f0tapevalide(*o.f0)) {
    return refus("f0", *o.f0, "un nombre supérieur à 0,5 et au plus 1000000 (Hz)");
  }
  if (o.m) {
    const auto v = nombre(*o.m);
    if (!v || *v < 0.0001 || *v > 5) {
      return refus("m", *o.m, "un nombre de 0,0001 à 5");
    }
  }
  if (o.taille && !listaille(*o.taille)) {
    return refus("taille", *o.taille, "LxH en pixels, chacun un nombre entier de 51 à 1134 (moins de 30 cm)");
  }
  return std::nullopt;
}

void appliqueoptions(programme& p, const optionsetat& o)
{
  fenetresynthese& s = p.synthese;
  if (o.preset) {
    s.boutonforme(static_cast<formesignal>(*position(lettresformes, *o.preset))).clic();
  }
  if (o.frequence || o.val100 || o.periodes) {
    dialogueparametres& d = p.parametres;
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
    s.lampefiltre(static_cast<typefiltre>(*position(lettresfiltres, *o.filtre))).clic();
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
