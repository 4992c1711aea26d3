#include "controls/champs.h"

#include <charconv>

champnum::champnum(long long min, long long max, std::optional<long long> valeur)
    : MinValue(min), MaxValue(max)
{
  if (valeur) {
    setValue(*valeur);
  }
}

std::optional<long long> champnum::Value() const
{
  if (texte_.empty()) {
    return MinValue;
  }
  long long v = 0;
  const char* debut = texte_.data();
  const char* fin = texte_.data() + texte_.size();
  const auto [ptr, ec] = std::from_chars(debut, fin, v);
  if (ec != std::errc() || ptr != fin) {
    return std::nullopt;
  }
  return v;
}

bool champnum::tape(char c)
{
  if (c >= '0' && c <= '9') {
    texte_ += c;
    return true;
  }
  if (c == '-') {
    if (!texte_.empty() && texte_[0] == '-') {
      texte_.erase(0, 1);
    } else {
      texte_.insert(0, 1, '-');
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
