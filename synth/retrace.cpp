#include "synth/retrace.h"

#include "synth/extremes.h"
#include "synth/filtres.h"
#include "synth/tracespectre.h"
#include "synth/tracetemps.h"

void retrace(etatsynth& e, fenetresgraphes f, bool recalcul, int W, int H)
{
  calculsortie(e);
  if (recalcul) {
    calculextremes(e);
  }
  if (W > 50 && H > 50) {
    tracetemps(e, f.fengraphe.Image1(), W, H);
  }
  if (e.spectreentree || e.spectresortie) {
    tracespectre(e, f.fenspectres.Image1(), f.fenspectres.Width() - 50,
                 f.fenspectres.Height() - 100);
  }
}
