/*
 * Finds the time graph's vertical range by sampling the shown curves at 101 points over one period
 * from tmin, then passes it to echelle with the axis step. When the output is shown, its filtered
 * amplitudes must already be computed.
 */
#include "synth/extremes.h"

#include "graph/fongraph.h"
#include "synth/formes.h"
#include "synth/signal.h"

void calculextremes(etatsynth& e)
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
  for (int i = 0; i <= 100; ++i) {
    const double t = i / static_cast<double>(e.frequence) / 100 + e.tmin;
    prend(synthese(e, t));
    if (e.voirsignal) {
      prend(signalideal(e, t));
    }
    if (e.voirsortie) {
      prend(sortie(e, t));
    }
  }
  // A sine's bounds are its amplitude either way, so harmonics need no sampling.
  for (std::size_t n = 1; n <= 12; ++n) {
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
  // An all-zero graph would otherwise have a range of no height.
  if (bas == 0 && haut == 0) {
    bas = -1;
    haut = 1;
  }
  e.ymin = bas;
  e.ymax = haut;
  echelle(e.pasy, e.ymin, e.ymax, e.pargraph.axesorigine);
}
