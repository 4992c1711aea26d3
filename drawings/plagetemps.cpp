#include "drawings/plagetemps.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "graph/echelle.h"
#include "physics/formes.h"
#include "physics/signal.h"

namespace harmonie {

namespace {

// The range from the lowest and highest values: -1..1 for an all-zero one, then scaled.
void prendsplage(etatsynth& e, double bas, double haut)
{
  if (bas == 0 && haut == 0) {
    bas = -1;
    haut = 1;
  }
  e.ymin = bas;
  e.ymax = haut;
  echelle(e.pasy, e.ymin, e.ymax, e.pargraph.axesorigine);
}

} // namespace

void calculextremes(etatsynth& e, memoiresinus& m)
{
  double bas = synthese(e, e.tmin);
  double haut = bas;
  auto prend = [&](double v) {
    if (v > haut) {
      haut = v;
    }
    if (v < bas) {
      bas = v;
    }
  };
  // A hundred steps over one period, the values taken in the order of the instants.
  std::vector<double> ts, entree, sortant;
  ts.resize(101);
  for (std::size_t i = 0; i <= 100; ++i) {
    ts[i] = static_cast<double>(i) / static_cast<double>(e.frequence) / 100 + e.tmin;
  }
  synthese(e, ts, entree, m);
  if (e.voirsortie) {
    sortie(e, ts, sortant, m);
  }
  for (std::size_t i = 0; i <= 100; ++i) {
    prend(entree[i]);
    if (e.voirsignal) {
      prend(signalideal(e, ts[i]));
    }
    if (e.voirsortie) {
      prend(sortant[i]);
    }
  }
  for (std::size_t n = 1; n <= nbrangs; ++n) {
    if (e.voirharmo[n]) {
      const double a = e.amp[n] / 100 * e.ampmax;
      if (-a < bas) {
        bas = -a;
      }
      if (a > haut) {
        haut = a;
      }
    }
  }
  prendsplage(e, bas, haut);
}

namespace {

// The highest rank the input holds (1 for a signal of its mean value alone).
int rangmaximal(const reglages& r)
{
  for (int n = nbrangs; n > 1; --n) {
    if (r.amp[rg(n)] != 0) {
      return n;
    }
  }
  return 1;
}

} // namespace

void instantstemps(const etatsynth& e, std::vector<double>& ts)
{
  const int n = e.demilargeur;
  ts.resize(static_cast<std::size_t>(n < 0 ? 0 : n) + 1);
  ts[0] = e.tmin;
  for (int i = 1; i <= n; ++i) {
    ts[static_cast<std::size_t>(i)] = e.tmin + (static_cast<double>(i) / n) * (e.tmax - e.tmin);
  }
}

intervalletemps intervalletransitoire(const etatsynth& e)
{
  intervalletemps i;
  i.tmax = e.periodestransitoire / e.frequence;
  double fin = i.tmax;
  echelle(i.pas, i.tmin, fin, false); // the step only: the span stays the periods asked for
  return i;
}

void instantstransitoire(const etatsynth& e, std::vector<double>& ts)
{
  const int plancher = std::max(e.demilargeur, 1);
  const double voulus = std::ceil(e.periodestransitoire * 24 * rangmaximal(e));
  const int n = static_cast<int>(std::clamp(voulus, static_cast<double>(plancher), 4.0 * plancher));
  const double fin = intervalletransitoire(e).tmax;
  ts.resize(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    ts[static_cast<std::size_t>(i)] = (static_cast<double>(i) / n) * fin;
  }
}

void calculedemarrage(const etatsynth& e, const transitoire& t, const std::vector<double>& ts,
                      courbesdemarrage& c, memoiresinus& m)
{
  synthese(e, ts, c.entree, m);
  if (!t.filtre()) {
    c.sortie = c.entree;
    c.permanente = c.entree;
    return;
  }
  sortie(e, ts, c.permanente, m);
  if (c.instantslibres != ts || c.f0libres != e.f0 || c.amortlibres != e.amort) {
    t.libres(ts, c.libres);
    c.instantslibres = ts;
    c.f0libres = e.f0;
    c.amortlibres = e.amort;
  }
  c.sortie.resize(ts.size());
  for (std::size_t i = 0; i < ts.size(); ++i) {
    c.sortie[i] = ts[i] == 0 ? t.depart() : c.permanente[i] + t.libre(c.libres[i]);
  }
}

void prendsplagedemarrage(etatsynth& e, const courbesdemarrage& c)
{
  double bas = 0, haut = 0;
  for (const std::vector<double>* v : {&c.entree, &c.sortie, &c.permanente}) {
    for (double y : *v) {
      bas = std::min(bas, y);
      haut = std::max(haut, y);
    }
  }
  prendsplage(e, bas, haut);
}

} // namespace harmonie
