/*
 * Converts modes to letters and back, by position in a string for signal shapes and spectrum
 * scales, and through the filter table for filters. A letter outside the list gives nothing; case
 * counts.
 */
#include "commandline/lettres.h"

#include <string_view>

#include "physics/typesfiltres.h"

namespace harmonie {

namespace {

// The order must follow the enum's values, since a position is cast straight to a mode: "T" is at
// 2, so it gives the shape of value 2.
constexpr std::string_view lettresformes = "SCTMBR";
constexpr std::string_view lettresechelles = "PARD";

// The mode at the letter's place in the list, if the letter is in it.
template <class Mode>
std::optional<Mode> mode(std::string_view lettres, char lettre)
{
  const std::size_t i = lettres.find(lettre);
  if (lettre == '\0' || i == std::string_view::npos) {
    return std::nullopt;
  }
  return static_cast<Mode>(i);
}

} // namespace

std::optional<formesignal> formede(char lettre) { return mode<formesignal>(lettresformes, lettre); }
std::optional<typefiltre> filtrede(char lettre)
{
  // A filter added to the table is recognised here without another change.
  for (const descriptionfiltre& d : typesfiltres()) {
    if (d.lettre == lettre) {
      return d.type;
    }
  }
  return std::nullopt;
}
std::optional<echellespectre> echellede(char lettre) { return mode<echellespectre>(lettresechelles, lettre); }

char lettrede(formesignal f) { return lettresformes[static_cast<std::size_t>(indice(f))]; }
char lettrede(typefiltre t) { return descriptionde(t).lettre; }
char lettrede(echellespectre u) { return lettresechelles[static_cast<std::size_t>(indice(u))]; }

} // namespace harmonie
