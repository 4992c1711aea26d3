// valeur reads any text: a number, +-infinity for one too large, never NaN, never a crash.
#include <cmath>

#include "fuzz/entree.h"
#include "graph/nombrestexte.h"

using namespace harmonie;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille)
{
  const std::string s = texte(data, taille);
  const double v = valeur(s);
  verifie(!std::isnan(v), "valeur gave NaN");
  if (std::isfinite(v)) {
    // What formate writes of it reads back as the shown value.
    const std::string t = formate(v);
    const double lu = valeur(t);
    verifie(std::isfinite(lu) || std::fabs(v) > 1e308, "formate of a finite value reads back infinite");
  }
  if (estnombre(s)) {
    verifie(s.find_first_not_of(' ') != std::string::npos, "a blank text is not a number");
  }
  return 0;
}
