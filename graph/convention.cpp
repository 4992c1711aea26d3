#include "graph/convention.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "graph/nombrestexte.h"

namespace harmonie {

namespace {

// The forms that hold all their figures: the magnitudes from 1E-4 to 1E15.
constexpr int exposantmin = -4;
constexpr int exposantmax = 14;

// A fixed or scientific mantissa without its trailing zeros (and its point when none is left).
std::string sanszeros(std::string t)
{
  if (t.find('.') == std::string::npos) {
    return t;
  }
  while (t.back() == '0') {
    t.pop_back();
  }
  if (t.back() == '.') {
    t.pop_back();
  }
  return t;
}

// x rounded to `chiffres` significant digits in the form "d.ddde+XX", split at its "e".
struct scientifique {
  std::string mantisse;
  int exposant;
};

scientifique arrondi(double x, int chiffres)
{
  const std::string s = imprime(x, std::chars_format::scientific, chiffres - 1);
  const std::size_t e = s.find('e');
  int exposant = 0;
  const char* debut = s.data() + e + 1;
  if (*debut == '+') {
    ++debut;
  }
  if (std::from_chars(debut, s.data() + s.size(), exposant).ec != std::errc()) {
    exposant = 0;
  }
  return {s.substr(0, e), exposant};
}

std::string nonfini(double x)
{
  if (std::isnan(x)) {
    return "nan";
  }
  return x < 0 ? "-inf" : "inf";
}

} // namespace

std::string avecdecimale(std::string t, const conventionnombres& n)
{
  std::replace(t.begin(), t.end(), '.', n.decimale);
  return t;
}

std::string significatif(double x, const conventionnombres& n, int chiffres)
{
  if (!std::isfinite(x)) {
    return nonfini(x);
  }
  if (x == 0) {
    return "0";
  }
  chiffres = std::clamp(chiffres, 1, 17);
  const scientifique s = arrondi(x, chiffres);
  if (s.exposant < exposantmin || s.exposant > exposantmax) {
    std::string t = sanszeros(s.mantisse);
    t += 'E';
    t += std::to_string(s.exposant);
    return avecdecimale(t, n);
  }
  const int decimales = std::max(0, chiffres - 1 - s.exposant);
  return avecdecimale(sanszeros(imprime(x, std::chars_format::fixed, decimales)), n);
}

std::string avecprefixe(double x, std::string_view unite, const conventionnombres& n, int chiffres)
{
  static constexpr std::array<const char*, 9> prefixes{"p", "n", "µ", "m", "", "k", "M", "G", "T"};
  static constexpr std::array<double, 5> milliers{1, 1e3, 1e6, 1e9, 1e12};
  std::string t;
  if (!std::isfinite(x) || x == 0) {
    t = significatif(x, n, chiffres) + " ";
  } else {
    const int e = arrondi(x, std::clamp(chiffres, 1, 17)).exposant;
    const int k = std::clamp(e >= 0 ? e / 3 : -((2 - e) / 3), -4, 4);
    // Exact powers of ten: a division or a product by them rounds once.
    const double m = k >= 0 ? x / milliers[static_cast<std::size_t>(k)] : x * milliers[static_cast<std::size_t>(-k)];
    t = significatif(m, n, chiffres) + " " + prefixes[static_cast<std::size_t>(k + 4)];
  }
  t += unite;
  return t;
}

std::string exact(double x, const conventionnombres& n)
{
  const double v = x == 0 ? 0.0 : x;
  return avecdecimale(imprime(v, std::chars_format::general, 17), n);
}

std::string joint(const std::vector<std::string>& champs, char separateur)
{
  std::string l;
  for (std::size_t k = 0; k < champs.size(); ++k) {
    if (k > 0) {
      l += separateur;
    }
    l += champs[k];
  }
  l += '\n';
  return l;
}

} // namespace harmonie
