#include "graph/nombrestexte.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace harmonie {

namespace {

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// Typed entries take the decimal comma of a French keyboard as well as the point.
bool separateur(char c) { return c == '.' || c == ','; }

// Length of the longest leading part of s that is a number in valeur's syntax (0 when none).
std::size_t longueurnombre(std::string_view s)
{
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    ++i;
  }
  const std::size_t debutchiffres = i;
  while (i < s.size() && chiffre(s[i])) {
    ++i;
  }
  bool chiffres = i > debutchiffres;
  std::size_t fin = chiffres ? i : 0;
  if (i < s.size() && separateur(s[i])) {
    std::size_t j = i + 1;
    const std::size_t debutdecimales = j;
    while (j < s.size() && chiffre(s[j])) {
      ++j;
    }
    if (j > debutdecimales) {
      chiffres = true;
      fin = j;
      i = j;
    } else if (chiffres) {
      // "5." reads as 5; the lone separator is not part of the number.
      i = j;
      fin = j;
    }
  }
  if (!chiffres) {
    return 0;
  }
  if (i == fin && i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      ++j;
    }
    const std::size_t debutexposant = j;
    while (j < s.size() && chiffre(s[j])) {
      ++j;
    }
    if (j > debutexposant) {
      fin = j;
    }
  }
  return fin;
}

std::string_view sansblancs(std::string_view s)
{
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') {
    ++i;
  }
  return s.substr(i);
}

// strtod in the "C" locale: the process locale may use a decimal comma. The text holds at most
// one separator, already turned into a point.
double lirenombre(const std::string& s)
{
  static const locale_t localec = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return strtod_l(s.c_str(), nullptr, localec);
}

// Scientific form with a given number of decimals: sign or blank, d.ddd, "E", sign, 4 digits.
std::string sci(double x, int decimales)
{
  // "d.ddde+XX" (exponent of 2 or 3 digits) for the magnitude.
  const std::string e = imprime(std::fabs(x), std::chars_format::scientific, decimales);
  const std::size_t pose = e.find('e');
  std::string resultat;
  resultat += (x < 0) ? '-' : ' ';
  resultat += e.substr(0, pose);
  resultat += 'E';
  resultat += e[pose + 1];
  std::string exposant = e.substr(pose + 2);
  while (exposant.size() < 4) {
    exposant.insert(exposant.begin(), '0');
  }
  resultat += exposant;
  return resultat;
}

} // namespace

#ifdef __EMSCRIPTEN__
namespace {

// printf's text with a point: the browser's C library always writes one, and should a locale
// ever give it another separator, the text is the same all the same.
std::string avecpoint(std::string t)
{
  const char separateur = *std::localeconv()->decimal_point;
  if (separateur != '.' && separateur != '\0') {
    std::replace(t.begin(), t.end(), separateur, '.');
  }
  return t;
}

} // namespace

// The browser's standard library has no std::to_chars with a precision. Its printf is correctly
// rounded too: the same text, byte for byte, whatever the locale.
std::string imprime(double x, std::chars_format forme, int decimales)
{
  const char* modele = forme == std::chars_format::fixed ? "%.*f" : forme == std::chars_format::scientific ? "%.*e" : "%.*g";
  std::array<char, 400> tampon{};
  const int n = std::snprintf(tampon.data(), tampon.size(), modele, decimales, x);
  if (n < 0 || static_cast<std::size_t>(n) >= tampon.size()) {
    return {};
  }
  return avecpoint(std::string(tampon.data(), static_cast<std::size_t>(n)));
}
#else
std::string imprime(double x, std::chars_format forme, int decimales)
{
  // Large enough for the fixed form of the largest double with its decimals.
  std::array<char, 400> tampon{};
  const auto [fin, ec] = std::to_chars(tampon.data(), tampon.data() + tampon.size(), x, forme, decimales);
  if (ec != std::errc()) {
    return {};
  }
  return std::string(tampon.data(), fin);
}
#endif

#ifdef __EMSCRIPTEN__
namespace {

// The fewest significant digits that read back to a finite x > 0, with the decimal exponent of
// the first: x = 0.d1d2d3... x 10^(exposant + 1). printf rounds correctly, so the digits found
// are also the closest to x among the shortest ones.
struct chiffrescourts {
  std::string chiffres;
  int exposant = 0;
};

chiffrescourts pluscourtschiffres(double x)
{
  std::string e;
  for (int p = 0; p <= 17; ++p) {
    e = imprime(x, std::chars_format::scientific, p);
    if (p == 17 || lirenombre(e) == x) {
      break;
    }
  }
  const std::size_t pose = e.find('e');
  chiffrescourts r;
  r.chiffres = e.substr(0, 1) + (pose > 2 ? e.substr(2, pose - 2) : std::string());
  const char* exposant = e.c_str() + pose + 1;
  exposant += *exposant == '+' ? 1 : 0;
  std::from_chars(exposant, e.c_str() + e.size(), r.exposant);
  return r;
}

std::string enfixe(const chiffrescourts& c)
{
  const int n = static_cast<int>(c.chiffres.size());
  if (c.exposant < 0) {
    return "0." + std::string(static_cast<std::size_t>(-c.exposant - 1), '0') + c.chiffres;
  }
  if (c.exposant + 1 >= n) {
    return c.chiffres + std::string(static_cast<std::size_t>(c.exposant + 1 - n), '0');
  }
  const auto entiers = static_cast<std::size_t>(c.exposant + 1);
  return c.chiffres.substr(0, entiers) + "." + c.chiffres.substr(entiers);
}

std::string enscientifique(const chiffrescourts& c)
{
  std::string t = c.chiffres.substr(0, 1);
  if (c.chiffres.size() > 1) {
    t += "." + c.chiffres.substr(1);
  }
  const int a = std::abs(c.exposant);
  return t + (c.exposant < 0 ? "e-" : "e+") + (a < 10 ? "0" : "") + std::to_string(a);
}

// Zero, infinities and NaN as std::to_chars writes them; nullopt for the other numbers.
std::optional<std::string> particulier(double x)
{
  if (std::isnan(x)) {
    return std::signbit(x) ? "-nan" : "nan";
  }
  if (std::isinf(x)) {
    return x < 0 ? "-inf" : "inf";
  }
  if (x == 0) {
    return std::signbit(x) ? "-0" : "0";
  }
  return std::nullopt;
}

// A whole number is written with all its digits, exactly ("99999999999999991611392" for 1e23),
// as the desktop's library does; the others with their shortest digits.
std::string fixesanssigne(double a, const chiffrescourts& c)
{
  if (a == std::trunc(a)) {
    return imprime(a, std::chars_format::fixed, 0);
  }
  return enfixe(c);
}

} // namespace

