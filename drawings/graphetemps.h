#pragma once
// The time graph: axes, "t (s)", the ideal waveform, the harmonics shown alone, the synthesized
// signal and the filter output over tmin..tmax, each curve as demilargeur straight segments.
// With voirtransitoire, the signal switched on at t = 0 instead: the input and the output from
// rest, rising from 0, the steady output dotted, and the settling time at 5 % marked and written.
#include <vector>

#include "drawings/dessin.h"
#include "drawings/plagetemps.h"
#include "graph/convention.h"
#include "physics/signal.h"

namespace harmonie {

// The drawing, with what it keeps between pictures: the sines of its curves' instants. The
// settling time is written in the convention it is given (the portable one otherwise).
class graphetemps {
public:
  graphetemps() = default;
  explicit graphetemps(const conventionnombres& n) : nombres_(&n) {}
  void operator()(const etatsynth& e, cible& c, int W, int H, support s);

private:
  void axestemps(const etatsynth& e, cible& c, int W, int H, support s);
  void courbe(const etatsynth& e, cible& c, int W, int H, couleur coul, bool depuiszero = false);
  void idealetemps(const etatsynth& e, cible& c, int W, int H, bool papier);
  void demarrage(const etatsynth& e, cible& c, int W, int H, support s);
  void etablissement(const etatsynth& e, cible& c, int W, int H);
  const conventionnombres* nombres_ = nullptr;
  memoiresinus sinus_;
  std::vector<double> ts_, ys_;
  courbesdemarrage demarrage_;
};

} // namespace harmonie
