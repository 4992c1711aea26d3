#pragma once
// The line spectra of the filter input and output, ranks 0 (the mean value) to 12, in percent,
// amplitude or RMS value, with legend, unit and frequency texts. Drawing only reads the state:
// the maximum it scales from is kept in maxspectre by its callers (retientmaxspectre).
#include "graph/cible.h"
#include "physics/etat.h"

namespace harmonie {

// M, the maximum of the spectra in percent: the largest line of the spectra shown, taken in the
// order |P|, |valmoysortie|, amp[1..12], ampfiltre[1..12], a candidate replacing it only when
// strictly larger; maxspectre when no spectrum is shown; 1 instead of 0.
double maximumspectre(const etatsynth& e);

// What a drawing of W x H keeps: maxspectre := maximumspectre(e) when that drawing shows a
// spectrum (a size above 0 and a spectrum on). Every caller runs it just before drawing.
void retientmaxspectre(etatsynth& e, int W, int H);

// Window variant: a new W x H bitmap (black when fondnoir), the lines' scale from row 28, taken
// by the image also when drawing stops on an error. Nothing happens for a size of 0 or less.
void tracespectre(const etatsynth& e, image& Image1, int W, int H);

// Copy variant: the lines' scale from row 10, never a background.
void tracespectre(const etatsynth& e, cible& metafile, int W, int H);

} // namespace harmonie
