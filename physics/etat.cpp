#include "physics/etat.h"

#include <string_view>

namespace harmonie {

namespace {
bool parmi(char c, std::string_view lettres)
{
  return c != '\0' && lettres.find(c) != std::string_view::npos;
}
} // namespace

bool estlettresignal(char c) { return parmi(c, "SCTMBR"); }
bool estlettrefiltre(char c) { return parmi(c, "SBHPC"); }
bool estlettrespectre(char c) { return parmi(c, "PAR"); }

} // namespace harmonie
