/*
 * Draws graduated axes on a cible: grid lines or ticks, the axis lines and the labels. Each axis
 * walks its graduations once to choose labels that keep their distance, then again to draw. The
 * chosen labels take their boxes in a placetextes, which traceaxesen shares between both axes so
 * that they avoid each other. Labels are written at once, or collected in differees and written
 * later by ecritetiquettes. etiquettesaxes runs the same choice without drawing.
 */
#include "graph/axes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "graph/arrondis.h"
#include "graph/nombrestexte.h"

namespace harmonie {

// Runs before labels are measured, since their boxes depend on this font. It also sets the solid
// stroke that the first tick of an axis relies on, as graduation sets no stroke style when there
// is no grid.
void policeaxes(cible& c, const reglagesgraphe& p)
{
  c.nompolice(p.police);
  c.taillepolice(taille(p, p.taillepolice));
  c.couleurpolice(p.coulaxes);
  c.traitcrayon(stylecrayon::plein);
}

namespace {

void crayonaxes(cible& c, const reglagesgraphe& p)
{
  c.traitcrayon(stylecrayon::plein);
  c.couleurcrayon(p.coulaxes);
}

} // namespace

// At a factor of exactly 1 the pen keeps the width it already has; a factor of 2 gives width 2.
void crayonproportionne(cible& c, const reglagesgraphe& p)
{
  if (p.facteur != 1.0) {
    c.epaisseurcrayon(taille(p, 1));
  }
}

int taille(const reglagesgraphe& p, int v)
{
  // lround takes halves away from zero, unlike arrondientier: 3 at a factor of 1.5 is 4.5 and
  // gives 5, not 4.
  return p.facteur == 1.0 ? v : static_cast<int>(std::lround(v * p.facteur));
}

int ecartmots(cible& c, const reglagesgraphe& p)
{
  // A quarter of a digit's height, never less than ecarttextes: a height of 18 gives 4.5, rounded
  // to the even 4. It depends on the font selected in c at the call.
  return std::max(ecarttextes(p), arrondientier(c.hauteurtexte("0") / 4.0));
}

void ligne(cible& c, const segment& s)
{
  c.deplace(s.x1, s.y1);
  c.trace(s.x2, s.y2);
}

// With the grid on, the grid line replaces the tick; the two are not drawn together.
void graduation(cible& c, const reglagesgraphe& p, const segment& tick, const segment& grille)
{
  if (p.quadrillage) {
    c.couleurcrayon(coulgrille);
    c.traitcrayon(p.pointille ? stylecrayon::pointille : stylecrayon::plein);
    ligne(c, grille);
  } else {
    c.couleurcrayon(p.coulaxes);
    ligne(c, tick);
  }
  // Puts back the axis colour and solid stroke, so a dotted grid line does not affect what is
  // drawn next.
  crayonaxes(c, p);
}

namespace {

// A label the rule would write: its graduation's place in the walk, its value and its box.
struct candidat {
  std::size_t graduation;
  double valeur;
  boite b;
  std::string texte;
};

// The smallest k such that one label in k, counted from the anchor, keeps the gap.
std::size_t pasetiquettes(const std::vector<candidat>& e, std::size_t ancre, int ecart)
{
  for (std::size_t k = 1; k < e.size(); ++k) {
    bool libres = true;
    // Starting at ancre % k keeps the anchor in the series: anchor 5 with k = 3 tests 2, 5, 8.
    // Only neighbours in the series are compared.
    for (std::size_t i = ancre % k; i + k < e.size() && libres; i += k) {
      libres = !touche(e[i].b, e[i + k].b, ecart);
    }
    if (libres) {
      return k;
    }
  }
  // No spacing leaves two labels clear, so the step is the whole count and only the anchor
  // remains, as ancre % size is ancre. The minimum of 1 avoids a modulo by zero.
  return std::max<std::size_t>(1, e.size());
}

// The labels written, by graduation (empty where none is), their places taken.
std::vector<std::optional<textepose>> choisitetiquettes(const std::vector<candidat>& e, double pas,
                                                        std::size_t graduations, placetextes& place, bool vertical)
{
  // One slot per graduation, not per candidate, so the drawing loops can index it with their own
  // counter.
  std::vector<std::optional<textepose>> r(graduations);
  if (e.empty()) {
    return r;
  }
  // The label nearest 0, in whole thousandths of a step (a rounding residue decides nothing): the
  // first of two as near.
  auto distance = [&](std::size_t i) { return std::round(std::fabs(e[i].valeur) / pas * 1000); };
  std::size_t ancre = 0;
  for (std::size_t i = 1; i < e.size(); ++i) {
    if (distance(i) < distance(ancre)) {
      ancre = i;
    }
  }
  const std::size_t k = pasetiquettes(e, ancre, place.ecart());
  for (std::size_t i = ancre % k; i < e.size(); i += k) {
    // The box returned may differ from the one asked for, so the text goes at its corner. Without
    // a box the label is dropped and its slot stays empty.
    if (const std::optional<boite> b = place.aupres(e[i].b, vertical)) {
      place.prends(*b);
      r[e[i].graduation] = textepose{b->x1, b->y1, e[i].texte};
    }
  }
  return r;
}

// A label written now, or kept for later.
void pose(cible& c, const optionsaxes& o, const std::optional<textepose>& e)
{
  if (!e) {
    return;
  }
  if (o.differees != nullptr) {
    o.differees->push_back(*e);
  } else {
    c.ecrit(e->x, e->y, e->texte);
  }
}

// The candidates of an axis's graduations: every second one from the second, its box placed by
// `coin` from its text's size.
template <class Coin>
std::vector<candidat> candidats(cible& c, const std::vector<double>& valeurs, double pas,
                                const conventionnombres& n, Coin coin)
{
  std::vector<candidat> e;
  for (std::size_t i = 1; i < valeurs.size(); i += 2) {
    // The label's text and its distance from 0 use this value, while its position comes from the
    // raw valeurs[i], like the graduation's line.
    const double v = valeurgraduation(valeurs[i], pas);
    std::string t = avecdecimale(formate(v), n);
    const auto [x, y] = coin(i);
    // Braced initialisers are evaluated left to right, so t is measured before it is moved.
    e.push_back({i, v, {x, y, x + c.largeurtexte(t), y + c.hauteurtexte(t)}, std::move(t)});
  }
  return e;
}

int gauchede(const reglagesgraphe& p, const optionsaxes& o)
{
  // Column 0 is a valid left edge; only a negative one falls back to the margin.
  return o.colonnegauche >= 0 ? o.colonnegauche : margexde(p);
}

// The horizontal scale's column of a value: the drawing's own map, or the linear one.
int colonnede(const reglagesgraphe& p, const optionsaxes& o, int W, double debut, double fin, double v)
{
  return o.colonnes ? o.colonnes(v) : projection::lineaire(gauchede(p, o), W - margexde(p), debut, fin).pixel(v);
}

// The vertical axis's labels, by graduation, their places taken in `place`.
std::vector<std::optional<textepose>> etiquettesy(cible& c, int xa, const reglagesgraphe& p, double pas,
                                                  const std::vector<double>& valeurs, const projection& y,
                                                  const optionsaxes& o, placetextes& place)
{
  policeaxes(c, p);
  const int dx = std::max(arrondientier(c.largeurtexte("W") / 2.0), o.retraity);
  // Half a digit's height, taken off the graduation's row, centres the label on its line.
  const int dy = arrondientier(c.hauteurtexte("1") / 2.0);
  return choisitetiquettes(
      candidats(c, valeurs, pas, o.nombres, [&](std::size_t i) { return std::pair{xa + dx, y.pixel(valeurs[i]) - dy}; }), pas,
      valeurs.size(), place, true);
}

// The horizontal axis's labels, by graduation, their places taken in `place`.
std::vector<std::optional<textepose>> etiquettesx(cible& c, int W, int ya, const reglagesgraphe& p, double pas,
                                                  double debut, double fin, const std::vector<double>& valeurs,
                                                  const optionsaxes& o, placetextes& place)
{
  policeaxes(c, p);
  const int dy = arrondientier(c.hauteurtexte("1") / 2.0);
  return choisitetiquettes(candidats(c, valeurs, pas, o.nombres,
                                     [&](std::size_t i) {
                                       return std::pair{colonnede(p, o, W, debut, fin, valeurs[i]), ya + dy};
                                     }),
                           pas, valeurs.size(), place, false);
}

} // namespace

// The walk goes down from haut, so the first candidate label is the second graduation from the
// top.
void graduey(cible& c, int W, int H, int xa, const reglagesgraphe& p, double pas, double bas, double haut,
             const optionsaxes& o)
{
  const int mx = gauchede(p, o), my = margeyde(p);
  const projection y = projection::lineaire(o.rangeehaut, H - my, haut, bas);
  const std::vector<double> valeurs = graduationscumulees(haut, bas, pas, sens::descendant);
  // Used only when the caller shares no place; this axis's labels then avoid only one another.
  placetextes seule(W, H, ecarttextes(p));
  const std::vector<std::optional<textepose>> etiquettes =
      etiquettesy(c, xa, p, pas, valeurs, y, o, o.place != nullptr ? *o.place : seule);
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    const int py = y.pixel(valeurs[i]);
    graduation(c, p, {xa, py, xa + taille(p, p.longgrad), py}, {mx, py, W - margexde(p), py});
    pose(c, o, etiquettes[i]);
  }
  crayonaxes(c, p);
  // Drawn after the graduations, so the axis covers any grid line in its own column or crossing
  // it.
  ligne(c, {xa, my, xa, H - my});
}

