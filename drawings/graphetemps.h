#pragma once
// The time graph: axes, "t (s)", the ideal waveform, the harmonics shown alone, the synthesized
// signal and the filter output over tmin..tmax, each curve as demilargeur straight segments.
#include "graph/cible.h"
#include "physics/etat.h"

namespace harmonie {

// Window variant: a new W x H bitmap (black when fondnoir) that the image then takes, also when
// drawing stops on an error. Nothing happens for a size of 0 or less.
void tracetemps(const etatsynth& e, image& Image1, int W, int H);

// Copy variant: drawn on a vector canvas of W x H, never with a background.
void tracetemps(const etatsynth& e, cible& metafile, int W, int H);

} // namespace harmonie
