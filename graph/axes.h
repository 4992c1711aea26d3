#pragma once
// Graduations, labels, grid and axes inside the plot frame of a W x H target:
// rows margey (top) to H - margey (bottom), columns margex (left) to W - margex (right).
#include "graph/cible.h"
#include "graph/reglagesgraphe.h"

namespace harmonie {

// The plot frame's margins, which every graph drawn on these axes maps its values into.
constexpr int margex = 15; // left and right
constexpr int margey = 10; // top and bottom

// Graduations of the vertical axis at column xa, from the top of the range downwards: a tick to
// the right of the axis (or a grid line across the plot), a label on every second graduation
// starting with the second, then the axis line (rows margey to H - margey). The range is mapped
// onto rows rangeehaut to H - margey: a graph whose curves start lower than row margey passes its
// own top row so that every value reads true on the axis.
void graduey(cible& c, int W, int H, int xa, const reglagesgraphe& p, double pas, double bas, double haut,
             int rangeehaut = margey);

// Graduations of the horizontal axis at row ya, from the start rightwards: a tick below the axis
// (or a grid line), a label hanging below every second graduation starting with the second,
// then the axis line.
void graduex(cible& c, int W, int H, int ya, const reglagesgraphe& p, double pas, double debut, double fin);

// Both axes, crossing at (0, 0) when axesorigine is set, otherwise one step inside the lower
// left corner; the horizontal axis line is drawn again last, over any grid line. Leaves the font
// set to police, taillepolice, coulaxes, and the pen solid, 1 pixel, coulaxes.
void traceaxes(cible& c, int W, int H, const reglagesgraphe& p, double pasx, double pasy, double xdebut,
               double xfin, double ybas, double yhaut, int rangeehaut = margey);

// Most graduations one axis draws; a walk whose step no longer moves the running value stops.
constexpr int graduationsmax = 10000;

} // namespace harmonie
