/*
 * Holds a whole number as the text being typed and converts it only when asked, so half-typed
 * states such as a lone "-" can exist.
 */
#include "controls/champs.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace harmonie {

champnum::champnum(long long lavide, std::optional<long long> valeur)
    : vide(lavide)
{
  if (valeur) {
    affiche(*valeur);
  }
}

std::optional<long long> champnum::nombre() const
{
  if (texte_.empty()) {
    return vide;
  }
  long long v = 0;
  const char* debut = texte_.data();
  const char* fin = texte_.data() + texte_.size();
  const auto [ptr, ec] = std::from_chars(debut, fin, v);
  // On overflow from_chars leaves v untouched but still moves past the digits, so the sign picks
  // the end of the range.
  if (ec == std::errc::result_out_of_range && ptr == fin) {
    return texte_[0] == moins ? LLONG_MIN : LLONG_MAX;
  }
  if (ec != std::errc() || ptr != fin) {
    return std::nullopt;
  }
  return v;
}

bool champnum::forme(std::string_view t)
{
  if (!t.empty() && t[0] == moins) {
    t.remove_prefix(1);
  }
  return std::all_of(t.begin(), t.end(), chiffre);
}

bool champnum::tape(char c)
{
  if (chiffre(c)) {
    texte_ += c;
    return true;
  }
  // The minus key works wherever typing stands: "12" becomes "-12", then "12" again.
  if (c == moins) {
    if (!texte_.empty() && texte_[0] == moins) {
      texte_.erase(0, 1);
    } else {
      texte_.insert(0, 1, moins);
    }
    return true;
  }
  return false;
}

void champnum::retour()
{
  if (!texte_.empty()) {
    texte_.pop_back();
  }
}

} // namespace harmonie
