#pragma once
// The axis drawer: graduations (a tick or a grid line each), labels and axis lines, the same for
// every graph. The time graph and the spectrum draw two crossing axes inside the plot frame of a
// W x H target: rows margey (top) to H - margey (bottom), columns margex (left) to W - margex
// (right), each margin and every size at the settings' proportions.
#include <functional>
#include <vector>

#include "graph/cible.h"
#include "graph/convention.h"
#include "graph/echelle.h"
#include "graph/placetextes.h"
#include "graph/projection.h"
#include "graph/reglagesgraphe.h"

namespace harmonie {

// The plot frame's margins, which every graph drawn on these axes maps its values into.
constexpr int margex = 15; // left and right
constexpr int margey = 10; // top and bottom

// A size of a drawing at the settings' proportions: v times their factor, rounded (v itself at
// a factor of 1).
int taille(const reglagesgraphe& p, int v);
// The labels' font: police at taillepolice (at the settings' proportions), in coulaxes; the pen
// solid.
void policeaxes(cible& c, const reglagesgraphe& p);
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

// The gap between two texts of a drawing at the settings' proportions.
inline int ecarttextes(const reglagesgraphe& p) { return taille(p, 1); }
// The gap between two texts side by side on a row, so that they read as two words: about a space
// of most faces (a quarter of the current font's line), ecarttextes at least.
int ecartmots(cible& c, const reglagesgraphe& p);

// How an axis pair lies beyond its ranges: the top row of the vertical scale (a graph whose
// curves start lower than row margey passes its own, so that every value reads true), the left
// column of the horizontal scale (-1: the margin), the texts already placed, which the labels
// keep clear of (none: the labels keep clear of each other and of the picture's edges only), a
// list that, when given, keeps the labels to be written later (over the curves) instead, the
// column of each value of the horizontal scale where it is not the linear map from the left
// column to the right margin (a scale with a break), and the least distance of the vertical
// axis's labels from it (they stand half a "W" right of it where that is more), and the decimal
// separator the picture writes its numbers with (formate's texts, with their point or the
// convention's separator).
struct optionsaxes {
  int rangeehaut = margey;
  int colonnegauche = -1;
  placetextes* place = nullptr;
  std::vector<textepose>* differees = nullptr;
  std::function<int(double)> colonnes = {};
  int retraity = 0;
  conventionnombres nombres = conventionnombres::portable();
};

// The labels of an axis: one on every second graduation, starting with the second; where
// neighbours would come closer than ecarttextes, one in every k of them, k the smallest that
// leaves the gap, counted from the label nearest 0. A label is moved inside the picture rather
// than cut by its edge, moved along its axis by half its height at most where it would
// touch a text already placed, and left out where it still would.

// The vertical axis at column xa over values bas..haut mapped onto rows rangeehaut..H - margey:
// a graduation every step from the top downwards, the labels right of the axis, then the axis
// line (rows margey to H - margey).
void graduey(cible& c, int W, int H, int xa, const reglagesgraphe& p, double pas, double bas, double haut,
             const optionsaxes& o = {});

// The horizontal axis at row ya over values debut..fin: a graduation every step from the start
// rightwards, the labels hanging below the axis from their graduation, then the axis line.
void graduex(cible& c, int W, int H, int ya, const reglagesgraphe& p, double pas, double debut, double fin,
             const optionsaxes& o = {});

// Labels kept to be written later, in the axes' font and colour.
void ecritetiquettes(cible& c, const reglagesgraphe& p, const std::vector<textepose>& etiquettes);

// The labels traceaxesen would write with the same arguments, the horizontal axis's first, chosen
// on a copy of the texts' places and written nowhere: what a drawing needs to know of them before
// it decides where its own marks go. Leaves the font set as traceaxesen does.
struct etiquettesdesaxes {
  std::vector<textepose> x, y;
};
etiquettesdesaxes etiquettesaxes(cible& c, int W, int H, const reglagesgraphe& p, double pasx, double pasy,
                                 double xdebut, double xfin, double ybas, double yhaut, double x0, double y0,
                                 const optionsaxes& o = {});

// Both axes, crossing at (0, 0) when axesorigine is set, otherwise one step inside the lower
// left corner; the horizontal axis line is drawn again last, over any grid line. Leaves the font
// set to police, taillepolice, coulaxes, and the pen solid, coulaxes, of the width taille(p, 1).
// The same with the axes crossing at (x0, y0), whatever axesorigine says.
void traceaxesen(cible& c, int W, int H, const reglagesgraphe& p, double pasx, double pasy, double xdebut,
                 double xfin, double ybas, double yhaut, double x0, double y0, const optionsaxes& o = {});
void traceaxes(cible& c, int W, int H, const reglagesgraphe& p, double pasx, double pasy, double xdebut,
               double xfin, double ybas, double yhaut, const optionsaxes& o = {});

} // namespace harmonie
