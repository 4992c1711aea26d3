#pragma once
// The graph settings shared by the time graph, the spectrum and the filter response.
#include <string>

#include "graph/couleurs.h"
#include "graph/reglagesdecrits.h"

namespace harmonie {

struct reglagesgraphe {
  bool axesorigine = true; // axes cross at (0, 0); also makes the value range include 0
  bool quadrillage = false; // grid lines instead of tick marks
  bool pointille = true; // dotted grid lines
  couleur coulaxes = teintes::gris; // axes, ticks and labels
  int taillepolice = reglagesdecrits::taillepolice.departentier(); // label font size in points
  std::string police = "Arial"; // label font name
  int longgrad = reglagesdecrits::longueurgraduations.departentier(); // tick length in pixels
  // Every size of a drawing (fonts, pens, ticks, marks, margins, texts' offsets) times this: 1 on
  // a desk, more on a projected screen (drawings/dessin, proportions). Never saved.
  double facteur = 1.0;
};

// Grid lines are always this colour.
constexpr couleur coulgrille = teintes::argent;

} // namespace harmonie