void graduex(cible& c, int W, int H, int ya, const reglagesgraphe& p, double pas, double debut, double fin,
             const optionsaxes& o)
{
  const int mx = gauchede(p, o), my = margeyde(p);
  const std::vector<double> valeurs = graduationscumulees(debut, fin, pas, sens::montant);
  placetextes seule(W, H, ecarttextes(p));
  const std::vector<std::optional<textepose>> etiquettes =
      etiquettesx(c, W, ya, p, pas, debut, fin, valeurs, o, o.place != nullptr ? *o.place : seule);
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    const int px = colonnede(p, o, W, debut, fin, valeurs[i]);
    graduation(c, p, {px, ya, px, ya + taille(p, p.longgrad)}, {px, my, px, H - my});
    pose(c, o, etiquettes[i]);
  }
  crayonaxes(c, p);
  ligne(c, {mx, ya, W - margexde(p), ya});
}

void ecritetiquettes(cible& c, const reglagesgraphe& p, const std::vector<textepose>& etiquettes)
{
  policeaxes(c, p);
  for (const textepose& e : etiquettes) {
    c.ecrit(e.x, e.y, e.texte);
  }
}

void traceaxes(cible& c, int W, int H, const reglagesgraphe& p, double pasx, double pasy, double xdebut,
               double xfin, double ybas, double yhaut, const optionsaxes& o)
{
  // Without axes at the origin, they cross one step inside the low ends: xdebut = -5 and pasx = 1
  // put the vertical axis at -4.
  const double x0 = p.axesorigine ? 0.0 : xdebut + pasx;
  const double y0 = p.axesorigine ? 0.0 : ybas + pasy;
  traceaxesen(c, W, H, p, pasx, pasy, xdebut, xfin, ybas, yhaut, x0, y0, o);
}

