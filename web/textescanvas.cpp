/*
 * Hands text measuring and writing to the page's script. Each method turns the font's size from
 * points into pixels and passes plain C strings and numbers through the EM_JS bridges, where
 * UTF8ToString makes JavaScript strings of them.
 */
#include "web/textescanvas.h"

#include <emscripten.h>

namespace harmonie {

namespace {

// clang-format off
EM_JS(int, hf_largeurtexte, (const char* police, int px, const char* texte), {
  return globalThis.hfTextes.largeur(UTF8ToString(police), px, UTF8ToString(texte));
});
EM_JS(int, hf_hauteurtexte, (const char* police, int px), {
  return globalThis.hfTextes.hauteur(UTF8ToString(police), px);
});
// octets arrives in JavaScript as an offset into HEAPU8, so both are passed for the script to
// reach the image's own bytes. HEAPU8 is named at each call because Emscripten replaces that view
// when the memory grows.
EM_JS(void, hf_ecristexte, (unsigned char* octets, int largeur, int hauteur, int x, int y, int l, int h, int k,
                             const char* police, int px, unsigned couleur, unsigned fond, const char* texte), {
  globalThis.hfTextes.ecris(HEAPU8, octets, largeur, hauteur, x, y, l, h, k, UTF8ToString(police), px, couleur, fond,
                            UTF8ToString(texte));
});
// clang-format on

} // namespace

int textescanvas::largeur(const policetrame& p, const std::string& texte)
{
  return hf_largeurtexte(p.nom.c_str(), pixelsdepoints(p.points), texte.c_str());
}

int textescanvas::hauteur(const policetrame& p) { return hf_hauteurtexte(p.nom.c_str(), pixelsdepoints(p.points)); }

void textescanvas::ecris(pixels& image, const boitetexte& b, int k, const policetrame& p, couleur c, couleur fond,
                         const std::string& texte)
{
  hf_ecristexte(image.octets(), image.largeur(), image.hauteur(), b.x, b.y, b.largeur, b.hauteur, k, p.nom.c_str(),
                pixelsdepoints(p.points), c, fond, texte.c_str());
}

} // namespace harmonie
