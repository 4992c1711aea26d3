#pragma once
// The line spectra of the filter input and output, ranks 0 (the mean value) to 12, in percent,
// amplitude or RMS value, with legend, unit and frequency texts. Writes maxspectre.
#include "graph/cible.h"
#include "synth/etat.h"

// Window variant: a new W x H bitmap (black when fondnoir), the lines' scale from row 28, taken
// by the image also when drawing stops on an error. Nothing happens for a size of 0 or less.
void tracespectre(etatsynth& e, image& Image1, int W, int H);

// Copy variant: the lines' scale from row 10, never a background.
void tracespectre(etatsynth& e, cible& metafile, int W, int H);
