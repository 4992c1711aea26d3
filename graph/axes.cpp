#include "graph/axes.h"

#include <cmath>

#include "graph/echelle.h"
#include "graph/nombrestexte.h"
#include "graph/arrondis.h"

namespace harmonie {

namespace {

void preparetexte(cible& c, const reglagesgraphe& p)
{
  c.nompolice(p.police);
  c.taillepolice(p.taillepolice);
  c.couleurpolice(p.coulaxes);
  c.traitcrayon(stylecrayon::plein);
}

void crayongrille(cible& c, const reglagesgraphe& p)
{
  c.couleurcrayon(coulgrille);
  c.traitcrayon(p.pointille ? stylecrayon::pointille : stylecrayon::plein);
}

void ligne(cible& c, int x1, int y1, int x2, int y2)
{
  c.deplace(x1, y1);
  c.trace(x2, y2);
}

// The label of a graduation: a rounding residue much smaller than the step prints as 0.
std::string etiquette(double v, double pas)
{
  return formate(std::fabs(v) < pas / 100 ? 0.0 : v);
}

} // namespace

void graduey(cible& c, int W, int H, int xa, const reglagesgraphe& p, double pas, double bas, double haut,
             int rangeehaut)
{
  preparetexte(c, p);
  double v = haut;
  bool etiquetee = false;
  for (int i = 0; v >= bas && i < graduationsmax; ++i) {
    const int py = ypix(rangeehaut, H - margey, v, bas, haut);
    if (!p.quadrillage) {
      c.couleurcrayon(p.coulaxes);
      ligne(c, xa, py, xa + p.longgrad, py);
    } else {
      crayongrille(c, p);
      ligne(c, margex, py, W - margex, py);
    }
    c.traitcrayon(stylecrayon::plein);
    c.couleurcrayon(p.coulaxes);
    if (etiquetee) {
      c.ecrit(xa + arrondientier(c.largeurtexte("W") / 2.0),
                py - arrondientier(c.hauteurtexte("1") / 2.0), etiquette(v, pas));
    }
    const double suivant = v - pas;
    if (!(suivant < v)) {
      break;
    }
    v = suivant;
    etiquetee = !etiquetee;
  }
  c.traitcrayon(stylecrayon::plein);
  c.couleurcrayon(p.coulaxes);
  ligne(c, xa, margey, xa, H - margey);
}

void graduex(cible& c, int W, int H, int ya, const reglagesgraphe& p, double pas, double debut, double fin)
{
  preparetexte(c, p);
  double v = debut;
  bool etiquetee = false;
  for (int i = 0; v <= fin && i < graduationsmax; ++i) {
    const int px = xpix(margex, W - margex, v, debut, fin);
    if (!p.quadrillage) {
      c.couleurcrayon(p.coulaxes);
      ligne(c, px, ya, px, ya + p.longgrad);
    } else {
      crayongrille(c, p);
      ligne(c, px, margey, px, H - margey);
    }
    c.traitcrayon(stylecrayon::plein);
    c.couleurcrayon(p.coulaxes);
    if (etiquetee) {
      c.ecrit(px, ya + arrondientier(c.hauteurtexte("1") / 2.0), etiquette(v, pas));
    }
    const double suivant = v + pas;
    if (!(suivant > v)) {
      break;
    }
    v = suivant;
    etiquetee = !etiquetee;
  }
  c.traitcrayon(stylecrayon::plein);
  c.couleurcrayon(p.coulaxes);
  ligne(c, margex, ya, W - margex, ya);
}

void traceaxes(cible& c, int W, int H, const reglagesgraphe& p, double pasx, double pasy, double xdebut,
               double xfin, double ybas, double yhaut, int rangeehaut)
{
  const double x0 = p.axesorigine ? 0.0 : xdebut + pasx;
  const double y0 = p.axesorigine ? 0.0 : ybas + pasy;
  const int colonne = xpix(margex, W - margex, x0, xdebut, xfin);
  const int rang = ypix(rangeehaut, H - margey, y0, ybas, yhaut);
  graduex(c, W, H, rang, p, pasx, xdebut, xfin);
  graduey(c, W, H, colonne, p, pasy, ybas, yhaut, rangeehaut);
  c.traitcrayon(stylecrayon::plein);
  c.couleurcrayon(p.coulaxes);
  ligne(c, margex, rang, W - margex, rang);
}

} // namespace harmonie
