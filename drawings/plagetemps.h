#pragma once
// The time graph's spans and value ranges: the steady state's, and the switched-on view's.
#include <vector>

#include "physics/etat.h"
#include "physics/signal.h"
#include "physics/transitoire.h"

namespace harmonie {

// ymin, ymax and pasy from 101 samples over one period from tmin of the synthesized signal (and
// of the ideal waveform and the output when shown), the exact peaks of the harmonics shown alone,
// a -1..1 fallback for an all-zero range, then echelle with pargraph.axesorigine.
// calculsortie must have run for the current state. The series' sines are kept in m.
void calculextremes(etatsynth& e, memoiresinus& m);

// The instants of a steady curve: demilargeur segments from tmin to tmax.
void instantstemps(const etatsynth& e, std::vector<double>& ts);

// The switched-on view's time span, from 0 to periodestransitoire periods exactly, and its
// graduation step, echelle's for that span.
struct intervalletemps {
  double tmin = 0, tmax = 0, pas = 0;
};
intervalletemps intervalletransitoire(const etatsynth& e);

// The instants the switched-on view computes its curves at: from 0 to the span's end, 2
// segments a pixel at most (4 x demilargeur), fewer when that gives 24 a period of the highest
// rank drawn, never fewer than demilargeur.
void instantstransitoire(const etatsynth& e, std::vector<double>& ts);

// The switched-on view's curves at the instants ts: the input (0 before t = 0), the output from
// rest and the steady output; without a filter both outputs are the input.
struct courbesdemarrage {
  std::vector<double> entree, sortie, permanente;
  // The free motions at the instants (transitoire::libres), kept while f0, m and the instants
  // stay: a slider step of the signal computes no exponential or sine of them.
  std::vector<transitoire::mouvements> libres;
  std::vector<double> instantslibres;
  double f0libres = 0, amortlibres = 0;
};
void calculedemarrage(const etatsynth& e, const transitoire& t, const std::vector<double>& ts,
                      courbesdemarrage& c, memoiresinus& m);

// ymin, ymax and pasy of the switched-on view: every value of its three curves at its instants
// (the window's, from demilargeur) and 0, where they start from, then echelle as for the steady
// state, from the curves computed at those instants (graphetemps::plagedemarrage computes them).
void prendsplagedemarrage(etatsynth& e, const courbesdemarrage& c);

} // namespace harmonie
