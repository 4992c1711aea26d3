#include "drawings/plagetemps.h"

#include <vector>

#include "graph/echelle.h"
#include "physics/formes.h"
#include "physics/signal.h"

namespace harmonie {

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
  if (bas == 0 && haut == 0) {
    bas = -1;
    haut = 1;
  }
  e.ymin = bas;
  e.ymax = haut;
  echelle(e.pasy, e.ymin, e.ymax, e.pargraph.axesorigine);
}

} // namespace harmonie
