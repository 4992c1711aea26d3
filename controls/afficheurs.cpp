#include "controls/afficheurs.h"

#include <array>
#include <charconv>

namespace harmonie {

std::string afficheurdecimal::texte() const
{
  // Two decimals with a point, whatever the process locale.
  std::array<char, 400> tampon{};
  const auto [fin, ec] =
      std::to_chars(tampon.data(), tampon.data() + tampon.size(), valeur_, std::chars_format::fixed, 2);
  return ec == std::errc() ? std::string(tampon.data(), fin) : std::string();
}

} // namespace harmonie
