#pragma once
// Number <-> text conversions for labels, displays and dialog fields. Texts are written with a
// "." whatever the process locale; typed texts are read with a "." or a ",".
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace harmonie {

// The number a text denotes: leading blanks skipped, then [+|-]digits[(.|,)digits][(E|e)[+|-]digits].
// An empty text gives 0. A text that is not entirely a number gives the value of its longest
// leading part that is one (0 when there is none). A number too large for a double gives
// +-infinity; callers range-check the result.
double valeur(std::string_view texte);

// True when the whole text (after leading blanks) is a number in the syntax above.
bool estnombre(std::string_view texte);

// The 11-character scientific form: sign or blank, d.dd, "E", exponent sign, four exponent digits.
std::string formesci(double x);

// The 11-character fixed form: rounded to 4 decimals, right-aligned in 11 characters.
std::string formefixe(double x);

// Shortens an 11-character scientific form (" 1.50E+0003" -> " 1.5E3", " 0.00E+0000" -> "0").
std::string nettoiexp(std::string_view s);

// The display text of x: a trimmed fixed-point text for 0.01 <= |x| <= 400 (after rounding to
// 4 decimals), a shortened scientific text otherwise. Non-finite values give "inf", "-inf", "nan".
std::string formate(double x);

// formate without the blank that stands for a plus sign in its scientific form (" 1.2E3" ->
// "1.2E3"), for texts set in tables and beside marks.
std::string formatenu(double x);

// The whole number a text denotes: leading blanks, then an optional "-" and digits, nothing
// after them. Blanks alone, any other text, and digits beyond the range of long long fail.
std::optional<long long> entier(std::string_view texte);

// x with a given number of decimals in fixed or scientific notation ("d.ddde+XX"), or with that
// many significant digits in the general form (hexadecimal is not offered): correctly rounded like printf, and the same in
// every locale and every build. An empty text when it does not fit 400 characters.
std::string imprime(double x, std::chars_format forme, int decimales);

// The shortest text that reads back to x, as std::to_chars writes it without a precision: in
// fixed notation ("0.00001", a whole number with all its digits), or the shorter of fixed and
// scientific ("1e-05", "0.1"; fixed on a tie). The same in every locale and every build.
std::string pluscourtfixe(double x);
std::string pluscourt(double x);

// x rounded to n + 1 significant digits (n clamped so that 2 to 18 digits are kept).
double arrondichiffres(int n, double x);

} // namespace harmonie
