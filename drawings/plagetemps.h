#pragma once
// The value range of the time graph.
#include "physics/etat.h"
#include "physics/signal.h"

namespace harmonie {

// ymin, ymax and pasy from 101 samples over one period from tmin of the synthesized signal (and
// of the ideal waveform and the output when shown), the exact peaks of the harmonics shown alone,
// a -1..1 fallback for an all-zero range, then echelle with pargraph.axesorigine.
// calculsortie must have run for the current state. The series' sines are kept in m.
void calculextremes(etatsynth& e, memoiresinus& m);

} // namespace harmonie
