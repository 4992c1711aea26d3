#include "drawings/bode.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "graph/echelle.h"
#include "graph/nombrestexte.h"
#include "graph/arrondis.h"
#include "physics/filtres.h"

namespace harmonie {

namespace {

constexpr double pi = std::numbers::pi;

double db(double gain) { return gain > 0 ? 20 * std::log10(gain) : -HUGE_VAL; }
double borne(double gdb) { return std::max(gdb, gainplancher); }
double degres(double rad) { return rad * 180 / pi; }

void ligne(cible& c, int x1, int y1, int x2, int y2)
{
  c.deplace(x1, y1);
  c.trace(x2, y2);
}

// One point of the curves.
struct point {
  double u; // log10 of the frequency
  double gdb; // gain, dB (-inf for a zero gain)
  double deg; // phase shift, degrees
};

point en(const etatsynth& e, double f)
{
  const reponse r = reponsefrequence(e, f);
  return {std::log10(f), db(r.gain), degres(r.dephasage)};
}

// The points of both curves: one per pixel column, the remarkable frequencies and the ranks
// (with the ranks' own responses), then more where two neighbours are more than 2 pixels apart.
std::vector<point> points(const etatsynth& e, const cadrebode& k)
{
  std::vector<point> p;
  const int colonnes = k.droite - k.gauche;
  for (int i = 0; i <= colonnes; ++i) {
    const double u = k.dmin + (k.dmax - k.dmin) * (static_cast<double>(i) / colonnes);
    p.push_back(en(e, std::pow(10.0, u)));
  }
  for (double f : frequencesremarquables(e)) {
    if (f > 0 && std::isfinite(f)) {
      p.push_back(en(e, f));
    }
  }
  for (int n = 1; n <= nbrangs; ++n) {
    const reponse r = reponsefiltre(e, n);
    p.push_back({std::log10(static_cast<double>(n) * e.frequence), db(r.gain), degres(r.dephasage)});
  }
  std::sort(p.begin(), p.end(), [](const point& a, const point& b) { return a.u < b.u; });
  auto ecart = [&](const point& a, const point& b) {
    const double dg = std::fabs(ypix(k.haut1, k.bas1, borne(a.gdb), k.gmin, k.gmax) -
                                ypix(k.haut1, k.bas1, borne(b.gdb), k.gmin, k.gmax));
    const double dp = std::fabs(ypix(k.haut2, k.bas2, a.deg, -180, 180) - ypix(k.haut2, k.bas2, b.deg, -180, 180));
    return std::max(dg, dp);
  };
  // Refinement: each pass halves (in log f) the gaps where the curve still moves more than 2
  // pixels, a bounded number of times.
  for (int passe = 0; passe < 10; ++passe) {
    std::vector<point> q;
    q.reserve(p.size() * 2);
    bool ajoute = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
      q.push_back(p[i]);
      if (i + 1 < p.size() && p[i + 1].u - p[i].u > 1e-12 && ecart(p[i], p[i + 1]) > 2) {
        q.push_back(en(e, std::pow(10.0, (p[i].u + p[i + 1].u) / 2)));
        ajoute = true;
      }
    }
    p.swap(q);
    if (!ajoute || p.size() > static_cast<std::size_t>(40 * (colonnes + 1))) {
      break;
    }
  }
  return p;
}

couleur fond(const etatsynth& e, bool fenetre) { return fenetre && e.fondnoir ? clBlack : clWhite; }

// A frequency label: the program's form of 10^d and "Hz".
std::string etiquettefrequence(int d) { return formatenu(puisdix(d)) + "Hz"; }

// The pen of a graduation: a grid line (dotted or solid, as the dialog sets it) or a tick.
void grille(cible& c, const reglagesgraphe& p)
{
  c.couleurcrayon(p.quadrillage ? coulgrille : p.coulaxes);
  c.traitcrayon(p.quadrillage && p.pointille ? stylecrayon::pointille : stylecrayon::plein);
}

void axefrequences(cible& c, const etatsynth& e, const cadrebode& k)
{
  const reglagesgraphe& p = e.pargraph;
  int finetiquette = -1000000;
  for (int d = k.dmin; d <= k.dmax; ++d) {
    for (int m : {1, 2, 5}) {
      if (d == k.dmax && m > 1) {
        break;
      }
      const int x = xpix(k.gauche, k.droite, d + std::log10(static_cast<double>(m)), k.dmin, k.dmax);
      grille(c, p);
      for (auto [h, b] : {std::pair{k.haut1, k.bas1}, std::pair{k.haut2, k.bas2}}) {
        if (p.quadrillage) {
          ligne(c, x, h, x, b);
        } else {
          const int l = m == 1 ? p.longgrad + 2 : p.longgrad;
          ligne(c, x, b, x, b - l);
        }
      }
      if (m == 1) {
        c.traitcrayon(stylecrayon::plein);
        const std::string t = etiquettefrequence(d);
        const int l = c.largeurtexte(t);
        const int x0 = std::clamp(x - l / 2, 0, std::max(0, k.largeur - l));
        if (x0 > finetiquette + 4) {
          c.ecrit(x0, k.bas2 + 3, t);
          finetiquette = x0 + l;
        }
      }
    }
  }
}

// Graduations of a vertical axis: a tick or a grid line at every step, labels as often as they
// fit.
void axevaleurs(cible& c, const etatsynth& e, const cadrebode& k, int h, int b, double bas, double haut,
                double pas, const char* unite)
{
  const reglagesgraphe& p = e.pargraph;
  const int hauttexte = c.hauteurtexte("1");
  int derniere = -1000000;
  for (int i = 0; i < 1000; ++i) {
    const double v = bas + i * pas;
    if (v > haut + pas / 1000) {
      break;
    }
    const int y = ypix(h, b, v, bas, haut);
    grille(c, p);
    if (p.quadrillage) {
      ligne(c, k.gauche, y, k.droite, y);
    } else {
      ligne(c, k.gauche, y, k.gauche + p.longgrad, y);
    }
    c.traitcrayon(stylecrayon::plein);
    if (derniere - y >= hauttexte || i == 0) {
      const std::string t = formatenu(std::fabs(v) < pas / 100 ? 0.0 : v);
      c.ecrit(k.gauche - c.largeurtexte(t) - 4, y - hauttexte / 2, t);
      derniere = y;
    }
  }
  c.ecrit(k.gauche + 4, h + 1, unite);
}

void cadre(cible& c, const reglagesgraphe& p, int g, int d, int h, int b)
{
  c.couleurcrayon(p.coulaxes);
  c.traitcrayon(stylecrayon::plein);
  ligne(c, g, h, d, h);
  ligne(c, d, h, d, b);
  ligne(c, d, b, g, b);
  ligne(c, g, b, g, h);
}

void dessine(const etatsynth& e, cible& c, int W, int H, bool fenetre)
{
  const couleur arriere = fond(e, fenetre);
  if (fenetre && e.fondnoir) {
    c.couleurbrosse(clBlack);
    c.remplit(0, 0, W, H);
  }
  c.couleurbrosse(arriere);
  c.nompolice(e.pargraph.police);
  c.taillepolice(e.pargraph.taillepolice);
  c.couleurpolice(e.pargraph.coulaxes);
  const cadrebode k = cadredebode(e, c, W, H);
  if (!k.dessinable) {
    return;
  }
  auto X = [&](double u) { return xpix(k.gauche, k.droite, u, k.dmin, k.dmax); };
  auto YG = [&](double gdb) { return ypix(k.haut1, k.bas1, borne(gdb), k.gmin, k.gmax); };
  auto YP = [&](double deg) { return ypix(k.haut2, k.bas2, deg, -180, 180); };

  // The band-pass's -3 dB band, under everything else.
  if (e.filtre == typefiltre::passebande) {
    double fa = 0, fb = 0;
    bordsbande(e, fa, fb);
    const int xa = X(std::log10(fa)), xb = X(std::log10(fb));
    c.couleurbrosse(e.fondnoir && fenetre ? rgb(40, 40, 90) : rgb(220, 220, 255));
    for (auto [h, b] : {std::pair{k.haut1, k.bas1}, std::pair{k.haut2, k.bas2}}) {
      c.remplit(std::max(xa, k.gauche), h, std::min(xb, k.droite) + 1, b);
      c.couleurcrayon(rgb(120, 120, 255));
      ligne(c, xa, h, xa, b);
      ligne(c, xb, h, xb, b);
    }
    c.couleurbrosse(arriere);
  }

  axefrequences(c, e, k);
  axevaleurs(c, e, k, k.haut1, k.bas1, k.gmin, k.gmax, k.pasg, "Gain (dB)");
  axevaleurs(c, e, k, k.haut2, k.bas2, -180, 180, 45, "Déphasage (°)");
  cadre(c, e.pargraph, k.gauche, k.droite, k.haut1, k.bas1);
  cadre(c, e.pargraph, k.gauche, k.droite, k.haut2, k.bas2);

  // f0.
  const int x0 = X(std::log10(e.f0));
  c.couleurcrayon(e.coulsignal);
  c.traitcrayon(stylecrayon::pointille);
  ligne(c, x0, k.haut1, x0, k.bas1);
  ligne(c, x0, k.haut2, x0, k.bas2);
  c.traitcrayon(stylecrayon::plein);
  c.couleurpolice(e.coulsignal);
  c.ecrit(x0 + 3, k.bas1 - c.hauteurtexte("f0") - 2, "f0");
  c.couleurpolice(e.pargraph.coulaxes);

  // The curves; a gain below the floor is drawn dotted on it.
  const std::vector<point> p = points(e, k);
  c.couleurcrayon(e.coulsortie);
  bool coupe = false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const bool dessous = p[i].gdb < gainplancher;
    coupe = coupe || dessous;
    if (i == 0) {
      c.deplace(X(p[i].u), YG(p[i].gdb));
    } else {
      c.traitcrayon(dessous && p[i - 1].gdb < gainplancher ? stylecrayon::pointille : stylecrayon::plein);
      c.trace(X(p[i].u), YG(p[i].gdb));
    }
  }
  c.traitcrayon(stylecrayon::plein);
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (i == 0) {
      c.deplace(X(p[i].u), YP(p[i].deg));
    } else {
      c.trace(X(p[i].u), YP(p[i].deg));
    }
  }
  if (coupe) {
    const std::string t = "< " + formatenu(gainplancher) + " dB";
    c.couleurpolice(e.coulsortie);
    c.ecrit(k.droite - c.largeurtexte(t) - 3, k.bas1 - c.hauteurtexte(t) - 2, t);
    c.couleurpolice(e.pargraph.coulaxes);
  }

  // The twelve ranks: filled when present in the input, hollow otherwise; their numbers above.
  int finetiquette = -1000000;
  for (int n = 1; n <= nbrangs; ++n) {
    const reponse r = reponsefiltre(e, n);
    const int x = X(std::log10(static_cast<double>(n) * e.frequence));
    const bool present = e.amp[rg(n)] != 0;
    for (const int y : {YG(db(r.gain)), YP(degres(r.dephasage))}) {
      if (present) {
        c.couleurbrosse(e.coulspectreentree);
        c.remplit(x - 2, y - 2, x + 3, y + 3);
      } else {
        c.couleurcrayon(e.coulspectreentree);
        c.deplace(x - 2, y - 2);
        c.trace(x + 2, y - 2);
        c.trace(x + 2, y + 2);
        c.trace(x - 2, y + 2);
        c.trace(x - 2, y - 2);
      }
    }
    c.couleurbrosse(arriere);
    const std::string t = std::to_string(n);
    const int l = c.largeurtexte(t);
    if (x - l / 2 > finetiquette + 2) {
      c.couleurpolice(e.coulspectreentree);
      c.ecrit(x - l / 2, k.haut1 - c.hauteurtexte(t) - 2, t);
      c.couleurpolice(e.pargraph.coulaxes);
      finetiquette = x - l / 2 + l;
    }
  }
}

} // namespace

