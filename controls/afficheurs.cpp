#include "controls/afficheurs.h"

#include <charconv>

#include "graph/nombrestexte.h"

namespace harmonie {

std::string afficheurdecimal::texte() const
{
  // Two decimals with a point, whatever the process locale.
  return imprime(valeur_, std::chars_format::fixed, 2);
}

} // namespace harmonie
