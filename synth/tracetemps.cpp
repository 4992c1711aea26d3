/*
 * Draws the time graph: axes first, then the curves over them, on a window's image or on a given
 * target. Each curve is a function of time handed to one shared tracer, which maps it to pixels
 * within the margins using the state's time and vertical ranges. Those ranges must be set
 * beforehand.
 */
#include "synth/tracetemps.h"

#include "graph/axes.h"
#include "graph/fongraph.h"
#include "synth/formes.h"
#include "synth/signal.h"

namespace {

template <class F>
void courbe(const etatsynth& e, cible& c, int W, int H, couleur coul, F f)
{
  c.PenColor(coul);
  // n segments join n + 1 points; with n = 0 only the starting move is made.
  const int n = e.demilargeur;
  auto point = [&](double t, bool debut) {
    const int x = xpix(margex, W - margex, t, e.tmin, e.tmax);
    const int y = ypix(margey, H - margey, f(t), e.ymin, e.ymax);
    if (debut) {
      c.MoveTo(x, y);
    } else {
      c.LineTo(x, y);
    }
  };
  point(e.tmin, true);
  for (int i = 1; i <= n; ++i) {
    // The cast keeps the division fractional: with n = 4, i = 1 falls a quarter of the way from
    // tmin to tmax.
    point(e.tmin + (static_cast<double>(i) / n) * (e.tmax - e.tmin), false);
  }
}

void dessine(const etatsynth& e, cible& c, int W, int H, bool fenetre)
{
  // Only the window variant paints a background, before anything it would cover.
  if (fenetre && e.fondnoir) {
    c.BrushColor(clBlack);
    c.FillRect(0, 0, W, H);
  }
  traceaxes(c, W, H, e.pargraph, e.pastemps, e.pasy, e.tmin, e.tmax, e.ymin, e.ymax);
  c.TextOut(W - 25, ypix(margey, H - margey, 0, e.ymin, e.ymax) - 16, "t (s)");
  if (e.voirsignal && e.typesignal != 'S') {
    courbe(e, c, W, H, e.coulsignal, [&](double t) { return signalideal(e, t); });
  }
  for (int k = 1; k <= 12; ++k) {
    if (e.voirharmo[static_cast<std::size_t>(k)]) {
      courbe(e, c, W, H, e.pargraph.coulharmo[static_cast<std::size_t>(k)],
             [&](double t) { return harmonique(e, k, t); });
    }
  }
  // Drawn after the harmonics so that it stays visible where they cross; the output comes last,
  // above it.
  courbe(e, c, W, H, e.coulsynth, [&](double t) { return synthese(e, t); });
  if (e.voirsortie) {
    courbe(e, c, W, H, e.coulsortie, [&](double t) { return sortie(e, t); });
  }
}

} // namespace

void tracetemps(const etatsynth& e, image& Image1, int W, int H)
{
  if (W <= 0 || H <= 0) {
    return;
  }
  remiseimage bitmap(Image1, W, H);
  dessine(e, bitmap.toile(), W, H, true);
}

void tracetemps(const etatsynth& e, cible& metafile, int W, int H)
{
  if (W <= 0 || H <= 0) {
    return;
  }
  dessine(e, metafile, W, H, false);
}
