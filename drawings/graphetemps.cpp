#include "drawings/graphetemps.h"

#include <algorithm>

#include "graph/axes.h"
#include "graph/langue.h"
#include "physics/formes.h"
#include "physics/mesures.h"
#include "physics/transitoire.h"
#include "physics/typesfiltres.h"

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

// Where the picture's texts go, before anything is drawn: "t (s)" above the time axis's end, the
// settling time's text at the top, the legend (on paper, and of the switched-on view) in a
// corner; the labels then keep clear of them.
graphetemps::pagetemps graphetemps::miseenpage(const etatsynth& e, cible& c, int W, int H, support s,
                                               const std::optional<double>& t)
{
  const reglagesgraphe& p = e.pargraph;
  pagetemps page{placetextes(W, H, ecarttextes(p)), p.facteur > 1.0, {}, {}, {}, {}, {}, {}};
  policeaxes(c, p);
  const int my = margeyde(p);
  const std::string titre = "t (s)";
  const int rangee = projection::lineaire(my, H - my, e.ymax, e.ymin).pixel(0) - taille(p, 16);
  const int x = W - taille(p, 25);
  const boite b = page.place.dedans({x, rangee, x + c.largeurtexte(titre), rangee + c.hauteurtexte(titre)});
  page.place.prends(b);
  page.titre = {b.x1, b.y1, titre};
  const placetextes avant = page.place;
  if (t) {
    placeetablissement(e, *t, c, W, H, page);
  }
  if (e.voirtransitoire || (s == support::copie && e.pourimpression)) {
    page.legende = courbestemps(e, s == support::copie && e.pourimpression);
    const std::optional<boite> coin = boitelegende(page.legende, c, p, W, H, page.place);
    if (!coin && t) {
      // No corner left free: the legend at the top right, the settling time's text placed again.
      page.place = avant;
      page.boitelegende = coinlegende(page.legende, c, p, W);
      page.place.prends(page.boitelegende);
      placeetablissement(e, *t, c, W, H, page);
      return page;
    }
    page.boitelegende = coin ? *coin : coinlegende(page.legende, c, p, W);
    page.place.prends(page.boitelegende);
  }
  return page;
}

// The settling time's text at the top: right of its mark, left of it when the picture ends
// first; alone at the top left, with an arrow, when the span stops before it; lower while it
// would touch a text placed already.
void graphetemps::placeetablissement(const etatsynth& e, double t, cible& c, int W, int H, pagetemps& page)
{
  const conventionnombres n = nombres();
  const reglagesgraphe& p = e.pargraph;
  const int mx = margexde(p), my = margeyde(p);
  const bool dedans = t <= e.tmax;
  std::string texte = remplis(traduit("graphetemps", "5 % : %1"), {avecprefixe(t, "s", n)});
  texte.append(dedans ? "" : " →");
  const int largeur = c.largeurtexte(texte), hauteur = c.hauteurtexte(texte);
  const int ecart = taille(p, 4);
  const projection px = projection::lineaire(mx, W - mx, e.tmin, e.tmax);
  // Clear of the value labels beside the vertical axis.
  const int axe = px.pixel(p.axesorigine ? 0.0 : e.tmin + e.pastemps);
  const int etiquettes = axe + c.largeurtexte("W") / 2 + c.largeurtexte("-0.0000") + ecart;
  int x = etiquettes;
  if (dedans) {
    page.marque = px.pixel(t);
    const int droite = std::max(*page.marque + ecart, etiquettes);
    x = droite + largeur <= W ? droite : *page.marque - ecart - largeur;
  }
  boite b = page.place.dedans({x, my, x + largeur, my + hauteur});
  for (int y = my + hauteur + ecart; !page.place.libre(b) && y + hauteur <= H; y += hauteur + ecart) {
    const boite plusbas = page.place.dedans({x, y, x + largeur, y + hauteur});
    if (page.place.libre(plusbas)) {
      b = plusbas;
    }
  }
  page.place.prends(b);
  page.etablissement = textepose{b.x1, b.y1, texte};
}