void decadesbode(const etatsynth& e, int& dmin, int& dmax)
{
  const double bas = std::min(e.f0, static_cast<double>(e.frequence)) / 10;
  const double haut = std::max(e.f0, static_cast<double>(nbrangs) * e.frequence) * 10;
  dmin = static_cast<int>(std::floor(std::log10(bas) + 1e-12));
  dmax = static_cast<int>(std::ceil(std::log10(haut) - 1e-12));
  if (dmax <= dmin) {
    dmax = dmin + 1;
  }
}

cadrebode cadredebode(const etatsynth& e, cible& c, int W, int H)
{
  cadrebode k{};
  k.largeur = W;
  decadesbode(e, k.dmin, k.dmax);
  const int hauttexte = c.hauteurtexte("1");
  // The gain axis over the curve's range, the floor included when it is reached. (The ranks lie
  // on the curve between its extremes, which are among these points: the ends of the axis and
  // the remarkable frequencies.)
  double gmin = 0, gmax = 0;
  bool premier = true;
  auto prend = [&](double g) {
    const double v = borne(g);
    gmin = premier ? v : std::min(gmin, v);
    gmax = premier ? v : std::max(gmax, v);
    premier = false;
  };
  const int colonnes = 200;
  for (int i = 0; i <= colonnes; ++i) {
    prend(db(reponsefrequence(e, std::pow(10.0, k.dmin + (k.dmax - k.dmin) * (static_cast<double>(i) / colonnes))).gain));
  }
  for (double f : frequencesremarquables(e)) {
    prend(db(reponsefrequence(e, f).gain));
  }
  if (gmin == 0 && gmax == 0) {
    gmin = -1;
    gmax = 1;
  }
  echelle(k.pasg, gmin, gmax, true);
  k.gmin = gmin;
  k.gmax = gmax;
  int etiquettes = c.largeurtexte("-180");
  for (double v = gmin; v <= gmax + k.pasg / 1000 && etiquettes < W; v += k.pasg) {
    etiquettes = std::max(etiquettes, c.largeurtexte(formatenu(std::fabs(v) < k.pasg / 100 ? 0.0 : v)));
  }
  k.gauche = etiquettes + 8;
  k.droite = W - std::max(15, c.largeurtexte("1E10Hz") / 2 + 2);
  k.haut1 = hauttexte + 6;
  k.bas2 = H - hauttexte - 6;
  const int ecart = 12;
  const int hauteur = (k.bas2 - k.haut1 - ecart) / 2;
  k.bas1 = k.haut1 + hauteur;
  k.haut2 = k.bas1 + ecart;
  k.dessinable = hauteur >= 20 && k.droite - k.gauche >= 20;
  return k;
}

void tracebode(const etatsynth& e, cible& c, int W, int H, support s) { dessine(e, c, W, H, s == support::fenetre); }

} // namespace harmonie
