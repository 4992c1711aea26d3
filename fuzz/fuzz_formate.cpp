// formate, nettoiexp and arrondi on any double (subnormals, infinities, NaN) and any form:
// a defined text, never a crash; finite values read back within the shown precision.
#include <cmath>
#include <cstring>

#include "fuzz/entree.h"
#include "graph/nombrestexte.h"

using namespace harmonie;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille)
{
  if (taille < sizeof(double) + 1) {
    return 0;
  }
  double x = 0;
  std::memcpy(&x, data, sizeof x);
  const int n = static_cast<signed char>(data[sizeof x]);
  const std::string t = formate(x);
  verifie(!t.empty(), "formate gave an empty text");
  const std::string sci = formesci(x);
  const std::string court = nettoiexp(sci);
  verifie(!court.empty(), "nettoiexp gave an empty text");
  if (std::isfinite(x)) {
    verifie(sci.size() == 11, "scientific form is not 11 characters: " + sci);
    const double lu = valeur(t);
    const double tolerance = std::max(0.5e-4 + 1e-12, std::fabs(x) * 0.0051);
    verifie(!(std::fabs(lu - x) > tolerance) || std::fabs(x) > 1e307,
            "formate(" + std::to_string(x) + ") = '" + t + "' reads back as " + std::to_string(lu));
    const double a = arrondichiffres(n, x);
    verifie(!std::isnan(a), "arrondi gave NaN");
  }
  // Any 11 characters, as nettoiexp might be handed them.
  nettoiexp(texte(data + sizeof x + 1, std::min<std::size_t>(11, taille - sizeof x - 1)));
  return 0;
}
