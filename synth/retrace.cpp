#include "synth/retrace.h"

#include <climits>

#include "graph/nombres.h"
#include "synth/extremes.h"
#include "synth/filtres.h"
#include "synth/tracespectre.h"
#include "synth/tracetemps.h"

taille tailletemps(const fenetregraphe& fengraphe)
{
  return {fengraphe.Width() - 30, fengraphe.Height() - 110};
}

int demilargeurde(const fenetregraphe& fengraphe)
{
  return static_cast<int>(Roundborne((fengraphe.Width() - 20) / 2.0, INT_MIN, INT_MAX));
}

taille taillespectre(const fenetregraphe& fenspectres)
{
  return {fenspectres.Width() - 50, fenspectres.Height() - 100};
}

void retrace(etatsynth& e, fenetresgraphes f, bool recalcul, int W, int H)
{
  calculsortie(e);
  if (recalcul) {
    calculextremes(e);
  }
  if (tempsdessinable({W, H})) {
    tracetemps(e, f.fengraphe.Image1(), W, H);
  }
  if (e.spectreentree || e.spectresortie) {
    const taille s = taillespectre(f.fenspectres);
    tracespectre(e, f.fenspectres.Image1(), s.W, s.H);
  }
}
