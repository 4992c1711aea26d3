#pragma once
// The dialog's fields.
#include <optional>
#include <string>

// Numeric field without decimals: typing accepts digits, backspace and the minus key (which
// toggles a leading "-"). Its Value is the text read as a whole number: an empty text reads as
// MinValue, a text that is not a whole number (a lone "-", letters, too many digits) fails.
// MinValue and MaxValue are not enforced on the typed text.
class champnum {
public:
  champnum(long long min, long long max, std::optional<long long> valeur = std::nullopt);

  const std::string& Text() const { return texte_; }
  void setText(std::string t) { texte_ = std::move(t); }

  // nullopt: the text is not a whole number (the conversion fails).
  std::optional<long long> Value() const;
  void setValue(long long v) { texte_ = std::to_string(v); }

  // One key typed: true when the field took it.
  bool tape(char c);
  void retour(); // backspace

  long long MinValue, MaxValue;

private:
  std::string texte_;
};

// Free text field.
struct champtexte {
  std::string Text;
};
