#pragma once
// The time graph: axes, "t (s)", the ideal waveform, the harmonics shown alone, the synthesized
// signal and the filter output over tmin..tmax, each curve as demilargeur straight segments.
// With voirtransitoire, the signal switched on at t = 0 instead: the input and the output from
// rest, rising from 0, the steady output dotted, and the settling time at 5 % marked and written.
#include <optional>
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
  // The switched-on view's value range (prendsplagedemarrage), from the curves its next
  // picture draws, which it keeps: the refresh computes them once for both.
  void plagedemarrage(etatsynth& e);

private:
  // The switched-on curves and settling time, kept for the settings, resolution and periods
  // they were computed for.
  struct demarragegarde {
    bool calcule = false;
    reglages r;
    int demilargeur = 0;
    double periodes = 0;
    std::vector<double> ts;
    courbesdemarrage courbes;
    std::optional<double> etablissement;
  };
  const demarragegarde& gardees(const etatsynth& e);
  void axestemps(const etatsynth& e, cible& c, int W, int H, support s);
  void courbe(const etatsynth& e, cible& c, int W, int H, couleur coul, bool depuiszero = false);
  void courbe(const etatsynth& e, cible& c, int W, int H, couleur coul, const std::vector<double>& ts,
              const std::vector<double>& ys, bool depuiszero = false);
  void idealetemps(const etatsynth& e, cible& c, int W, int H, bool papier);
  void demarrage(const etatsynth& e, cible& c, int W, int H, support s);
  void etablissement(const etatsynth& e, const std::optional<double>& t, cible& c, int W, int H);
  const conventionnombres* nombres_ = nullptr;
  memoiresinus sinus_;
  std::vector<double> ts_, ys_;
  std::vector<int> xpixels_, ypixels_; // a curve's points, before they are drawn
  demarragegarde demarrage_;
};

} // namespace harmonie
