#include "drawings/spectre.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <tuple>
#include <cmath>
#include <cstdlib>

#include "graph/arrondis.h"
#include "graph/axes.h"
#include "graph/echelle.h"
#include "graph/langue.h"
#include "graph/nombrestexte.h"

namespace harmonie {

namespace {

// Top row of the lines' vertical scale, and of the legend's layout, on the window; the copy
// uses the frame's top row.
constexpr int hautfenetre = 28;

struct valeurraie {
  double ligne; // the line is drawn up to its absolute value; in decibels, up to its value
  double ecrite;
};

// A line of `pourcent` % in decibels: 20 log10 of its amplitude over the value of 100 %; minus
// infinity for 0.
double decibels(double pourcent) { return 20 * std::log10(std::fabs(pourcent) / 100); }

valeurraie endecibels(double pourcent)
{
  const double d = decibels(pourcent);
  return {d, d};
}

valeurraie entree(const etatsynth& e, int n)
{
  const auto i = rg(n);
  const double moyenne = valeurmoyenne(e);
  switch (e.unitespectre) {
  case echellespectre::amplitude:
    if (n == 0) {
      return {moyenne, std::fabs(moyenne)};
    }
    return {e.amp[i] * e.ampmax / 100, e.amp[i] * e.ampmax / 100};
  case echellespectre::efficace: {
    if (n == 0) {
      return {moyenne, std::fabs(moyenne)};
    }
    const double a = efficaceraie(n, e.amp[i] * e.ampmax / 100);
    return {a, a};
  }
  case echellespectre::decibels:
    return endecibels(n == 0 ? e.moyenne : e.amp[i]);
  case echellespectre::pourcent:
    break;
  }
  const double P = e.moyenne;
  return n == 0 ? valeurraie{P, P} : valeurraie{e.amp[i], e.amp[i]};
}

valeurraie sortieraie(const etatsynth& e, int n)
{
  const double v = e.sortiefiltre[rg(n)].amplitude;
  switch (e.unitespectre) {
  case echellespectre::amplitude:
    return {v * e.ampmax / 100, v * e.ampmax / 100};
  case echellespectre::efficace: {
    const double a = efficaceraie(n, v * e.ampmax / 100);
    return {a, a};
  }
  case echellespectre::decibels:
    return endecibels(v);
  case echellespectre::pourcent:
    break;
  }
  return {v, v};
}

// The largest line in percent of the spectra shown; a candidate replaces it only when strictly
// larger.
double plusgranderaie(const etatsynth& e)
{
  double M = 0;
  auto candidat = [&M](double v) {
    if (v > M) {
      M = v;
    }
  };
  const double moyennesortie = e.sortiefiltre[0].amplitude;
  if (e.spectreentree) {
    M = std::fabs(static_cast<double>(e.moyenne));
  }
  if (e.spectresortie) {
    if (e.spectreentree) {
      candidat(std::fabs(moyennesortie));
    } else {
      M = std::fabs(moyennesortie);
    }
  }
  for (int n = 1; n <= nbrangs; ++n) {
    if (e.spectreentree) {
      candidat(e.amp[rg(n)]);
    }
  }
  for (int n = 1; n <= nbrangs; ++n) {
    if (e.spectresortie) {
      candidat(e.sortiefiltre[rg(n)].amplitude);
    }
  }
  return M;
}

bool dessinable(int W, int H) { return W > 0 && H > 0; }

// The frame of the lines: the top row of their scale, the scale, the value the lines rise from (0,
// or the decibels' floor), the left column of the ranks' scale (the margin, or further right
// when the legend needs room left of the vertical axis) and, where the scale has a break, the
// column of rank 1 (0: none).
struct cadrespectre {
  int q;
  double pas, bas, haut;
  int W, H;
  const reglagesgraphe& p;
  double base = 0;
  int gauche = 0;
  int debutrangs = 0;
  conventionnombres nombres = conventionnombres::portable(); // how its numbers are written
  // The column of rank n: on the scale from rank -1 at gauche to rank 12 at the right margin; past
  // a break, the ranks from 1 on from debutrangs to the right margin.
  int colonne(double n) const
  {
    if (debutrangs > 0 && n > 0.5) {
      return projection::lineaire(debutrangs, W - margexde(p), 1, nbrangs).pixel(n);
    }
    return projection::lineaire(gauche, W - margexde(p), -1, nbrangs).pixel(n);
  }
  int rangee(double v) const { return projection::lineaire(q, H - margeyde(p), haut, bas).pixel(v); }
  int fois(int v) const { return taille(p, v); }
};

// The values written above the lines: their font size, and each rank's text and place for the
// input and the output.
struct valeursecrites {
  int points = 0;
  std::array<textepose, nbrangs + 1> entree{}, sortie{};
};

// Where every text goes, placed before anything is drawn.
struct pagespectre {
  placetextes place;
  textepose entree, sortie, unite, frequence;
  int ligneentree = 0, lignesortie = 0; // rows of the legend's lines
  std::optional<textepose> plancher;
  std::optional<valeursecrites> valeurs;
};

std::string unite(echellespectre u)
{
  switch (u) {
  case echellespectre::amplitude:
    return traduit("spectre", "AMP");
  case echellespectre::efficace:
    return traduit("spectre", "RMS");
  case echellespectre::decibels:
    return "dB";
  case echellespectre::pourcent:
    break;
  }
  return "%";
}

boite boitede(cible& c, const textepose& t)
{
  return {t.x, t.y, t.x + c.largeurtexte(t.texte), t.y + c.hauteurtexte(t.texte)};
}

// A text at (x, y) moved inside the picture, its place taken.
textepose place(cible& c, placetextes& g, int x, int y, std::string texte)
{
  const boite b = g.dedans(boitede(c, {x, y, texte}));
  g.prends(b);
  return {b.x1, b.y1, std::move(texte)};
}

// How far right of the vertical axis its labels stand: half a "W" of the axes' face, and clear
// of the output's mean line where there is one, which stands right of the axis. Leaves the axes'
// face.
int retraitetiquettes(const etatsynth& e, cible& c, const cadrespectre& k)
{
  policeaxes(c, k.p);
  const int demiW = arrondientier(c.largeurtexte("W") / 2.0);
  const double moyenne = sortieraie(e, 0).ligne;
  const bool ligne = e.unitespectre == echellespectre::decibels ? moyenne >= plancherdecibels : moyenne != 0;
  return e.spectresortie && ligne ? std::max(demiW, k.fois(2) + k.fois(3) / 2 + 1 + ecarttextes(k.p)) : demiW;
}

// The legend's column: when its names (in the canvas's first face) or the unit (in the axes'
// face) would come closer than a space to the labels right of the vertical axis (projected, than
// the gap to the axis), the ranks' scale starts further right. Leaves the canvas's first face at
// the labels' size.
void colonnelegende(const etatsynth& e, cible& c, cadrespectre& k)
{
  const reglagesgraphe& p = e.pargraph;
  c.nompolice(policenominitial);
  c.taillepolice(taille(p, p.taillepolice));
  int largeur = std::max(e.spectreentree || e.spectresortie ? k.fois(20) : 0, 0);
  for (const auto& [montre, texte] : {std::pair{e.spectreentree, traduit("spectre", "Entree")},
                                      std::pair{e.spectresortie, traduit("spectre", "Sortie")}}) {
    largeur = std::max(largeur, montre ? c.largeurtexte(texte) : 0);
  }
  policeaxes(c, p);
  largeur = std::max(largeur, c.largeurtexte(unite(e.unitespectre)));
  // At a desk, where the legend always stood, a space before the labels right of the axis;
  // projected, clear of the axis and the mean value's line too.
  const bool projete = p.facteur > 1.0;
  const int labels = projete ? -k.fois(2) : retraitetiquettes(e, c, k);
  // And never over the axis itself, which the labels may stand well right of.
  const int besoin = margexde(p) + largeur + std::max(0, (projete ? ecarttextes(p) : ecartmots(c, p)) - labels);
  c.nompolice(policenominitial);
  c.taillepolice(taille(p, p.taillepolice));
  k.gauche = margexde(p);
  while (k.colonne(0) < besoin && k.gauche < k.W) {
    ++k.gauche;
  }
}

// A line's value as written above it: in decibels with one decimal, nothing under the floor.
std::string textevaleur(const etatsynth& e, const cadrespectre& k, double v)
{
  if (e.unitespectre != echellespectre::decibels) {
    return avecdecimale(formate(v), k.nombres);
  }
  return v >= plancherdecibels ? avecdecimale(imprime(v, std::chars_format::fixed, 1), k.nombres) : std::string();
}

// The values in `lignes` rows for each spectrum (rank n on row n mod lignes), at a font size:
// each from its rank's column, the input's rows above the output's; empty when two of one row
// would touch.
std::optional<valeursecrites> essaievaleurs(const etatsynth& e, cible& c, const cadrespectre& k, int lignes,
                                            int points)
{
  valeursecrites v;
  v.points = points;
  c.taillepolice(points);
  const int ecart = ecarttextes(k.p);
  const int pas = c.hauteurtexte("0") + ecart;
  const placetextes image(k.W, k.H, ecart);
  for (const auto& [montre, premiere, tableau, valeur] :
       {std::tuple{e.spectreentree, 0, &v.entree, &entree}, std::tuple{e.spectresortie, lignes, &v.sortie, &sortieraie}}) {
    std::vector<std::optional<boite>> derniere(static_cast<std::size_t>(lignes)); // the last value written on each row
    for (int n = 0; n <= nbrangs; ++n) {
      const textepose t{k.colonne(n), (premiere + n % lignes) * pas, textevaleur(e, k, valeur(e, n).ecrite)};
      const boite b = image.dedans(boitede(c, t));
      (*tableau)[rg(n)] = {b.x1, b.y1, t.texte};
      std::optional<boite>& avant = derniere[static_cast<std::size_t>(n % lignes)];
      if (montre && !t.texte.empty()) {
        if (avant && touche(*avant, b, ecart)) {
          return std::nullopt;
        }
        avant = b;
      }
    }
  }
  return v;
}

// The values' rows and size: one row each at 8 points (at the drawing's proportions) when they
// fit; otherwise smaller, or on two rows, down to half that size; then down to 8 points on one
// row, two, three... as long as the lines' scale, which starts under them, starts no lower than
// `qmax`.
void placevaleurs(const etatsynth& e, cible& c, cadrespectre& k, pagespectre& g, int qmax)
{
  if (!e.voirvaleurs) {
    return;
  }
  const int grande = k.fois(8);
  for (const auto& [petite, lignesmax] : {std::pair{std::max(8, grande / 2), 2}, std::pair{8, nbrangs + 1}}) {
    for (int lignes = 1; lignes <= lignesmax && !g.valeurs; ++lignes) {
      for (int points = grande; points >= std::min(grande, petite) && !g.valeurs; --points) {
        g.valeurs = essaievaleurs(e, c, k, lignes, points);
        const int pas = c.hauteurtexte("0") + ecarttextes(k.p);
        const int q = std::max(k.q, 2 * lignes * pas - ecarttextes(k.p));
        if (g.valeurs && q > qmax) {
          g.valeurs.reset();
        } else if (g.valeurs) {
          k.q = q;
        }
      }
    }
  }
  if (g.valeurs) {
    for (int n = 0; n <= nbrangs; ++n) {
      for (const auto& [montre, t] : {std::pair{e.spectreentree, &g.valeurs->entree[rg(n)]},
                                      std::pair{e.spectresortie, &g.valeurs->sortie[rg(n)]}}) {
        if (montre && !t->texte.empty()) {
          g.place.prends(boitede(c, *t));
        }
      }
    }
  }
}

// The legend's rows under the lines' top row q: the names', each pushed down where the one above
// would touch it, the unit's, and the unit's bottom. Measured in the canvas's first face (the
// names) and the axes' (the unit); leaves the axes' face.
struct rangeeslegende {
  int entree, sortie, unite, pied;
};
rangeeslegende rangeesde(const etatsynth& e, cible& c, const cadrespectre& k, int q)
{
  const int ecart = ecarttextes(k.p);
  const int hentree = c.hauteurtexte(traduit("spectre", "Entree")), hsortie = c.hauteurtexte(traduit("spectre", "Sortie"));
  const int yentree = q + k.fois(10);
  const int ysortie = std::max(q + k.fois(30), e.spectreentree ? yentree + hentree + ecart : 0);
  policeaxes(c, k.p);
  const int yunite = std::max(q + k.fois(50), (e.spectresortie ? ysortie + hsortie : yentree + hentree) + ecart);
  return {yentree, ysortie, yunite, yunite + c.hauteurtexte(unite(e.unitespectre))};
}

// The legend's names and the unit under each other from the lines' top row, each pushed down
// where the one above would touch it; the whole column moved up as far as the picture's bottom
// would cut it (left of the axis, the values leave it free).
void placelegende(const etatsynth& e, cible& c, const cadrespectre& k, pagespectre& g)
{
  const int mx = margexde(k.p);
  const std::string entree = traduit("spectre", "Entree"), sortie = traduit("spectre", "Sortie");
  const auto [yentree, ysortie, yunite, pied] = rangeesde(e, c, k, k.q);
  const std::string u = unite(e.unitespectre);
  const int monte = std::clamp(pied - k.H, 0, yentree - (e.voirvaleurs ? k.q : 0));
  g.unite = place(c, g.place, mx, yunite - monte, u);
  c.nompolice(policenominitial);
  c.taillepolice(taille(k.p, k.p.taillepolice));
  g.ligneentree = k.q + k.fois(5) - monte;
  g.entree = e.spectreentree ? place(c, g.place, mx, yentree - monte, entree) : textepose{mx, yentree - monte, entree};
  g.lignesortie = ysortie - k.fois(3) - monte;
  g.sortie = e.spectresortie ? place(c, g.place, mx, ysortie - monte, sortie) : textepose{mx, ysortie - monte, sortie};
}

// The fundamental's frequency under the last rank but one, and in decibels the floor, said in
// the top right corner of the lines' frame (the legend's column is too narrow for it).
void placetextesbas(const etatsynth& e, cible& c, const cadrespectre& k, pagespectre& g)
{
  policeaxes(c, k.p);
  // Built by appending: GCC 12 at -O3 sees a false overlap (-Wrestrict) in "*" + std::string.
  const std::string f = avecdecimale(formate(e.frequence), k.nombres);
  std::string frequence;
  frequence.reserve(f.size() + 3);
  frequence.append("*").append(f).append("Hz");
  // The ranks' labels beside it keep a space from it, or are left out.
  const boite bf = g.place.dedans(boitede(c, {k.colonne(nbrangs - 1) - k.fois(10), k.rangee(k.base) + k.fois(5), frequence}));
  const int mot = ecartmots(c, k.p) - ecarttextes(k.p);
  g.place.prends({bf.x1 - mot, bf.y1, bf.x2 + mot, bf.y2});
  g.frequence = {bf.x1, bf.y1, frequence};
  if (e.unitespectre == echellespectre::decibels) {
    // At the top right of the lines' frame; above it, or lower, where the legend's column takes
    // that row.
    const std::string plancher = remplis(traduit("spectre", "plancher %1 dB"), {avecdecimale(formatenu(plancherdecibels), k.nombres)});
    const int l = c.largeurtexte(plancher), h = c.hauteurtexte(plancher), x = k.W - margexde(k.p) - l;
    for (const int y : {k.q, k.q - h - ecarttextes(k.p), k.q + h + ecarttextes(k.p), k.q + 2 * (h + ecarttextes(k.p))}) {
      const boite b = g.place.dedans({x, y, x + l, y + h});
      if (!g.plancher && g.place.libre(b)) {
        g.place.prends(b);
        g.plancher = textepose{b.x1, b.y1, plancher};
      }
    }
  }
}

// In decibels: from the floor to a whole step strictly above the largest line (M in percent),
// by 10 dB, or by 20 dB over more than 100 dB; the floor a labelled graduation (the axis labels
// every second one from the top), half a step under it for the frequencies' labels.
void echelledecibels(cadrespectre& k, double M)
{
  const double haut = decibels(M);
  k.base = plancherdecibels;
  k.pas = haut - plancherdecibels > 100 ? 20 : 10;
  k.haut = std::max(plancherdecibels + k.pas, (std::floor(haut / k.pas) + 1) * k.pas);
  if (std::lround((k.haut - plancherdecibels) / k.pas) % 2 == 0) {
    k.haut += k.pas;
  }
  k.bas = plancherdecibels - k.pas / 2;
}

void legendes(const etatsynth& e, cible& c, const cadrespectre& k, const pagespectre& g)
{
  const int mx = margexde(e.pargraph);
  auto legende = [&](int rangee, const textepose& t, couleur coul) {
    c.couleurcrayon(coul);
    c.deplace(mx, rangee);
    c.trace(mx + k.fois(20), rangee);
    c.couleurpolice(coul);
    c.ecrit(t.x, t.y, t.texte);
  };
  if (e.spectreentree) {
    legende(g.ligneentree, g.entree, e.coulspectreentree);
  }
  if (e.spectresortie) {
    legende(g.lignesortie, g.sortie, e.coulspectresortie);
  }
}

void textes(cible& c, const pagespectre& g)
{
  c.ecrit(g.frequence.x, g.frequence.y, g.frequence.texte);
  c.ecrit(g.unite.x, g.unite.y, g.unite.texte);
  if (g.plancher) {
    c.ecrit(g.plancher->x, g.plancher->y, g.plancher->texte);
  }
}

void raies(const etatsynth& e, cible& c, const cadrespectre& k, couleur coul, int decalage,
           const std::array<textepose, nbrangs + 1>* valeurs, int points, valeurraie (*valeur)(const etatsynth&, int))
{
  c.epaisseurcrayon(k.fois(3));
  c.couleurcrayon(coul);
  const bool db = e.unitespectre == echellespectre::decibels;
  for (int n = 0; n <= nbrangs; ++n) {
    const valeurraie v = valeur(e, n);
    if (!db || v.ligne >= plancherdecibels) {
      c.deplace(k.colonne(n) + k.fois(decalage), k.rangee(k.base));
      c.trace(k.colonne(n) + k.fois(decalage), k.rangee(db ? v.ligne : std::fabs(v.ligne)));
    }
    if (valeurs != nullptr) {
      c.couleurpolice(coul);
      c.taillepolice(points);
      const textepose& t = (*valeurs)[rg(n)];
      c.ecrit(t.x, t.y, t.texte);
    }
  }
}

// How the axes lie: over the lines' frame, the horizontal scale on the ranks' columns (with their
// break, where there is one), the vertical axis's labels clear of the output's mean line.
optionsaxes optionsde(const etatsynth& e, cible& c, const cadrespectre& k, placetextes* place,
                      std::vector<textepose>* differees)
{
  return {k.q, k.gauche, place, differees, [&k](double n) { return k.colonne(n); }, retraitetiquettes(e, c, k),
          k.nombres};
}

// The columns a spectrum's line of rank n paints, and its rows (none when it has no length).
std::optional<boite> traitraie(const etatsynth& e, const cadrespectre& k, int decalage, valeurraie v, int n)
{
  const bool db = e.unitespectre == echellespectre::decibels;
  if (db && v.ligne < plancherdecibels) {
    return std::nullopt;
  }
  const int x = k.colonne(n) + k.fois(decalage), w = k.fois(3);
  const int depart = k.rangee(k.base), fin = k.rangee(db ? v.ligne : std::fabs(v.ligne));
  if (depart == fin) {
    return std::nullopt;
  }
  // The first point painted, the last one not.
  return boite{x - (w - 1) / 2, std::min(depart, fin + 1), x + w / 2 + 1, std::max(depart + 1, fin)};
}

// The spectra shown: the offset of their lines from their rank's column, and their values.
std::vector<std::pair<int, valeurraie (*)(const etatsynth&, int)>> spectresmontres(const etatsynth& e)
{
  std::vector<std::pair<int, valeurraie (*)(const etatsynth&, int)>> r;
  if (e.spectreentree) {
    r.emplace_back(-1, entree);
  }
  if (e.spectresortie) {
    r.emplace_back(2, sortieraie);
  }
  return r;
}

// Where the ranks from 1 on start when one of their lines would come over a label of the vertical
// axis (in a narrow picture the labels right of the axis take the first ranks' room): right of
// every label, by the texts' gap; 0 where no line would.
int debutrangs(const etatsynth& e, cible& c, const cadrespectre& k, const pagespectre& g)
{
  placetextes copie = g.place;
  const etiquettesdesaxes l = etiquettesaxes(c, k.W, k.H, k.p, 1, k.pas, -1, nbrangs, k.bas, k.haut, 0, k.base,
                                             optionsde(e, c, k, &copie, nullptr));
  int droite = 0;
  std::vector<boite> boites;
  for (const textepose& t : l.y) {
    boites.push_back(boitede(c, t));
    droite = std::max(droite, boites.back().x2);
  }
  const int ecart = ecarttextes(k.p);
  bool dessus = false;
  int avance = k.W;
  for (const auto& [decalage, valeur] : spectresmontres(e)) {
    avance = std::min(avance, k.fois(decalage) - (k.fois(3) - 1) / 2);
    for (int n = 1; n <= nbrangs; ++n) {
      const std::optional<boite> t = traitraie(e, k, decalage, valeur(e, n), n);
      dessus = dessus || (t && std::any_of(boites.begin(), boites.end(), [&](const boite& b) { return touche(*t, b, ecart); }));
    }
  }
  const int debut = droite + ecart - avance;
  return dessus && debut < k.W - margexde(k.p) ? debut : 0;
}

// The vertical scale: in decibels, or from 0 to a whole step above the largest line.
void echellevaleurs(const etatsynth& e, cadrespectre& k)
{
  const double M = maximumspectre(e);
  if (e.unitespectre == echellespectre::decibels) {
    echelledecibels(k, M);
  } else {
    k.haut = e.unitespectre == echellespectre::pourcent ? M : M * e.ampmax / 100;
    echelle(k.pas, k.bas, k.haut, true);
  }
}

// The scale, then every text's place: the values, the legend, the frequency and the floor. Where
// the first ranks' lines would come over the vertical axis's labels, the ranks from 1 on start
// right of them, and the texts are placed again on those columns.
pagespectre miseenpage(const etatsynth& e, cible& c, cadrespectre& k)
{
  const int q = k.q;
  pagespectre g{placetextes(k.W, k.H, ecarttextes(k.p)), {}, {}, {}, {}, 0, 0, {}, {}};
  for (int essai = 0; essai < 3; ++essai) {
    g = pagespectre{placetextes(k.W, k.H, ecarttextes(k.p)), {}, {}, {}, {}, 0, 0, {}, {}};
    k.q = q;
    colonnelegende(e, c, k);
    // The values leave the legend's column room under them (moved up to the lines' top row).
    const rangeeslegende l = rangeesde(e, c, k, 0);
    placevaleurs(e, c, k, g, k.H - (l.pied - l.entree));
    c.nompolice(policenominitial);
    c.taillepolice(taille(k.p, k.p.taillepolice));
    placelegende(e, c, k, g);
    echellevaleurs(e, k);
    const int debut = debutrangs(e, c, k, g);
    if (debut <= k.debutrangs) {
      break;
    }
    k.debutrangs = debut;
  }
  placetextesbas(e, c, k, g);
  // The lines' room taken: a label of the axes that would still come under one (the mean's, or one
  // the picture's edge moved onto the lines) is moved aside or left out.
  for (const auto& [decalage, valeur] : spectresmontres(e)) {
    for (int n = 0; n <= nbrangs; ++n) {
      if (const std::optional<boite> t = traitraie(e, k, decalage, valeur(e, n), n)) {
        g.place.prends(*t);
      }
    }
  }
  c.nompolice(policenominitial);
  c.taillepolice(taille(k.p, k.p.taillepolice));
  return g;
}

} // namespace

double maximumspectre(const etatsynth& e)
{
  const double M = e.spectreentree || e.spectresortie ? plusgranderaie(e) : e.maxspectre;
  return M == 0 ? 1 : M;
}

void retientmaxspectre(etatsynth& e, int W, int H)
{
  if (dessinable(W, H) && (e.spectreentree || e.spectresortie)) {
    e.maxspectre = maximumspectre(e);
  }
}

void tracespectre(const etatsynth& e, cible& c, int W, int H, support s)
{
  tracespectreen(e, c, W, H, s, conventionnombres::portable());
}

dessin dessinspectre(const conventionnombres& n)
{
  return [&n](const etatsynth& e, cible& c, int W, int H, support s) { tracespectreen(e, c, W, H, s, n); };
}

void tracespectreen(const etatsynth& e, cible& c, int W, int H, support s, const conventionnombres& n)
{
  const reglagesgraphe& p = e.pargraph;
  cadrespectre k{s == support::fenetre ? taille(p, hautfenetre) : margeyde(p), 0, 0, 0, W, H, p};
  k.nombres = n;
  fond(e, c, W, H, s);
  c.taillepolice(taille(p, p.taillepolice));
  crayonproportionne(c, p);
  pagespectre g = miseenpage(e, c, k);
  legendes(e, c, k, g);
  // Projected, the labels over the lines: a thick line would hide a label's sign.
  const bool dessus = p.facteur > 1.0;
  std::vector<textepose> differees;
  const optionsaxes o = optionsde(e, c, k, &g.place, dessus ? &differees : nullptr);
  if (e.unitespectre == echellespectre::decibels) {
    // The horizontal axis on the floor, where the lines rise from.
    traceaxesen(c, W, H, p, 1, k.pas, -1, nbrangs, k.bas, k.haut, 0, k.base, o);
  } else {
    // The vertical scale covers the rows the lines use, so each line reads true on the axis.
    traceaxes(c, W, H, p, 1, k.pas, -1, nbrangs, k.bas, k.haut, o);
  }
  textes(c, g);
  const int points = g.valeurs ? g.valeurs->points : 0;
  if (e.spectreentree) {
    raies(e, c, k, e.coulspectreentree, -1, g.valeurs ? &g.valeurs->entree : nullptr, points, entree);
  }
  if (e.spectresortie) {
    raies(e, c, k, e.coulspectresortie, 2, g.valeurs ? &g.valeurs->sortie : nullptr, points, sortieraie);
  }
  if (dessus) {
    ecritetiquettes(c, p, differees);
  }
}

} // namespace harmonie