// The background, the axes and "t (s)" (in projection, the labels and the title are kept for
// after the curves).
void graphetemps::axestemps(const etatsynth& e, cible& c, int W, int H, support s, pagetemps& page)
{
  const reglagesgraphe& p = e.pargraph;
  fond(e, c, W, H, s);
  traceaxes(c, W, H, p, e.pastemps, e.pasy, e.tmin, e.tmax, e.ymin, e.ymax,
            {.rangeehaut = margeyde(p),
             .place = &page.place,
             .differees = page.dessus ? &page.differees : nullptr,
             .nombres = nombres()});
  if (!page.dessus) {
    c.ecrit(page.titre.x, page.titre.y, page.titre.texte);
  }
}

void graphetemps::textesdessus(const etatsynth& e, cible& c, const pagetemps& page)
{
  if (page.dessus) {
    ecritetiquettes(c, e.pargraph, page.differees);
    c.ecrit(page.titre.x, page.titre.y, page.titre.texte);
  }
}

// The settling time: a dashed line across the graph at that instant (unlike any grid line), under
// the labels written over the curves.
void graphetemps::marqueetablissement(const etatsynth& e, cible& c, int H, const pagetemps& page)
{
  if (!page.etablissement || !page.marque) {
    return;
  }
  const reglagesgraphe& p = e.pargraph;
  c.couleurcrayon(p.coulaxes);
  c.traitcrayon(stylecrayon::tirets);
  ligne(c, {*page.marque, margeyde(p), *page.marque, H - margeyde(p)});
  c.traitcrayon(stylecrayon::plein);
}

// The settling time's value beside its line.
void graphetemps::etablissement(const etatsynth& e, cible& c, const pagetemps& page)
{
  if (!page.etablissement) {
    return;
  }
  policeaxes(c, e.pargraph);
  c.ecrit(page.etablissement->x, page.etablissement->y, page.etablissement->texte);
}

// The legend on the picture's background.
void graphetemps::legende(const etatsynth& e, cible& c, support s, const pagetemps& page)
{
  if (!page.legende.empty()) {
    policeaxes(c, e.pargraph);
    legendetemps(page.legende, c, e.pargraph, page.boitelegende,
                 s == support::fenetre && e.fondnoir ? teintes::noir : papier::fond);
  }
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
  const demarragegarde& d = gardees(e);
  const bool filtre = filtrant(e.filtre);
  pagetemps page = miseenpage(e, c, W, H, s, filtre ? d.etablissement : std::nullopt);
  axestemps(e, c, W, H, s, page);
  if (filtre) {
    c.traitcrayon(stylecrayon::pointille);
    courbe(e, c, W, H, e.coulsortie, d.ts, d.courbes.permanente);
    c.traitcrayon(stylecrayon::plein);
  }
  courbe(e, c, W, H, e.coulsynth, d.ts, d.courbes.entree, true);
  if (filtre) {
    courbe(e, c, W, H, e.coulsortie, d.ts, d.courbes.sortie, true);
  }
  marqueetablissement(e, c, H, page);
  textesdessus(e, c, page);
  etablissement(e, c, page);
  legende(e, c, s, page);
}

void graphetemps::operator()(const etatsynth& e, cible& c, int W, int H, support s)
{
  if (e.voirtransitoire) {
    demarrage(e, c, W, H, s);
    return;
  }
  pagetemps page = miseenpage(e, c, W, H, s, std::nullopt);
  axestemps(e, c, W, H, s, page);
  instantstemps(e, ts_);
  const bool papier = s == support::copie && e.pourimpression;
  if (e.voirsignal && e.forme != formesignal::libre) {
    idealetemps(e, c, W, H, papier);
  }
  for (int k = 1; k <= nbrangs; ++k) {
    if (e.voirharmo[rg(k)]) {
      harmonique(e, k, ts_, ys_, sinus_);
      c.traitcrayon(traitharmonique(k, papier));
      courbe(e, c, W, H, e.coulharmo[rg(k)]);
      c.traitcrayon(stylecrayon::plein);
    }
  }
  synthese(e, ts_, ys_, sinus_);
  courbe(e, c, W, H, e.coulsynth);
  if (e.voirsortie) {
    sortie(e, ts_, ys_, sinus_);
    courbe(e, c, W, H, e.coulsortie);
  }
  textesdessus(e, c, page);
  legende(e, c, s, page);
}

} // namespace harmonie
