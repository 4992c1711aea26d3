#pragma once
// "Disposer": the open windows tiled over the screen's work area, none covering another where the
// area has room for them at their minimum sizes, else covering as little as can be. Pure
// geometry, rectangles in and rectangles out, without the widget toolkit.
#include <cstdint>
#include <vector>

namespace harmonie {

// A rectangle of screen pixels: its top-left, then its width and height.
struct rectangle {
  int x = 0, y = 0, largeur = 0, hauteur = 0;
  int droite() const { return x + largeur; } // the first column past it
  int bas() const { return y + hauteur; }    // the first row below it
  bool operator==(const rectangle&) const = default;
};

struct taille {
  int largeur = 0, hauteur = 0;
  bool operator==(const taille&) const = default;
};

// What the window manager adds around a window's client area.
struct bords {
  int gauche = 0, haut = 0, droite = 0, bas = 0;
};

// One open window: client sizes (a window whose minimum is its wished size is never resized),
// its frame, and where its frame is now (among equally good layouts, the one that moves the
// windows least wins; an empty one counts for nothing); how much the area it loses counts beside
// the others'.
struct fenetreapaver {
  taille minimum, voulue;
  bords cadre;
  rectangle actuel;
  int poids = 1;
};

// A graph window on a projected screen: it wishes the whole zone, so that the graph windows take
// all the room the other windows leave them; `poids` says how much its area matters beside the
// other graphs' (the one read first counts more and gets the largest room).
fenetreapaver projetee(fenetreapaver f, const rectangle& zone, int poids);

// The area two rectangles share, in pixels.
std::int64_t recouvrement(const rectangle& a, const rectangle& b);

// The frame of each window (same order), inside `zone`: each at least its minimum size and at
// most its wished one (a window larger than the zone is cut to it), none covering another when
// some layout allows it, else the least covered layout found; among those, the windows as large
// as they can be (the room shared out evenly between windows that weigh alike), then as little
// moved as can be. Meant for a handful of windows: with more than five resizable ones, fewer
// layouts are tried.
std::vector<rectangle> pave(const rectangle& zone, const std::vector<fenetreapaver>& fenetres);

// The rectangle moved inside `zone` by as little as can be (its top-left at the zone's when it is
// larger).
rectangle dedans(const rectangle& zone, rectangle r);

// Where a window opening goes so as to cover none of `evite`: the frame inside `zone` nearest to
// (`voulux`, `vouluy`), its wished top-left, where a free room holds it at nearly its wished size
// (nine tenths of it each way at least); else as large as the largest free room allows down to
// its minimum, nearest to the wished place among those. False when no free room holds its
// minimum size.
bool placelibre(const rectangle& zone, const fenetreapaver& f, const std::vector<rectangle>& evite,
                int voulux, int vouluy, rectangle& cadre);

} // namespace harmonie
