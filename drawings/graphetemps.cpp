#include "drawings/graphetemps.h"

#include <algorithm>

#include "drawings/impression.h"
#include "graph/axes.h"
#include "graph/langue.h"
#include "physics/formes.h"
#include "physics/mesures.h"
#include "physics/transitoire.h"

namespace harmonie {

// A curve through the values ys_ at the instants ts_; depuiszero, rising from 0 at the first
// instant (a signal switched on then).
void graphetemps::courbe(const etatsynth& e, cible& c, int W, int H, couleur coul, bool depuiszero)
{
  courbe(e, c, W, H, coul, ts_, ys_, depuiszero);
}

// A curve through the values ys at the instants ts.
void graphetemps::courbe(const etatsynth& e, cible& c, int W, int H, couleur coul, const std::vector<double>& ts,
                         const std::vector<double>& ys, bool depuiszero)
{
  c.couleurcrayon(coul);
  const int mx = margexde(e.pargraph), my = margeyde(e.pargraph);
  const projection px = projection::lineaire(mx, W - mx, e.tmin, e.tmax);
  const projection py = projection::lineaire(my, H - my, e.ymax, e.ymin);
  if (depuiszero && !ts.empty()) {
    c.deplace(px.pixel(ts[0]), py.pixel(0));
  }
  // Every point first, then the lines.
  xpixels_.resize(ts.size());
  ypixels_.resize(ts.size());
  px.pixels(ts.data(), xpixels_.data(), ts.size());
  py.pixels(ys.data(), ypixels_.data(), ys.size());
  for (std::size_t i = 0; i < ts.size(); ++i) {
    if (i == 0 && !depuiszero) {
      c.deplace(xpixels_[i], ypixels_[i]);
    } else {
      c.trace(xpixels_[i], ypixels_[i]);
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

// The background, the axes and "t (s)".
void graphetemps::axestemps(const etatsynth& e, cible& c, int W, int H, support s)
{
  const reglagesgraphe& p = e.pargraph;
  const int my = margeyde(p);
  fond(e, c, W, H, s);
  traceaxes(c, W, H, p, e.pastemps, e.pasy, e.tmin, e.tmax, e.ymin, e.ymax, my);
  c.ecrit(W - taille(p, 25), projection::lineaire(my, H - my, e.ymax, e.ymin).pixel(0) - taille(p, 16), "t (s)");
}

// The settling time: a dotted line across the graph at that instant, its value beside it at the
// top; the value alone at the top left, with an arrow, when the span stops before it (the legend
// of a copy for paper takes the top right corner).
void graphetemps::etablissement(const etatsynth& e, const std::optional<double>& t, cible& c, int W, int H)
{
  if (!t) {
    return;
  }
  const conventionnombres n = nombres_ != nullptr ? *nombres_ : conventionnombres::portable();
  const reglagesgraphe& p = e.pargraph;
  const int mx = margexde(p), my = margeyde(p);
  const bool dedans = *t <= e.tmax;
  std::string texte = remplis(traduit("graphetemps", "5 % : %1"), {avecprefixe(*t, "s", n)});
  texte.append(dedans ? "" : " →");
  const int largeur = c.largeurtexte(texte);
  const int ecart = taille(p, 4);
  c.couleurpolice(p.coulaxes);
  const projection px = projection::lineaire(mx, W - mx, e.tmin, e.tmax);
  // Clear of the value labels beside the vertical axis.
  const int axe = px.pixel(p.axesorigine ? 0.0 : e.tmin + e.pastemps);
  const int etiquettes = axe + c.largeurtexte("W") / 2 + c.largeurtexte("-0.0000") + ecart;
  if (!dedans) {
    c.ecrit(etiquettes, my, texte);
    return;
  }
  const int x = px.pixel(*t);
  c.couleurcrayon(p.coulaxes);
  c.traitcrayon(stylecrayon::pointille);
  ligne(c, {x, my, x, H - my});
  c.traitcrayon(stylecrayon::plein);
  // Right of the mark; left of it when the picture ends first.
  const int droite = std::max(x + ecart, etiquettes);
  const int gauche = droite + largeur <= W ? droite : x - ecart - largeur;
  c.ecrit(gauche, my, texte);
}

const graphetemps::demarragegarde& graphetemps::gardees(const etatsynth& e)
{
  demarragegarde& d = demarrage_;
  if (d.calcule && d.r == static_cast<const reglages&>(e) && d.demilargeur == e.demilargeur &&
      d.periodes == e.periodestransitoire) {
    return d;
  }
  d.calcule = false;
  instantstransitoire(e, d.ts);
  const transitoire t(e);
  calculedemarrage(e, t, d.ts, d.courbes, sinus_);
  d.etablissement = etablissementsortie(e);
  d.r = e;
  d.demilargeur = e.demilargeur;
  d.periodes = e.periodestransitoire;
  d.calcule = true;
  return d;
}

void graphetemps::plagedemarrage(etatsynth& e) { prendsplagedemarrage(e, gardees(e).courbes); }

// The signal switched on at t = 0, over the switched-on view's own span and value range.
void graphetemps::demarrage(const etatsynth& e0, cible& c, int W, int H, support s)
{
  etatsynth e = e0;
  const intervalletemps i = intervalletransitoire(e);
  e.tmin = i.tmin;
  e.tmax = i.tmax;
  e.pastemps = i.pas;
  axestemps(e, c, W, H, s);
  const demarragegarde& d = gardees(e);
  const bool filtre = e.filtre != typefiltre::sans;
  if (filtre) {
    c.traitcrayon(stylecrayon::pointille);
    courbe(e, c, W, H, e.coulsortie, d.ts, d.courbes.permanente);
    c.traitcrayon(stylecrayon::plein);
  }
  courbe(e, c, W, H, e.coulsynth, d.ts, d.courbes.entree, true);
  if (filtre) {
    courbe(e, c, W, H, e.coulsortie, d.ts, d.courbes.sortie, true);
    etablissement(e, d.etablissement, c, W, H);
  }
  if (s == support::copie && e.pourimpression) {
    legendetemps(e, c, W);
  }
}

void graphetemps::operator()(const etatsynth& e, cible& c, int W, int H, support s)
{
  if (e.voirtransitoire) {
    demarrage(e, c, W, H, s);
    return;
  }
  axestemps(e, c, W, H, s);
  instantstemps(e, ts_);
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