std::string pluscourtfixe(double x)
{
  if (const auto p = particulier(x)) {
    return *p;
  }
  const double a = std::fabs(x);
  return (x < 0 ? "-" : "") + fixesanssigne(a, pluscourtschiffres(a));
}

std::string pluscourt(double x)
{
  if (const auto p = particulier(x)) {
    return *p;
  }
  const double a = std::fabs(x);
  const chiffrescourts c = pluscourtschiffres(a);
  std::string f = fixesanssigne(a, c);
  std::string e = enscientifique(c);
  return (x < 0 ? "-" : "") + (e.size() < f.size() ? e : f);
}
#else
std::string pluscourtfixe(double x)
{
  std::array<char, 400> tampon{};
  return std::string(tampon.data(), std::to_chars(tampon.data(), tampon.data() + tampon.size(), x, std::chars_format::fixed).ptr);
}

std::string pluscourt(double x)
{
  std::array<char, 64> tampon{};
  return std::string(tampon.data(), std::to_chars(tampon.data(), tampon.data() + tampon.size(), x).ptr);
}
#endif

double valeur(std::string_view texte)
{
  const std::string_view s = sansblancs(texte);
  const std::size_t n = longueurnombre(s);
  if (n == 0) {
    return 0.0;
  }
  std::string nombre(s.substr(0, n));
  for (char& c : nombre) {
    if (c == ',') {
      c = '.';
    }
  }
  return lirenombre(nombre);
}

bool estnombre(std::string_view texte)
{
  const std::string_view s = sansblancs(texte);
  return !s.empty() && longueurnombre(s) == s.size();
}

std::string formesci(double x) { return sci(x, 2); }

std::string formefixe(double x)
{
  std::string f = imprime(x, std::chars_format::fixed, 4);
  if (f.size() < 11) {
    f.insert(0, 11 - f.size(), ' ');
  }
  return f;
}

std::string nettoiexp(std::string_view s)
{
  if (s.size() != 11) {
    return std::string(s);
  }
  // The 11 characters " d.ddE+dddd" are positions 1 to 11 (garde[0] is unused).
  auto at = [&](int p) { return s[static_cast<std::size_t>(p - 1)]; };
  if (at(2) == '0') {
    return "0";
  }
  std::array<bool, 12> garde{};
  garde.fill(true);
  if (at(5) == '0') {
    garde[5] = false;
    if (at(4) == '0') {
      garde[3] = false;
      garde[4] = false;
    }
  }
  if (at(7) == '+') {
    garde[7] = false;
  }
  if (at(8) == '0' && at(9) == '0' && at(10) == '0' && at(11) == '0') {
    for (int p = 6; p <= 11; ++p) {
      garde[static_cast<std::size_t>(p)] = false;
    }
  }
  if (at(8) == '0') {
    garde[8] = false;
    if (at(9) == '0') {
      garde[9] = false;
      if (at(10) == '0') {
        garde[10] = false;
      }
    }
  }
  std::string resultat;
  for (int p = 1; p <= 11; ++p) {
    if (garde[static_cast<std::size_t>(p)]) {
      resultat += at(p);
    }
  }
  return resultat;
}

std::string formate(double x)
{
  if (std::isnan(x)) {
    return "nan";
  }
  if (std::isinf(x)) {
    return x < 0 ? "-inf" : "inf";
  }
  const std::string f = formefixe(x);
  const double v = valeur(f);
  if (std::fabs(v) > 400 || std::fabs(v) < 0.01) {
    return nettoiexp(formesci(x));
  }
  std::size_t fin = f.size();
  while (fin > 0 && (f[fin - 1] == '0' || f[fin - 1] == ' ')) {
    --fin;
  }
  std::size_t debut = 0;
  while (debut < fin && (f[debut] == ' ' || f[debut] == '0')) {
    ++debut;
  }
  std::string resultat = f.substr(debut, fin - debut);
  if (!resultat.empty() && resultat.back() == '.') {
    resultat.pop_back();
  }
  return resultat;
}

double arrondichiffres(int n, double x)
{
  if (!std::isfinite(x)) {
    return x;
  }
  const int decimales = n < 1 ? 1 : (n > 17 ? 17 : n);
  return valeur(sci(x, decimales));
}

std::string formatenu(double x)
{
  std::string s = formate(x);
  s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
  return s;
}

std::optional<long long> entier(std::string_view texte)
{
  texte.remove_prefix(std::min(texte.find_first_not_of(' '), texte.size()));
  long long v = 0;
  const char* fin = texte.data() + texte.size();
  const auto [ptr, ec] = std::from_chars(texte.data(), fin, v);
  if (texte.empty() || ec != std::errc() || ptr != fin) {
    return std::nullopt;
  }
  return v;
}

} // namespace harmonie
