#pragma once
// The axis drawer: graduations (a tick or a grid line each), labels and axis lines, the same for
// every graph. The time graph and the spectrum draw two crossing axes inside the plot frame of a
// W x H target: rows margey (top) to H - margey (bottom), columns margex (left) to W - margex
// (right), each margin and every size at the settings' proportions.
#include "graph/cible.h"
#include "graph/echelle.h"
#include "graph/projection.h"
#include "graph/reglagesgraphe.h"

namespace harmonie {

// The plot frame's margins, which every graph drawn on these axes maps its values into.
constexpr int margex = 15; // left and right
constexpr int margey = 10; // top and bottom

// A size of a drawing at the settings' proportions: v times their factor, rounded (v itself at
// a factor of 1).
int taille(const reglagesgraphe& p, int v);
// The pen's width at the settings' proportions (a drawing at a factor of 1 keeps the target's
// pen as it is).
void crayonproportionne(cible& c, const reglagesgraphe& p);
// The margins at the settings' proportions.
inline int margexde(const reglagesgraphe& p) { return taille(p, margex); }
inline int margeyde(const reglagesgraphe& p) { return taille(p, margey); }

struct segment {
  int x1, y1, x2, y2;
};

// A straight line, its end point left unpainted as every line's.
void ligne(cible& c, const segment& s);

// One graduation: with the settings' grid, a grid line across the plot (silver, dotted when the
// settings say so); otherwise a tick from the axis (the axes' colour). The pen is left solid, in
// the axes' colour.
void graduation(cible& c, const reglagesgraphe& p, const segment& tick, const segment& grille);

// The vertical axis at column xa over values bas..haut mapped onto rows rangeehaut..H - margey:
// a graduation every step from the top downwards, a label right of the axis on every second one
// starting with the second, then the axis line (rows margey to H - margey). A graph whose
// curves start lower than row margey passes its own top row so that every value reads true.
void graduey(cible& c, int W, int H, int xa, const reglagesgraphe& p, double pas, double bas, double haut,
             int rangeehaut = margey);

// The horizontal axis at row ya over values debut..fin: a graduation every step from the start
// rightwards, a label hanging below every second one starting with the second, then the axis
// line.
void graduex(cible& c, int W, int H, int ya, const reglagesgraphe& p, double pas, double debut, double fin);

// Both axes, crossing at (0, 0) when axesorigine is set, otherwise one step inside the lower
// left corner; the horizontal axis line is drawn again last, over any grid line. Leaves the font
// set to police, taillepolice, coulaxes, and the pen solid, coulaxes, of the width taille(p, 1).
// The same with the axes crossing at (x0, y0), whatever axesorigine says.
void traceaxesen(cible& c, int W, int H, const reglagesgraphe& p, double pasx, double pasy, double xdebut,
                 double xfin, double ybas, double yhaut, int rangeehaut, double x0, double y0);
void traceaxes(cible& c, int W, int H, const reglagesgraphe& p, double pasx, double pasy, double xdebut,
               double xfin, double ybas, double yhaut, int rangeehaut = margey);

} // namespace harmonie
