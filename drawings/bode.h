#pragma once
// The filter's frequency response (Bode plot): the gain in dB above, the phase shift in degrees
// below, on one logarithmic frequency axis, with f0, the band-pass's -3 dB band and the twelve
// harmonics placed on both curves. The curves come from the same responses as the ranks'.
#include <vector>

#include "graph/cible.h"
#include "physics/etat.h"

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
};

// The frequency axis: min(f0, frequence) / 10 to max(f0, 12 frequence) x 10, rounded out to
// whole decades.
void decadesbode(const etatsynth& e, int& dmin, int& dmax);

// The frequencies where the response turns: f0, the resonance of the low- and high-pass
// (f0 sqrt(1 - 2m^2) and f0 / sqrt(1 - 2m^2) when m < 1/sqrt2), the band-pass's -3 dB edges
// f0 (sqrt(1 + m^2) -+ m).
std::vector<double> frequencesremarquables(const etatsynth& e);

// The -3 dB edges of the band-pass, whose distance is the bandwidth 2 m f0.
void bordsbande(const etatsynth& e, double& fa, double& fb);

// The frame for a drawing of W x H on c (its text metrics place the labels).
cadrebode cadredebode(const etatsynth& e, cible& c, int W, int H);

// Window variant: a new W x H bitmap (black when fondnoir) that the image then takes. Nothing
// happens for a size of 0 or less.
void tracebode(const etatsynth& e, image& Image1, int W, int H);

// Copy variant: drawn on a vector canvas of W x H, never with a background.
void tracebode(const etatsynth& e, cible& c, int W, int H);

} // namespace harmonie
