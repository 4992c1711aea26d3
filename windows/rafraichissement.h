#pragma once
// The refresh cycle run after every change.
#include "physics/etat.h"
#include "windows/fenetregraphe.h"

namespace harmonie {

// Drawing sizes from the graph windows' outer sizes, for every caller alike.
// Time graph: outer width - 30 by outer height - 110.
dimensions tailletemps(const fenetregraphe& fengraphe);
// Segments of each time-graph curve: arrondipair((outer width - 20) / 2), halves to even.
int demilargeurde(const fenetregraphe& fengraphe);
// Spectrum: outer width - 50 by outer height - 100.
dimensions taillespectre(const fenetregraphe& fenspectres);

// The time graph is drawn only when both its sizes exceed this.
constexpr int tempsmin = 50;
constexpr bool tempsdessinable(dimensions t) { return t.W > tempsmin && t.H > tempsmin; }

// The spectrum window's picture drawn anew at its taillespectre, maxspectre kept first.
void redessinespectre(etatsynth& e, fenetregraphe& fenspectres);

// The two graph windows the refresh cycle draws into.
struct fenetresgraphes {
  fenetregraphe& fengraphe;
  fenetregraphe& fenspectres;
};

// calculsortie; calculextremes when recalcul; the time graph at W x H when tempsdessinable
// (callers pass tailletemps of the time-graph window); the spectrum at taillespectre of the
// spectrum window when a spectrum is shown.
void retrace(etatsynth& e, fenetresgraphes f, bool recalcul, int W, int H);

} // namespace harmonie
