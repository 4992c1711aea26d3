#pragma once
// A drawing of the state: one routine draws a whole picture for a window (on its background) or
// for a copy (without one); one helper makes the window's variant on a new bitmap of its image,
// another the copy's on the target it is given.
#include <functional>

#include "graph/cible.h"
#include "physics/etat.h"

namespace harmonie {

enum class support { fenetre, copie };

// A whole picture of the state at W x H on the target it is given.
using dessin = std::function<void(const etatsynth& e, cible& c, int W, int H, support s)>;

// The proportions of a window's drawing of W x H on a projected screen: its texts, pens, marks
// and margins as large as a desk drawing's of largeurparfacteur x hauteurparfacteur in every
// largeurparfacteur x hauteurparfacteur of the picture (at 1366 x 768, the time graph beside the
// synthesizer window: 3.5, labels read from the back of a room), never smaller than on a desk.
inline constexpr int largeurparfacteur = 160;
inline constexpr int hauteurparfacteur = 190;
double facteurprojection(int W, int H);

// The state as a drawing shows it: on a window in projection, at the proportions of its size;
// on a copy for paper, in the print palette. Otherwise the state itself.
etatsynth apparence(const etatsynth& e, int W, int H, support s);

// The window variant: drawn on a new W x H bitmap of the image, which the image takes once the
// drawing is over, also when it stops on an error. Nothing happens for a size of 0 or less.
void dessinefenetre(const dessin& d, const etatsynth& e, image& img, int W, int H);

// The copy variant: drawn on the target as it is. Nothing happens for a size of 0 or less.
void dessinecopie(const dessin& d, const etatsynth& e, cible& c, int W, int H);

// The window's black background, when it has one; a copy's white one when it is for paper
// (opaque in every format), none otherwise.
void fond(const etatsynth& e, cible& c, int W, int H, support s);

} // namespace harmonie
