#pragma once
// Colours as 32-bit values, red in the low byte, then green, then blue; the Qt layer converts
// them once.
#include <cstdint>
#include <string>

namespace harmonie {

using couleur = std::uint32_t;

constexpr couleur rgb(unsigned r, unsigned g, unsigned b)
{
  return couleur((b & 0xFFu) << 16 | (g & 0xFFu) << 8 | (r & 0xFFu));
}
constexpr unsigned rouge(couleur c) { return c & 0xFFu; }
constexpr unsigned vert(couleur c) { return (c >> 8) & 0xFFu; }
constexpr unsigned bleu(couleur c) { return (c >> 16) & 0xFFu; }

// "#RRGGBB", as setup files and SVG documents write a colour.
std::string textecouleur(couleur c);

// The contrast ratio of two colours, from 1 (the same lightness) to 21 (black and white): the
// relative luminances of sRGB, (L1 + 0.05) / (L2 + 0.05), the lighter one above.
double contraste(couleur a, couleur b);

// The lightness of a colour, CIE L* (0 for black, 100 for white), from the same relative
// luminance: equal steps of it look equal, which a grey print keeps.
double clarte(couleur c);

// The grey a print of a colour gives, in percent (0 black, 100 white): Rec. 709's luma of the
// colour's sRGB values, as printers' drivers and image tools turn colours into greys (a pure red
// of L* 53 prints as a grey of 21 %).
double grisimpression(couleur c);

// The background to write a text of colour c on: the usual one when the text stands out of it
// by `minimum` (WCAG's 4.5:1 for text), otherwise black or white, whichever it stands out of
// more (every colour stands out of one of them by 4.58:1 at least).
couleur fondlisible(couleur c, couleur fond, double minimum = 4.5);

// The colour itself when it stands out of the background by at least `minimum`; otherwise the
// same hue darkened (on a light background) or lightened (on a dark one) just enough.
couleur lisiblesur(couleur c, couleur fond, double minimum = 3.0);

// The named colours the program uses.
namespace teintes {

constexpr couleur noir = rgb(0, 0, 0);
constexpr couleur blanc = rgb(255, 255, 255);
constexpr couleur jaune = rgb(255, 255, 0);
constexpr couleur fuchsia = rgb(255, 0, 255);
constexpr couleur rouge = rgb(255, 0, 0);
constexpr couleur gris = rgb(128, 128, 128);
constexpr couleur argent = rgb(192, 192, 192);
constexpr couleur bordeaux = rgb(128, 0, 0);
constexpr couleur bleu = rgb(0, 0, 255);
constexpr couleur cyan = rgb(0, 255, 255);
constexpr couleur vert = rgb(0, 128, 0);
constexpr couleur vertvif = rgb(0, 255, 0);
constexpr couleur violet = rgb(128, 0, 128);
constexpr couleur olive = rgb(128, 128, 0);
constexpr couleur sarcelle = rgb(0, 128, 128);
constexpr couleur marine = rgb(0, 0, 128);

} // namespace teintes

} // namespace harmonie
