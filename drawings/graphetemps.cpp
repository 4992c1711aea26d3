#include "drawings/graphetemps.h"

#include "drawings/impression.h"
#include "graph/axes.h"
#include "physics/formes.h"

namespace harmonie {

namespace {

// The instants of a curve: demilargeur segments from tmin to tmax.
void instants(const etatsynth& e, std::vector<double>& ts)
{
  const int n = e.demilargeur;
  ts.resize(static_cast<std::size_t>(n < 0 ? 0 : n) + 1);
  ts[0] = e.tmin;
  for (int i = 1; i <= n; ++i) {
    ts[static_cast<std::size_t>(i)] = e.tmin + (static_cast<double>(i) / n) * (e.tmax - e.tmin);
  }
}

} // namespace

// A curve through the values ys_ at the instants ts_.
void graphetemps::courbe(const etatsynth& e, cible& c, int W, int H, couleur coul)
{
  c.couleurcrayon(coul);
  const int mx = margexde(e.pargraph), my = margeyde(e.pargraph);
  const projection px = projection::lineaire(mx, W - mx, e.tmin, e.tmax);
  const projection py = projection::lineaire(my, H - my, e.ymax, e.ymin);
  for (std::size_t i = 0; i < ts_.size(); ++i) {
    const int x = px.pixel(ts_[i]);
    const int y = py.pixel(ys_[i]);
    if (i == 0) {
      c.deplace(x, y);
    } else {
      c.trace(x, y);
    }
  }
}

// The preset's ideal waveform; dotted on paper, told from the synthesized signal in grey.
void graphetemps::idealetemps(const etatsynth& e, cible& c, int W, int H, bool papier)
{
  ys_.resize(ts_.size());
  for (std::size_t i = 0; i < ts_.size(); ++i) {
    ys_[i] = signalideal(e, ts_[i]);
  }
  if (!papier) {
    courbe(e, c, W, H, e.coulsignal);
    return;
  }
  c.traitcrayon(stylecrayon::pointille);
  courbe(e, c, W, H, e.coulsignal);
  c.traitcrayon(stylecrayon::plein);
}

void graphetemps::operator()(const etatsynth& e, cible& c, int W, int H, support s)
{
  const reglagesgraphe& p = e.pargraph;
  const int my = margeyde(p);
  fond(e, c, W, H, s);
  traceaxes(c, W, H, p, e.pastemps, e.pasy, e.tmin, e.tmax, e.ymin, e.ymax, my);
  c.ecrit(W - taille(p, 25), projection::lineaire(my, H - my, e.ymax, e.ymin).pixel(0) - taille(p, 16), "t (s)");
  instants(e, ts_);
  const bool papier = s == support::copie && e.pourimpression;
  if (e.voirsignal && e.forme != formesignal::libre) {
    idealetemps(e, c, W, H, papier);
  }
  for (int k = 1; k <= nbrangs; ++k) {
    if (e.voirharmo[rg(k)]) {
      harmonique(e, k, ts_, ys_, sinus_);
      courbe(e, c, W, H, e.coulharmo[rg(k)]);
    }
  }
  synthese(e, ts_, ys_, sinus_);
  courbe(e, c, W, H, e.coulsynth);
  if (e.voirsortie) {
    sortie(e, ts_, ys_, sinus_);
    courbe(e, c, W, H, e.coulsortie);
  }
  if (papier) {
    legendetemps(e, c, W);
  }
}

} // namespace harmonie
