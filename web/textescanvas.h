#pragma once
// Texts measured and written by the browser's canvas, in the fonts the page has: the page's
// script provides globalThis.hfTextes (page/textes.js).
#include "graph/trame.h"

namespace harmonie {

class textescanvas : public ecrivaintextes {
public:
  int largeur(const policetrame& p, const std::string& texte) override;
  int hauteur(const policetrame& p) override;
  void ecris(pixels& image, const boitetexte& boite, int k, const policetrame& p, couleur c, couleur fond,
             const std::string& texte) override;
};

} // namespace harmonie
