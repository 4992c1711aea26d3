/*
 * Turns outer window sizes into drawing sizes and redraws the graphs from the shared state. In
 * retrace the output is computed first, then the range if asked, and only then are the pictures
 * drawn. A time graph too small to draw does not hold back the spectrum.
 */
#include "windows/rafraichissement.h"

#include "drawings/graphetemps.h"
#include "drawings/plagetemps.h"
#include "drawings/spectre.h"
#include "graph/arrondis.h"
#include "physics/filtres.h"

namespace harmonie {

dimensions tailletemps(const fenetregraphe& fengraphe)
{
  return {fengraphe.Width() - 30, fengraphe.Height() - 110};
}

int demilargeurde(const fenetregraphe& fengraphe)
{
  // Dividing by 2.0 keeps the half for the rounding: a width of 825 gives 402.5.
  return arrondientier((fengraphe.Width() - 20) / 2.0);
}

dimensions taillespectre(const fenetregraphe& fenspectres)
{
  return {fenspectres.Width() - 50, fenspectres.Height() - 100};
}

void redessinespectre(etatsynth& e, fenetregraphe& fenspectres)
{
  const dimensions t = taillespectre(fenspectres);
  retientmaxspectre(e, t.W, t.H);
  fenspectres.dessine(tracespectre, e, t.W, t.H);
}

void retrace(etatsynth& e, fenetresgraphes f, bool recalcul, int W, int H)
{
  calculsortie(e);
  if (recalcul) {
    calculextremes(e);
  }
  if (tempsdessinable({W, H})) {
    f.fengraphe.dessine(tracetemps, e, W, H);
  }
  if (e.spectreentree || e.spectresortie) {
    redessinespectre(e, f.fenspectres);
  }
}

} // namespace harmonie
