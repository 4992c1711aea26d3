/*
 * Reads command line words as numbers or one-letter modes, returning nothing for a word that does
 * not fit.
 */
#include "commandline/valeurs.h"

#include <cmath>

#include "commandline/lettres.h"
#include "graph/nombrestexte.h"

namespace harmonie {

std::optional<double> nombre(const std::string& t)
{
  const double v = valeur(t);
  // An empty text is refused too, since the search then gives npos, not 0.
  if (!estnombre(t) || !std::isfinite(v) || t.find_first_not_of(' ') != 0) {
    return std::nullopt;
  }
  return v;
}

std::optional<int> nombreentier(const std::string& t)
{
  const auto v = nombre(t);
  // The 1e9 bound keeps the cast within int; "33,0" gives 33.
  if (!v || std::trunc(*v) != *v || std::fabs(*v) > 1e9) {
    return std::nullopt;
  }
  return static_cast<int>(*v);
}

std::optional<formesignal> formenommee(const std::string& t)
{
  return t.size() == 1 ? formede(t[0]) : std::nullopt;
}

std::optional<typefiltre> filtrenomme(const std::string& t)
{
  return t.size() == 1 ? filtrede(t[0]) : std::nullopt;
}

std::optional<echellespectre> echellenommee(const std::string& t)
{
  return t.size() == 1 ? echellede(t[0]) : std::nullopt;
}

} // namespace harmonie
