#pragma once
// The filter's frequency response (Bode plot): the gain in dB above, the phase shift in degrees
// below, on one logarithmic frequency axis, with f0, the band-pass's -3 dB band and the twelve
// harmonics placed on both curves. The curves come from the same responses as the ranks'.
#include "drawings/dessin.h"
#include "graph/convention.h"
#include "graph/projection.h"

namespace harmonie {

// Gains below this are drawn on it, and the clipping is shown.
constexpr double gainplancher = -100; // dB

// Where everything goes in a W x H drawing, and the axes' ranges.
struct cadrebode {
  bool dessinable; // false: too small for the graphs, only the background is drawn
  int largeur; // of the whole drawing
  int gauche, droite; // columns of the frequency axis
  int haut1, bas1; // rows of the gain graph
  int haut2, bas2; // rows of the phase graph
  int dmin, dmax; // decades of the frequency axis: 10^dmin .. 10^dmax Hz
  double gmin, gmax, pasg; // gain axis, dB

  projection frequences() const { return projection::logarithmique(gauche, droite, dmin, dmax); }
  projection gains() const { return projection::lineaire(haut1, bas1, gmax, gmin); }
  projection phases() const { return projection::lineaire(haut2, bas2, 180, -180); }
};

// The frequency axis: min(f0, frequence) / 10 to max(f0, 12 frequence) x 10, rounded out to
// whole decades.
void decadesbode(const etatsynth& e, int& dmin, int& dmax);

// The frame for a drawing of W x H on c (its text metrics place the labels, written in n).
cadrebode cadredebode(const etatsynth& e, cible& c, int W, int H, const conventionnombres& n);

// A decade's label on the frequency axis: "100 mHz", "1 Hz", "10 kHz".
std::string etiquettefrequence(int decade, const conventionnombres& n);

// The plot on a window (on its background) or a copy, its numbers written in n.
void tracebode(const etatsynth& e, cible& c, int W, int H, support s, const conventionnombres& n);
// The same as a drawing.
dessin dessinbode(const conventionnombres& n);

} // namespace harmonie
