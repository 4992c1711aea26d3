#pragma once
// The dialog's fields.
#include <optional>
#include <string>
#include <string_view>

namespace harmonie {

// Numeric field without decimals. Its text is always an optional leading "-" followed by digits
// (forme): typing accepts digits, backspace and the minus key, which toggles the leading "-".
// Its number is the text read as a whole number: an empty text reads as `vide`, a text that is
// not a whole number (a lone "-") fails, and digits beyond the range of long long read as the
// nearest end of that range, so that they meet the same bounds as any other too large value.
// The field takes any such text: what the number may be is its reader's rule.
class champnum {
public:
  explicit champnum(long long vide, std::optional<long long> valeur = std::nullopt);

  const std::string& texte() const { return texte_; }
  void ecrit(std::string t) { texte_ = std::move(t); }

  // nullopt: the text is not a whole number (the conversion fails).
  std::optional<long long> nombre() const;
  void affiche(long long v) { texte_ = std::to_string(v); }

  // True for a text the field can hold: an optional leading "-", then digits only.
  static bool forme(std::string_view t);
  static bool chiffre(char c) { return c >= '0' && c <= '9'; }
  static constexpr char moins = '-';

  // One key typed with the cursor at the end of the text: true when the field took it.
  bool tape(char c);
  void retour(); // backspace at the end of the text

  long long vide;

private:
  std::string texte_;
};

// Free text field.
struct champtexte {
  std::string texte;
};

} // namespace harmonie
