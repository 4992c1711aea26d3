#pragma once
// The graph settings shared by the time graph, the spectrum and the filter response.
#include <array>
#include <string>

#include "graph/couleurs.h"

namespace harmonie {

struct reglagesgraphe {
  bool axesorigine = true; // axes cross at (0, 0); also makes the value range include 0
  bool quadrillage = false; // grid lines instead of tick marks
  bool pointille = true; // dotted grid lines
  couleur coulaxes = clGray; // axes, ticks and labels
  // Curve colour of harmonic k, k = 1..12; element 0 is unused.
  std::array<couleur, 13> coulharmo{clBlack, clMaroon, clBlue, clAqua, clGreen, clYellow,
                                    clMaroon, clFuchsia, clLime, clPurple, clOlive, clTeal,
                                    clNavy};
  int taillepolice = 8; // label font size in points
  std::string police = "Arial"; // label font name
  int longgrad = 3; // tick length in pixels
};

// Grid lines are always this colour.
constexpr couleur coulgrille = clSilver;

} // namespace harmonie
