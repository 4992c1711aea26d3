/*
 * Recomputes the state after a change and requests the two graphs' drawings, made at once or kept
 * in a batch. The batch holds one entry per image, each with its own copy of the state.
 */
#include "synth/retrace.h"

#include "graph/nombres.h"
#include "synth/extremes.h"
#include "synth/filtres.h"
#include "synth/tracespectre.h"
#include "synth/tracetemps.h"

void lotdessins::garde(image& img, routine r, const etatsynth& e, int W, int H)
{
  // A newer request overwrites the image's entry in place, so its position in the drawing order
  // stays.
  for (attente& a : attente_) {
    if (a.img == &img) {
      a.r = r;
      a.e = e;
      a.W = W;
      a.H = H;
      return;
    }
  }
  attente_.push_back({&img, r, e, W, H});
  if (attente_.size() == 1 && surattente) {
    surattente();
  }
}

void lotdessins::vide()
{
  // A drawing kept while these are made waits for the next emptying.
  std::vector<attente> faits;
  // Swapping first leaves the member empty: a routine that calls garde cannot disturb the loop,
  // and its first request triggers surattente again.
  faits.swap(attente_);
  for (const attente& a : faits) {
    a.r(a.e, *a.img, a.W, a.H);
  }
}

void fenetregraphe::dessine(lotdessins::routine r, const etatsynth& e, int W, int H)
{
  if (lot_ != nullptr) {
    lot_->garde(Image1(), r, e, W, H);
  } else {
    r(e, Image1(), W, H);
  }
}

dimensions tailletemps(const fenetregraphe& fengraphe)
{
  return {fengraphe.Width() - 30, fengraphe.Height() - 110};
}

int demilargeurde(const fenetregraphe& fengraphe)
{
  return arrondientier((fengraphe.Width() - 20) / 2.0);
}

dimensions taillespectre(const fenetregraphe& fenspectres)
{
  return {fenspectres.Width() - 50, fenspectres.Height() - 100};
}

void redessinespectre(etatsynth& e, fenetregraphe& fenspectres)
{
  const dimensions t = taillespectre(fenspectres);
  // Done before the request, since a batched drawing works on a copy of the state taken then.
  retientmaxspectre(e, t.W, t.H);
  fenspectres.dessine(tracespectre, e, t.W, t.H);
}

void retrace(etatsynth& e, fenetresgraphes f, bool recalcul, int W, int H)
{
  // Must come first: calculextremes samples the output from the amplitudes filtered here.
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
