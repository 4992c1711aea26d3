#include "graph/axes.h"

#include "graph/arrondis.h"
#include "graph/nombrestexte.h"

namespace harmonie {

namespace {

void preparetexte(cible& c, const reglagesgraphe& p)
{
  c.nompolice(p.police);
  c.taillepolice(p.taillepolice);
  c.couleurpolice(p.coulaxes);
  c.traitcrayon(stylecrayon::plein);
}

void crayonaxes(cible& c, const reglagesgraphe& p)
{
  c.traitcrayon(stylecrayon::plein);
  c.couleurcrayon(p.coulaxes);
}

} // namespace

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
  const projection y = projection::lineaire(rangeehaut, H - margey, haut, bas);
  bool etiquetee = false;
  for (const double v : graduationscumulees(haut, bas, pas, sens::descendant)) {
    const int py = y.pixel(v);
    graduation(c, p, {xa, py, xa + p.longgrad, py}, {margex, py, W - margex, py});
    if (etiquetee) {
      c.ecrit(xa + arrondientier(c.largeurtexte("W") / 2.0), py - arrondientier(c.hauteurtexte("1") / 2.0),
              formate(valeurgraduation(v, pas)));
    }
    etiquetee = !etiquetee;
  }
  crayonaxes(c, p);
  ligne(c, {xa, margey, xa, H - margey});
}

void graduex(cible& c, int W, int H, int ya, const reglagesgraphe& p, double pas, double debut, double fin)
{
  preparetexte(c, p);
  const projection x = projection::lineaire(margex, W - margex, debut, fin);
  bool etiquetee = false;
  for (const double v : graduationscumulees(debut, fin, pas, sens::montant)) {
    const int px = x.pixel(v);
    graduation(c, p, {px, ya, px, ya + p.longgrad}, {px, margey, px, H - margey});
    if (etiquetee) {
      c.ecrit(px, ya + arrondientier(c.hauteurtexte("1") / 2.0), formate(valeurgraduation(v, pas)));
    }
    etiquetee = !etiquetee;
  }
  crayonaxes(c, p);
  ligne(c, {margex, ya, W - margex, ya});
}

void traceaxes(cible& c, int W, int H, const reglagesgraphe& p, double pasx, double pasy, double xdebut,
               double xfin, double ybas, double yhaut, int rangeehaut)
{
  const double x0 = p.axesorigine ? 0.0 : xdebut + pasx;
  const double y0 = p.axesorigine ? 0.0 : ybas + pasy;
  const int colonne = projection::lineaire(margex, W - margex, xdebut, xfin).pixel(x0);
  const int rang = projection::lineaire(rangeehaut, H - margey, yhaut, ybas).pixel(y0);
  graduex(c, W, H, rang, p, pasx, xdebut, xfin);
  graduey(c, W, H, colonne, p, pasy, ybas, yhaut, rangeehaut);
  crayonaxes(c, p);
  ligne(c, {margex, rang, W - margex, rang});
}

} // namespace harmonie
