/*
 * Builds the whole table as one string, the header row first, then a row per instant. In the
 * steady state the input and the output are synthesized over the same instants; switched on,
 * calculedemarrage fills three curves together. Rows are indexed by ts, so every curve must hold
 * at least as many values as it.
 */
#include "drawings/courbescsv.h"

#include <cmath>
#include <vector>

#include "drawings/plagetemps.h"
#include "physics/filtres.h"

namespace harmonie {

namespace {

// Infinities leave the field empty too, not just NaN.
std::string champ(double x, const conventionnombres& n) { return std::isfinite(x) ? exact(x, n) : std::string(); }

} // namespace

std::string courbesencsv(const etatsynth& etat, const conventionnombres& n)
{
  etatsynth e = etat;
  calculsortie(e);
  std::string s;
  memoiresinus m;
  std::vector<double> ts;
  if (!e.voirtransitoire) {
    instantstemps(e, ts);
    std::vector<double> entree, sortant;
    synthese(e, ts, entree, m);
    sortie(e, ts, sortant, m);
    s += joint({"temps_s", "entree", "sortie"}, n.separateur);
    for (std::size_t i = 0; i < ts.size(); ++i) {
      s += joint({champ(ts[i], n), champ(entree[i], n), champ(sortant[i], n)}, n.separateur);
    }
    return s;
  }
  instantstransitoire(e, ts);
  courbesdemarrage c;
  calculedemarrage(e, transitoire(e), ts, c, m);
  s += joint({"temps_s", "entree", "sortie", "sortie_permanente"}, n.separateur);
  for (std::size_t i = 0; i < ts.size(); ++i) {
    s += joint({champ(ts[i], n), champ(c.entree[i], n), champ(c.sortie[i], n), champ(c.permanente[i], n)},
               n.separateur);
  }
  return s;
}

} // namespace harmonie
