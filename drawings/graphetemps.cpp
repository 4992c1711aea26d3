#include "drawings/graphetemps.h"

#include <vector>

#include "graph/axes.h"
#include "graph/echelle.h"
#include "physics/formes.h"
#include "physics/signal.h"

namespace harmonie {

namespace {

// The instants of a curve: demilargeur segments from tmin to tmax.
const std::vector<double>& instants(const etatsynth& e)
{
  thread_local std::vector<double> ts;
  const int n = e.demilargeur;
  ts.resize(static_cast<std::size_t>(n < 0 ? 0 : n) + 1);
  ts[0] = e.tmin;
  for (int i = 1; i <= n; ++i) {
    ts[static_cast<std::size_t>(i)] = e.tmin + (static_cast<double>(i) / n) * (e.tmax - e.tmin);
  }
  return ts;
}

// A curve through the values ys at the instants ts.
void courbe(const etatsynth& e, cible& c, int W, int H, couleur coul, const std::vector<double>& ts,
            const std::vector<double>& ys)
{
  c.couleurcrayon(coul);
  for (std::size_t i = 0; i < ts.size(); ++i) {
    const int x = xpix(margex, W - margex, ts[i], e.tmin, e.tmax);
    const int y = ypix(margey, H - margey, ys[i], e.ymin, e.ymax);
    if (i == 0) {
      c.deplace(x, y);
    } else {
      c.trace(x, y);
    }
  }
}

void dessine(const etatsynth& e, cible& c, int W, int H, bool fenetre)
{
  if (fenetre && e.fondnoir) {
    c.couleurbrosse(clBlack);
    c.remplit(0, 0, W, H);
  }
  traceaxes(c, W, H, e.pargraph, e.pastemps, e.pasy, e.tmin, e.tmax, e.ymin, e.ymax);
  c.ecrit(W - 25, ypix(margey, H - margey, 0, e.ymin, e.ymax) - 16, "t (s)");
  const std::vector<double>& ts = instants(e);
  thread_local std::vector<double> ys;
  if (e.voirsignal && e.typesignal != 'S') {
    ys.resize(ts.size());
    for (std::size_t i = 0; i < ts.size(); ++i) {
      ys[i] = signalideal(e, ts[i]);
    }
    courbe(e, c, W, H, e.coulsignal, ts, ys);
  }
  for (int k = 1; k <= 12; ++k) {
    if (e.voirharmo[static_cast<std::size_t>(k)]) {
      harmonique(e, k, ts, ys);
      courbe(e, c, W, H, e.pargraph.coulharmo[static_cast<std::size_t>(k)], ts, ys);
    }
  }
  synthese(e, ts, ys);
  courbe(e, c, W, H, e.coulsynth, ts, ys);
  if (e.voirsortie) {
    sortie(e, ts, ys);
    courbe(e, c, W, H, e.coulsortie, ts, ys);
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

} // namespace harmonie
