#pragma once
// The refresh cycle run after every change.
#include "graph/cible.h"
#include "synth/etat.h"

// What the refresh cycle sees of a graph window: its outer size and its image.
class fenetregraphe {
public:
  virtual ~fenetregraphe() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual image& Image1() = 0;
};

// The two graph windows the refresh cycle draws into.
struct fenetresgraphes {
  fenetregraphe& fengraphe;
  fenetregraphe& fenspectres;
};

// calculsortie; calculextremes when recalcul; the time graph at W x H when both exceed 50
// (callers pass the time-graph window's outer size less 30 and 110); the spectrum at the
// spectrum window's outer size less 50 and 100 when a spectrum is shown.
void retrace(etatsynth& e, fenetresgraphes f, bool recalcul, int W, int H);
