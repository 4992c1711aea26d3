#include "graph/axes.h"

#include <cmath>

#include "graph/arrondis.h"
#include "graph/nombrestexte.h"

namespace harmonie {

namespace {

void preparetexte(cible& c, const reglagesgraphe& p)
{
  c.nompolice(p.police);
  c.taillepolice(taille(p, p.taillepolice));
  c.couleurpolice(p.coulaxes);
  c.traitcrayon(stylecrayon::plein);
}

void crayonaxes(cible& c, const reglagesgraphe& p)
{
  c.traitcrayon(stylecrayon::plein);
  c.couleurcrayon(p.coulaxes);
}

} // namespace

void crayonproportionne(cible& c, const reglagesgraphe& p)
{
  if (p.facteur != 1.0) {
    c.epaisseurcrayon(taille(p, 1));
  }
}

int taille(const reglagesgraphe& p, int v)
{
  return p.facteur == 1.0 ? v : static_cast<int>(std::lround(v * p.facteur));
}

void ligne(cible& c, const segment& s)
{
  c.deplace(s.x1, s.y1);
  c.trace(s.x2, s.y2);
}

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
  crayonaxes(c, p);
}

void graduey(cible& c, int W, int H, int xa, const reglagesgraphe& p, double pas, double bas, double haut,
             int rangeehaut)
{
  preparetexte(c, p);
  const int mx = margexde(p), my = margeyde(p);
  const projection y = projection::lineaire(rangeehaut, H - my, haut, bas);
  bool etiquetee = false;
  for (const double v : graduationscumulees(haut, bas, pas, sens::descendant)) {
    const int py = y.pixel(v);
    graduation(c, p, {xa, py, xa + taille(p, p.longgrad), py}, {mx, py, W - mx, py});
    if (etiquetee) {
      c.ecrit(xa + arrondientier(c.largeurtexte("W") / 2.0), py - arrondientier(c.hauteurtexte("1") / 2.0),
              formate(valeurgraduation(v, pas)));
    }
    etiquetee = !etiquetee;
  }
  crayonaxes(c, p);
  ligne(c, {xa, my, xa, H - my});
}

void graduex(cible& c, int W, int H, int ya, const reglagesgraphe& p, double pas, double debut, double fin)
{
  preparetexte(c, p);
  const int mx = margexde(p), my = margeyde(p);
  const projection x = projection::lineaire(mx, W - mx, debut, fin);
  bool etiquetee = false;
  for (const double v : graduationscumulees(debut, fin, pas, sens::montant)) {
    const int px = x.pixel(v);
    graduation(c, p, {px, ya, px, ya + taille(p, p.longgrad)}, {px, my, px, H - my});
    if (etiquetee) {
      c.ecrit(px, ya + arrondientier(c.hauteurtexte("1") / 2.0), formate(valeurgraduation(v, pas)));
    }
    etiquetee = !etiquetee;
  }
  crayonaxes(c, p);
  ligne(c, {mx, ya, W - mx, ya});
}

void traceaxes(cible& c, int W, int H, const reglagesgraphe& p, double pasx, double pasy, double xdebut,
               double xfin, double ybas, double yhaut, int rangeehaut)
{
  const double x0 = p.axesorigine ? 0.0 : xdebut + pasx;
  const double y0 = p.axesorigine ? 0.0 : ybas + pasy;
  traceaxesen(c, W, H, p, pasx, pasy, xdebut, xfin, ybas, yhaut, rangeehaut, x0, y0);
}

void traceaxesen(cible& c, int W, int H, const reglagesgraphe& p, double pasx, double pasy, double xdebut,
                 double xfin, double ybas, double yhaut, int rangeehaut, double x0, double y0)
{
  const int mx = margexde(p);
  const int colonne = projection::lineaire(mx, W - mx, xdebut, xfin).pixel(x0);
  const int rang = projection::lineaire(rangeehaut, H - margeyde(p), yhaut, ybas).pixel(y0);
  crayonproportionne(c, p);
  graduex(c, W, H, rang, p, pasx, xdebut, xfin);
  graduey(c, W, H, colonne, p, pasy, ybas, yhaut, rangeehaut);
  crayonaxes(c, p);
  ligne(c, {mx, rang, W - mx, rang});
}

} // namespace harmonie
