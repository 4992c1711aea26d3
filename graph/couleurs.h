#pragma once
// Colours as 32-bit values in the 0x00BBGGRR layout; the Qt layer converts them once.
#include <cstdint>

namespace harmonie {

using couleur = std::uint32_t;

constexpr couleur rgb(unsigned r, unsigned g, unsigned b)
{
  return couleur((b & 0xFFu) << 16 | (g & 0xFFu) << 8 | (r & 0xFFu));
}
constexpr unsigned rouge(couleur c) { return c & 0xFFu; }
constexpr unsigned vert(couleur c) { return (c >> 8) & 0xFFu; }
constexpr unsigned bleu(couleur c) { return (c >> 16) & 0xFFu; }

constexpr couleur clBlack = rgb(0, 0, 0);
constexpr couleur clWhite = rgb(255, 255, 255);
constexpr couleur clYellow = rgb(255, 255, 0);
constexpr couleur clFuchsia = rgb(255, 0, 255);
constexpr couleur clRed = rgb(255, 0, 0);
constexpr couleur clGray = rgb(128, 128, 128);
constexpr couleur clSilver = rgb(192, 192, 192);
constexpr couleur clMaroon = rgb(128, 0, 0);
constexpr couleur clBlue = rgb(0, 0, 255);
constexpr couleur clAqua = rgb(0, 255, 255);
constexpr couleur clGreen = rgb(0, 128, 0);
constexpr couleur clLime = rgb(0, 255, 0);
constexpr couleur clPurple = rgb(128, 0, 128);
constexpr couleur clOlive = rgb(128, 128, 0);
constexpr couleur clTeal = rgb(0, 128, 128);
constexpr couleur clNavy = rgb(0, 0, 128);

} // namespace harmonie
