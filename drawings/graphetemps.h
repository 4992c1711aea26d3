#pragma once
// The time graph: axes, "t (s)", the ideal waveform, the harmonics shown alone, the synthesized
// signal and the filter output over tmin..tmax, each curve as demilargeur straight segments.
#include <vector>

#include "drawings/dessin.h"
#include "physics/signal.h"

namespace harmonie {

// The drawing, with what it keeps between pictures: the sines of its curves' instants.
class graphetemps {
public:
  void operator()(const etatsynth& e, cible& c, int W, int H, support s);

private:
  void courbe(const etatsynth& e, cible& c, int W, int H, couleur coul);
  void idealetemps(const etatsynth& e, cible& c, int W, int H, bool papier);
  memoiresinus sinus_;
  std::vector<double> ts_, ys_;
};

} // namespace harmonie
