/*
 * Judges how colours stand out of each other and picks readable ones. Channels go through the
 * inverse sRGB curve into a relative luminance, which gives both the contrast ratio and the
 * lightness; the two choosers at the end compare contrasts only. The grey of a print skips that
 * curve and weighs the raw channel values.
 */
#include "graph/couleurs.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>

namespace harmonie {

std::string textecouleur(couleur c)
{
  static const char* const hexa = "0123456789ABCDEF";
  std::string t = "#";
  for (const unsigned v : {rouge(c), vert(c), bleu(c)}) {
    t += hexa[v >> 4];
    t += hexa[v & 0xFu];
  }
  return t;
}

namespace {

// A channel's linear light (the sRGB curve undone), one table for the 256 values.
double lineaire(unsigned canal)
{
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (unsigned k = 0; k < 256; ++k) {
      const double v = k / 255.0;
      t[k] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return table[canal & 0xFFu];
}

double luminance(couleur c)
{
  return 0.2126 * lineaire(rouge(c)) + 0.7152 * lineaire(vert(c)) + 0.0722 * lineaire(bleu(c));
}

unsigned melange(unsigned canal, unsigned vers, double t)
{
  // Subtracted as doubles, since an unsigned difference would wrap when vers is below canal: 200
  // towards 0 with t = 0.5 gives 100.
  return static_cast<unsigned>(std::lround(canal + (static_cast<double>(vers) - canal) * t));
}

} // namespace

double contraste(couleur a, couleur b)
{
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double clarte(couleur c)
{
  // CIE 1976: L* = 116 f(Y) - 16, f(Y) = cube root of Y above (6/29)^3, linear below.
  const double y = luminance(c);
  constexpr double seuil = 216.0 / 24389.0;
  // Both branches give 8 at the threshold, so the lightness has no jump there.
  return y > seuil ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27.0;
}

double grisimpression(couleur c)
{
  return (0.2126 * rouge(c) + 0.7152 * vert(c) + 0.0722 * bleu(c)) / 255 * 100;
}

couleur fondlisible(couleur c, couleur fond, double minimum)
{
  if (contraste(c, fond) >= minimum) {
    return fond;
  }
  return contraste(c, teintes::noir) >= contraste(c, teintes::blanc) ? teintes::noir : teintes::blanc;
}

couleur lisiblesur(couleur c, couleur fond, double minimum)
{
  // Towards black on a background that black stands out of better, towards white otherwise.
  const unsigned vers = contraste(teintes::noir, fond) >= contraste(teintes::blanc, fond) ? 0 : 255;
  couleur r = c;
  for (int pas = 1; pas <= 20 && contraste(r, fond) < minimum; ++pas) {
    const double t = pas / 20.0;
    // Mixed from c, not from r, so rounding does not build up; at step 20 r is exactly black or
    // white, returned even if the minimum is still not reached.
    r = rgb(melange(rouge(c), vers, t), melange(vert(c), vers, t), melange(bleu(c), vers, t));
  }
  return r;
}

} // namespace harmonie
