#pragma once
// A setup in a page's address, after "#": "v1" then, joined by "&", the "clé=valeur" pairs of
// its setup file that the file would not give by itself, percent-encoded
// ("v1&forme=C&amplitude3=50"). Read as strictly as a file: anything damaged, foreign or
// hostile is refused with the reason (in the language in use), and nothing of it is applied.
#include <string>
#include <string_view>
#include <variant>

#include "commandline/reglagesfichier.h"

namespace harmonie {

// The longest address read: far more than any setup needs.
inline constexpr std::size_t longueuradressemax = 1 << 16;

std::string adressereglages(const reglageslus& r);

// The setup an address names ("#" first or not); a refusal names the pair at fault (its number
// from 1 after "v1", 0 for the whole address).
std::variant<reglageslus, erreurreglages> lisadresse(std::string_view adresse);

} // namespace harmonie
