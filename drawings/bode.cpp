#include "drawings/bode.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "graph/axes.h"
#include "graph/arrondis.h"
#include "graph/langue.h"
#include "physics/filtres.h"

namespace harmonie {

namespace {

constexpr double pi = std::numbers::pi;

double db(double gain) { return gain > 0 ? 20 * std::log10(gain) : -HUGE_VAL; }
double borne(double gdb) { return std::max(gdb, gainplancher); }
double endegres(double rad) { return rad * 180 / pi; }

// The state with the response's colours (axes and labels, f0, curves, ranks) each standing out
// of the background by 3:1 at least: a white f0 or yellow ranks on a white copy are darkened
// just enough, the user's colours kept wherever they can be seen.
etatsynth lisible(const etatsynth& e, couleur arriere)
{
  etatsynth v = e;
  v.pargraph.coulaxes = lisiblesur(e.pargraph.coulaxes, arriere);
  v.coulsignal = lisiblesur(e.coulsignal, arriere);
  v.coulsortie = lisiblesur(e.coulsortie, arriere);
  v.coulspectreentree = lisiblesur(e.coulspectreentree, arriere);
  return v;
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
  return {std::log10(f), db(r.gain), endegres(r.dephasage)};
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
    p.push_back({std::log10(static_cast<double>(n) * e.frequence), db(r.gain), endegres(r.dephasage)});
  }
  std::sort(p.begin(), p.end(), [](const point& a, const point& b) { return a.u < b.u; });
  const projection gains = k.gains(), phases = k.phases();
  auto ecart = [&](const point& a, const point& b) {
    const double dg = std::fabs(gains.pixel(borne(a.gdb)) - gains.pixel(borne(b.gdb)));
    const double dp = std::fabs(phases.pixel(a.deg) - phases.pixel(b.deg));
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

// The frequency axis of both graphs: a graduation at 1, 2 and 5 of each decade (the decades' a
// little longer), each decade's frequency below the phase graph when it fits, clear of the lowest
// phase label.
void axefrequences(cible& c, const etatsynth& e, const cadrebode& k, const conventionnombres& n, placetextes& place)
{
  const reglagesgraphe& p = e.pargraph;
  const projection f = k.frequences();
  int finetiquette = -1000000;
  for (int d = k.dmin; d <= k.dmax; ++d) {
    for (int m : {1, 2, 5}) {
      if (d == k.dmax && m > 1) {
        break;
      }
      const int x = f.pixelechelle(d + std::log10(static_cast<double>(m)));
      const int l = taille(p, m == 1 ? p.longgrad + 2 : p.longgrad);
      for (auto [h, b] : {std::pair{k.haut1, k.bas1}, std::pair{k.haut2, k.bas2}}) {
        graduation(c, p, {x, b, x, b - l}, {x, h, x, b});
      }
      if (m == 1) {
        const std::string t = etiquettefrequence(d, n);
        const int largeur = c.largeurtexte(t);
        const int x0 = std::clamp(x - largeur / 2, 0, std::max(0, k.largeur - largeur));
        const int y = k.bas2 + c.hauteurtexte(t) / 2 + taille(p, 3);
        const boite b = place.dedans({x0, y, x0 + largeur, y + c.hauteurtexte(t)});
        if (x0 > finetiquette + taille(p, 4) && place.libre(b)) {
          c.ecrit(b.x1, b.y1, t);
          place.prends(b);
          finetiquette = x0 + largeur;
        }
      }
    }
  }
}

// A vertical axis from the bottom: a graduation every step, labels as often as they fit, the
// unit at the top.
struct axevertical {
  int h, b; // rows of its graph
  double bas, haut, pas;
  std::string unite;
};

void axevaleurs(cible& c, const etatsynth& e, const cadrebode& k, const axevertical& a, const conventionnombres& n,
                placetextes& place)
{
  const auto& [h, b, bas, haut, pas, unite] = a;
  const reglagesgraphe& p = e.pargraph;
  const projection y = projection::lineaire(h, b, haut, bas);
  const int hauttexte = c.hauteurtexte("1");
  const std::vector<double> valeurs = graduationsmultiples(bas, haut, pas);
  for (const double v : valeurs) {
    const int py = y.pixel(v);
    graduation(c, p, {k.gauche, py, k.gauche + taille(p, p.longgrad), py}, {k.gauche, py, k.droite, py});
  }
  // Every k-th graduation labelled from the one nearest 0 (the phase's 0, ±90°, ±180° when one in
  // two), k the least that keeps two labels a gap apart; each label level with its graduation,
  // moved into the picture at its ends; where another text takes that place, moved up or down by
  // a quarter of a step at most (further, it would seem to name the graduation beside it), else
  // left out.
  // (A pixel more than the gap: the graduations' rows are rounded.)
  const double pixelsparpas = std::abs(b - h) * pas / (haut - bas);
  const auto k1 = static_cast<std::size_t>(
      std::max(1.0, std::ceil((hauttexte + place.ecart() + 1) / std::max(pixelsparpas, 1.0))));
  std::size_t ancre = 0;
  for (std::size_t i = 1; i < valeurs.size(); ++i) {
    ancre = std::fabs(valeurs[i]) < std::fabs(valeurs[ancre]) ? i : ancre;
  }
  for (std::size_t i = ancre % k1; i < valeurs.size(); i += k1) {
    const std::string t = significatif(valeurgraduation(valeurs[i], pas), n);
    const int py = y.pixel(valeurs[i]);
    const int x = k.gauche - c.largeurtexte(t) - taille(p, 4);
    if (const std::optional<boite> r = place.aupres({x, py - hauttexte / 2, x + c.largeurtexte(t), py - hauttexte / 2 + hauttexte},
                                                    true, static_cast<int>(pixelsparpas / 4))) {
      c.ecrit(r->x1, r->y1, t);
      place.prends(*r);
    }
  }
}

void cadre(cible& c, const reglagesgraphe& p, int g, int d, int h, int b)
{
  c.couleurcrayon(p.coulaxes);
  c.traitcrayon(stylecrayon::plein);
  ligne(c, {g, h, d, h});
  ligne(c, {d, h, d, b});
  ligne(c, {d, b, g, b});
  ligne(c, {g, b, g, h});
}

// The band-pass's -3 dB band, under everything else.
void bande(const etatsynth& e, cible& c, const cadrebode& k, bool fenetre, couleur arriere)
{
  double fa = 0, fb = 0;
  bordsbande(e, fa, fb);
  const projection f = k.frequences();
  const int xa = f.pixel(fa), xb = f.pixel(fb);
  c.couleurbrosse(e.fondnoir && fenetre ? rgb(40, 40, 90) : rgb(220, 220, 255));
  for (auto [h, b] : {std::pair{k.haut1, k.bas1}, std::pair{k.haut2, k.bas2}}) {
    c.remplit(std::max(xa, k.gauche), h, std::min(xb, k.droite) + 1, b);
    c.couleurcrayon(rgb(120, 120, 255));
    ligne(c, {xa, h, xa, b});
    ligne(c, {xb, h, xb, b});
  }
  c.couleurbrosse(arriere);
}

void axes(const etatsynth& e, cible& c, const cadrebode& k, const conventionnombres& n, placetextes& place)
{
  axefrequences(c, e, k, n, place);
  axevaleurs(c, e, k, {k.haut1, k.bas1, k.gmin, k.gmax, k.pasg, traduit("bode", "Gain (dB)")}, n, place);
  axevaleurs(c, e, k, {k.haut2, k.bas2, -180, 180, 45, traduit("bode", "Déphasage (°)")}, n, place);
  cadre(c, e.pargraph, k.gauche, k.droite, k.haut1, k.bas1);
  cadre(c, e.pargraph, k.gauche, k.droite, k.haut2, k.bas2);
}

// f0, dotted across both graphs (its name is written with the texts inside the graphs).
void marquef0(const etatsynth& e, cible& c, const cadrebode& k)
{
  const int x0 = k.frequences().pixel(e.f0);
  c.couleurcrayon(e.coulsignal);
  c.traitcrayon(stylecrayon::pointille);
  ligne(c, {x0, k.haut1, x0, k.bas1});
  ligne(c, {x0, k.haut2, x0, k.bas2});
  c.traitcrayon(stylecrayon::plein);
}

// The curves; a gain below the floor is drawn dotted on it.
void courbes(const etatsynth& e, cible& c, const cadrebode& k, const std::vector<point>& p)
{
  const projection f = k.frequences(), gains = k.gains(), phases = k.phases();
  c.couleurcrayon(e.coulsortie);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const bool dessous = p[i].gdb < gainplancher;
    if (i == 0) {
      c.deplace(f.pixelechelle(p[i].u), gains.pixel(borne(p[i].gdb)));
    } else {
      c.traitcrayon(dessous && p[i - 1].gdb < gainplancher ? stylecrayon::pointille : stylecrayon::plein);
      c.trace(f.pixelechelle(p[i].u), gains.pixel(borne(p[i].gdb)));
    }
  }
  c.traitcrayon(stylecrayon::plein);
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (i == 0) {
      c.deplace(f.pixelechelle(p[i].u), phases.pixel(p[i].deg));
    } else {
      c.trace(f.pixelechelle(p[i].u), phases.pixel(p[i].deg));
    }
  }
}

// A text inside the graphs at the first of its places that is free; none when none is.
void ecritdedans(cible& c, placetextes& place, const std::string& t, std::initializer_list<std::pair<int, int>> coins,
                 couleur coul)
{
  const int l = c.largeurtexte(t), h = c.hauteurtexte(t);
  for (const auto& [x, y] : coins) {
    const boite b = place.dedans({x, y, x + l, y + h});
    if (place.libre(b)) {
      place.prends(b);
      c.couleurpolice(coul);
      c.ecrit(b.x1, b.y1, t);
      return;
    }
  }
}

// The texts inside the graphs, under the curves and marks: the units at the top left, the floor
// said at the gain graph's bottom right (else top right) when the gain goes under it, f0's name
// beside its line (right of it, else left of it, a line higher, at the top), where each is free.
void textesdedans(const etatsynth& e, cible& c, const cadrebode& k, const conventionnombres& n,
                  const std::vector<point>& p, placetextes& place)
{
  const reglagesgraphe& g = e.pargraph;
  const int u = taille(g, 4), un = taille(g, 1), deux = taille(g, 2), trois = taille(g, 3);
  ecritdedans(c, place, traduit("bode", "Gain (dB)"), {{k.gauche + u, k.haut1 + un}}, g.coulaxes);
  ecritdedans(c, place, traduit("bode", "Déphasage (°)"), {{k.gauche + u, k.haut2 + un}}, g.coulaxes);
  if (std::any_of(p.begin(), p.end(), [](const point& x) { return x.gdb < gainplancher; })) {
    const std::string t = "< " + significatif(gainplancher, n) + " dB";
    const int x = k.droite - c.largeurtexte(t) - trois;
    ecritdedans(c, place, t, {{x, k.bas1 - c.hauteurtexte(t) - deux}, {x, k.haut1 + un}}, e.coulsortie);
  }
  if (filtrant(e.filtre)) {
    const int x0 = k.frequences().pixel(e.f0), h = c.hauteurtexte("f0"), l = c.largeurtexte("f0");
    const int y = k.bas1 - h - deux, plushaut = y - h - deux;
    ecritdedans(c, place, "f0",
                {{x0 + trois, y}, {x0 - trois - l, y}, {x0 + trois, plushaut}, {x0 - trois - l, plushaut},
                 {x0 + trois, k.haut1 + un}, {x0 - trois - l, k.haut1 + un}},
                e.coulsignal);
  }
  c.couleurpolice(g.coulaxes);
}

// A rank's mark on a curve: filled when the rank is present in the input, hollow otherwise.
void marque(const etatsynth& e, cible& c, int x, int y, bool present)
{
  const int r = taille(e.pargraph, 2);
  if (present) {
    c.couleurbrosse(e.coulspectreentree);
    c.remplit(x - r, y - r, x + r + 1, y + r + 1);
    return;
  }
  c.couleurcrayon(e.coulspectreentree);
  c.deplace(x - r, y - r);
  c.trace(x + r, y - r);
  c.trace(x + r, y + r);
  c.trace(x - r, y + r);
  c.trace(x - r, y - r);
}

// The ranks on both curves, their numbers above the gain graph where they fit.
void rangs(const etatsynth& e, cible& c, const cadrebode& k, couleur arriere, placetextes& place)
{
  const projection f = k.frequences(), gains = k.gains(), phases = k.phases();
  int finetiquette = -1000000;
  for (int n = 1; n <= nbrangs; ++n) {
    const reponse r = reponsefiltre(e, n);
    const int x = f.pixel(static_cast<double>(n) * e.frequence);
    const bool present = e.amp[rg(n)] != 0;
    for (const int y : {gains.pixel(borne(db(r.gain))), phases.pixel(endegres(r.dephasage))}) {
      marque(e, c, x, y, present);
    }
    c.couleurbrosse(arriere);
    const std::string t = std::to_string(n);
    const int l = c.largeurtexte(t), h = c.hauteurtexte(t);
    const boite b = place.dedans({x - l / 2, k.haut1 - h - taille(e.pargraph, 2), x - l / 2 + l, k.haut1 - taille(e.pargraph, 2)});
    if (x - l / 2 > finetiquette + taille(e.pargraph, 2) && place.libre(b)) {
      c.couleurpolice(e.coulspectreentree);
      c.ecrit(b.x1, b.y1, t);
      c.couleurpolice(e.pargraph.coulaxes);
      place.prends(b);
      finetiquette = x - l / 2 + l;
    }
  }
}

void dessine(const etatsynth& reel, cible& c, int W, int H, support s, const conventionnombres& n)
{
  const bool fenetre = s == support::fenetre;
  const couleur arriere = fenetre && reel.fondnoir ? teintes::noir : teintes::blanc;
  const etatsynth e = lisible(reel, arriere);
  fond(e, c, W, H, s);
  c.couleurbrosse(arriere);
  c.nompolice(e.pargraph.police);
  c.taillepolice(taille(e.pargraph, e.pargraph.taillepolice));
  c.couleurpolice(e.pargraph.coulaxes);
  const cadrebode k = cadredebode(e, c, W, H, n);
  if (!k.dessinable) {
    return;
  }
  crayonproportionne(c, e.pargraph);
  placetextes place(W, H, ecarttextes(e.pargraph));
  if (descriptionde(e.filtre).bande) {
    bande(e, c, k, fenetre, arriere);
  }
  axes(e, c, k, n, place);
  if (filtrant(e.filtre)) {
    marquef0(e, c, k); // no filter, no characteristic frequency
  }
  const std::vector<point> p = points(e, k);
  textesdedans(e, c, k, n, p, place);
  courbes(e, c, k, p);
  rangs(e, c, k, arriere, place);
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

cadrebode cadredebode(const etatsynth& e, cible& c, int W, int H, const conventionnombres& n)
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
    // A flat 0 dB (no filter): -1, 0 and 1 dB, not tenths of a decibel.
    gmin = -1;
    gmax = 1;
    k.pasg = 1;
  } else {
    echelle(k.pasg, gmin, gmax, true);
  }
  k.gmin = gmin;
  k.gmax = gmax;
  int etiquettes = c.largeurtexte("-180");
  for (const double v : graduationscumulees(gmin, gmax + k.pasg / 1000, k.pasg, sens::montant)) {
    if (etiquettes >= W) {
      break;
    }
    etiquettes = std::max(etiquettes, c.largeurtexte(significatif(valeurgraduation(v, k.pasg), n)));
  }
  const reglagesgraphe& p = e.pargraph;
  k.gauche = etiquettes + taille(p, 8);
  k.droite = W - std::max(taille(p, 15), c.largeurtexte(etiquettefrequence(k.dmax, n)) / 2 + taille(p, 2));
  k.haut1 = hauttexte + taille(p, 6);
  // The frequencies' row half a line below the phase axis's lowest label, which it meets on the left.
  k.bas2 = H - hauttexte - hauttexte / 2 - taille(p, 6);
  const int ecart = taille(p, 12);
  const int hauteur = (k.bas2 - k.haut1 - ecart) / 2;
  k.bas1 = k.haut1 + hauteur;
  k.haut2 = k.bas1 + ecart;
  k.dessinable = hauteur >= 20 && k.droite - k.gauche >= 20;
  return k;
}

std::string etiquettefrequence(int decade, const conventionnombres& n) { return avecprefixe(puisdix(decade), "Hz", n); }

void tracebode(const etatsynth& e, cible& c, int W, int H, support s, const conventionnombres& n)
{
  dessine(e, c, W, H, s, n);
}

dessin dessinbode(const conventionnombres& n)
{
  return [n](const etatsynth& e, cible& c, int W, int H, support s) { tracebode(e, c, W, H, s, n); };
}

} // namespace harmonie
