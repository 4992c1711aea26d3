#pragma once
// The time graph: axes, "t (s)", the ideal waveform, the harmonics shown alone, the synthesized
// signal and the filter output over tmin..tmax, each curve as demilargeur straight segments.
// With voirtransitoire, the signal switched on at t = 0 instead: the input and the output from
// rest, rising from 0, the steady output dotted, a legend naming them, and the settling time at
// 5 % marked by a dashed line and written. Every text keeps clear of the others and inside the
// picture; in projection the labels and the title are written over the curves.
#include <optional>
#include <vector>

#include "drawings/dessin.h"
#include "drawings/impression.h"
#include "drawings/plagetemps.h"
#include "graph/convention.h"
#include "graph/placetextes.h"
#include "physics/signal.h"

namespace harmonie {

// The drawing, with what it keeps between pictures: the sines of its curves' instants. Its numbers
// (the axes' labels, the settling time) are written in the convention it is given (the portable
// one otherwise).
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
  // A picture's texts, placed before anything is drawn: the labels kept to be written over the
  // curves (in projection), the title, the legend and the settling time's text.
  struct pagetemps {
    placetextes place;
    bool dessus = false;
    std::vector<textepose> differees;
    textepose titre;
    std::vector<courbenommee> legende;
    boite boitelegende{};
    std::optional<textepose> etablissement;
    std::optional<int> marque; // the settling time's column, when within the span
  };
  const demarragegarde& gardees(const etatsynth& e);
  pagetemps miseenpage(const etatsynth& e, cible& c, int W, int H, support s, const std::optional<double>& t);
  void placeetablissement(const etatsynth& e, double t, cible& c, int W, int H, pagetemps& page);
  void axestemps(const etatsynth& e, cible& c, int W, int H, support s, pagetemps& page);
  void textesdessus(const etatsynth& e, cible& c, const pagetemps& page);
  void courbe(const etatsynth& e, cible& c, int W, int H, couleur coul, bool depuiszero = false);
  void courbe(const etatsynth& e, cible& c, int W, int H, couleur coul, const std::vector<double>& ts,
              const std::vector<double>& ys, bool depuiszero = false);
  void idealetemps(const etatsynth& e, cible& c, int W, int H, bool papier);
  void demarrage(const etatsynth& e, cible& c, int W, int H, support s);
  void marqueetablissement(const etatsynth& e, cible& c, int H, const pagetemps& page);
  void etablissement(const etatsynth& e, cible& c, const pagetemps& page);
  void legende(const etatsynth& e, cible& c, support s, const pagetemps& page);
  conventionnombres nombres() const { return nombres_ != nullptr ? *nombres_ : conventionnombres::portable(); }
  const conventionnombres* nombres_ = nullptr;
  memoiresinus sinus_;
  std::vector<double> ts_, ys_;
  std::vector<int> xpixels_, ypixels_; // a curve's points, before they are drawn
  demarragegarde demarrage_;
};

} // namespace harmonie