void traceaxesen(cible& c, int W, int H, const reglagesgraphe& p, double pasx, double pasy, double xdebut,
                 double xfin, double ybas, double yhaut, double x0, double y0, const optionsaxes& o)
{
  const int mx = gauchede(p, o);
  const int colonne = colonnede(p, o, W, xdebut, xfin, x0);
  const int rang = projection::lineaire(o.rangeehaut, H - margeyde(p), yhaut, ybas).pixel(y0);
  crayonproportionne(c, p);
  // Both axes' labels keep clear of each other, the horizontal one's placed first.
  placetextes seule(W, H, ecarttextes(p));
  // A copy, because o is const and place may have to point to the local seule, which lives until
  // both axes are drawn.
  optionsaxes avecplace = o;
  avecplace.place = o.place != nullptr ? o.place : &seule;
  // The horizontal labels take their boxes first, so in a conflict it is a vertical label that
  // moves or is dropped.
  graduex(c, W, H, rang, p, pasx, xdebut, xfin, avecplace);
  graduey(c, W, H, colonne, p, pasy, ybas, yhaut, avecplace);
  crayonaxes(c, p);
  // Drawn again because graduey may have put a grid line over this row.
  ligne(c, {mx, rang, W - margexde(p), rang});
}

// Must keep the order of traceaxesen, horizontal labels then vertical, to choose the same ones.
// Nothing is drawn, but c is left with the axes' font and stroke.
etiquettesdesaxes etiquettesaxes(cible& c, int W, int H, const reglagesgraphe& p, double pasx, double pasy,
                                 double xdebut, double xfin, double ybas, double yhaut, double x0, double y0,
                                 const optionsaxes& o)
{
  const projection y = projection::lineaire(o.rangeehaut, H - margeyde(p), yhaut, ybas);
  // A copy of the caller's places, where graduex and graduey take theirs in the original.
  placetextes place = o.place != nullptr ? *o.place : placetextes(W, H, ecarttextes(p));
  etiquettesdesaxes r;
  for (const auto& e : etiquettesx(c, W, y.pixel(y0), p, pasx, xdebut, xfin,
                                   graduationscumulees(xdebut, xfin, pasx, sens::montant), o, place)) {
    if (e) {
      r.x.push_back(*e);
    }
  }
  for (const auto& e : etiquettesy(c, colonnede(p, o, W, xdebut, xfin, x0), p, pasy,
                                   graduationscumulees(yhaut, ybas, pasy, sens::descendant), y, o, place)) {
    if (e) {
      r.y.push_back(*e);
    }
  }
  return r;
}

} // namespace harmonie
