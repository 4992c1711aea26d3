#include "windows/pavage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <numeric>
#include <tuple>

namespace harmonie {

namespace {

using rectangles = std::vector<rectangle>;

std::int64_t aire(const rectangle& r)
{
  return r.largeur <= 0 || r.hauteur <= 0 ? 0 : std::int64_t{r.largeur} * r.hauteur;
}

bool contient(const rectangle& a, const rectangle& b)
{
  return a.x <= b.x && a.y <= b.y && b.droite() <= a.droite() && b.bas() <= a.bas();
}

// A window's frame sizes, smallest and wished, cut to the zone.
struct besoin {
  taille minimum, voulue;
  bool fixe() const { return minimum == voulue; }
};

besoin besoinde(const fenetreapaver& f, const rectangle& zone)
{
  const int l = f.cadre.gauche + f.cadre.droite;
  const int h = f.cadre.haut + f.cadre.bas;
  const int minl = std::min(f.minimum.largeur + l, zone.largeur);
  const int minh = std::min(f.minimum.hauteur + h, zone.hauteur);
  return {{minl, minh},
          {std::clamp(f.voulue.largeur + l, minl, zone.largeur), std::clamp(f.voulue.hauteur + h, minh, zone.hauteur)}};
}

// The free room, as every largest free rectangle (they may overlap): taking `pris` out of each
// one it meets leaves up to four strips around it; a strip inside another one goes.
void retire(rectangles& libres, const rectangle& pris)
{
  rectangles restes;
  for (const rectangle& l : libres) {
    if (recouvrement(l, pris) == 0) {
      restes.push_back(l);
      continue;
    }
    if (pris.x > l.x) {
      restes.push_back({l.x, l.y, pris.x - l.x, l.hauteur});
    }
    if (pris.droite() < l.droite()) {
      restes.push_back({pris.droite(), l.y, l.droite() - pris.droite(), l.hauteur});
    }
    if (pris.y > l.y) {
      restes.push_back({l.x, l.y, l.largeur, pris.y - l.y});
    }
    if (pris.bas() < l.bas()) {
      restes.push_back({l.x, pris.bas(), l.largeur, l.bas() - pris.bas()});
    }
  }
  libres.clear();
  for (std::size_t i = 0; i < restes.size(); ++i) {
    bool inclus = false;
    for (std::size_t j = 0; j < restes.size() && !inclus; ++j) {
      inclus = j != i && contient(restes[j], restes[i]) && (j < i || !contient(restes[i], restes[j]));
    }
    if (!inclus) {
      libres.push_back(restes[i]);
    }
  }
}

// The top-left corner of the free rectangle that fits the window tightest (the smaller of the
// room left across and down), at its minimum size when `petite`, else as large as the rectangle
// lets it up to its wished size; nothing when no free rectangle holds its minimum size.
bool danslibre(const rectangles& libres, const besoin& b, bool petite, rectangle& cadre)
{
  bool trouve = false;
  int reste = 0;
  for (const rectangle& l : libres) {
    if (l.largeur < b.minimum.largeur || l.hauteur < b.minimum.hauteur) {
      continue;
    }
    const taille t = petite ? b.minimum
                                : taille{std::min(b.voulue.largeur, l.largeur), std::min(b.voulue.hauteur, l.hauteur)};
    const int r = std::min(l.largeur - t.largeur, l.hauteur - t.hauteur);
    if (!trouve || r < reste) {
      cadre = {l.x, l.y, t.largeur, t.hauteur};
      reste = r;
      trouve = true;
    }
  }
  return trouve;
}

// A frame of size `t` inside the zone covering as little of the frames already placed as can be
// (the places tried: the zone's corners and flush against every side of every frame).
rectangle moinsrecouvrant(const rectangle& zone, taille t, const rectangles& poses)
{
  std::vector<int> xs{zone.x, zone.droite() - t.largeur};
  std::vector<int> ys{zone.y, zone.bas() - t.hauteur};
  for (const rectangle& p : poses) {
    xs.insert(xs.end(), {p.x - t.largeur, p.droite()});
    ys.insert(ys.end(), {p.y - t.hauteur, p.bas()});
  }
  rectangle meilleur;
  std::int64_t moindre = -1;
  for (const int x : xs) {
    for (const int y : ys) {
      const rectangle r{std::clamp(x, zone.x, zone.droite() - t.largeur), std::clamp(y, zone.y, zone.bas() - t.hauteur),
                        t.largeur, t.hauteur};
      std::int64_t c = 0;
      for (const rectangle& p : poses) {
        c += recouvrement(r, p);
      }
      if (moindre < 0 || c < moindre) {
        meilleur = r;
        moindre = c;
      }
    }
  }
  return meilleur;
}

// One axis of the zone: across (x, widths) or down (y, heights).
struct axe {
  bool travers;
  int debut(const rectangle& r) const { return travers ? r.x : r.y; }
  int longueur(const rectangle& r) const { return travers ? r.largeur : r.hauteur; }
  int fin(const rectangle& r) const { return debut(r) + longueur(r); }
  int longueur(const taille& t) const { return travers ? t.largeur : t.hauteur; }
  // The length of the other side: what one more pixel along this axis gains.
  int epaisseur(const rectangle& r) const { return travers ? r.hauteur : r.largeur; }
  // Whether the two share rows (columns, down): then one stands before the other on this axis.
  bool enface(const rectangle& a, const rectangle& b) const
  {
    return travers ? a.y < b.bas() && b.y < a.bas() : a.x < b.droite() && b.x < a.droite();
  }
  void pose(rectangle& r, int d, int l) const { (travers ? r.x : r.y) = d, (travers ? r.largeur : r.hauteur) = l; }
};

bool serecouvrent(const rectangles& cadres)
{
  for (std::size_t i = 0; i < cadres.size(); ++i) {
    for (std::size_t j = i + 1; j < cadres.size(); ++j) {
      if (recouvrement(cadres[i], cadres[j]) > 0) {
        return true;
      }
    }
  }
  return false;
}

// The frames in the order they stand along the axis.
std::vector<std::size_t> dansordre(const rectangles& cadres, const axe& a)
{
  std::vector<std::size_t> ordre(cadres.size());
  std::iota(ordre.begin(), ordre.end(), std::size_t{0});
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](std::size_t i, std::size_t j) { return a.debut(cadres[i]) < a.debut(cadres[j]); });
  return ordre;
}

// Along the axis, the room each frame needs before it (from the zone's start) and after it (to
// the zone's end): the longest row of frames facing one another on either side.
void besoinsautour(const rectangles& cadres, const axe& a, const std::vector<std::size_t>& ordre,
                   std::vector<int>& avant, std::vector<int>& apres)
{
  avant.assign(cadres.size(), 0);
  apres.assign(cadres.size(), 0);
  for (std::size_t k = 0; k < ordre.size(); ++k) {
    for (std::size_t m = k + 1; m < ordre.size(); ++m) {
      const std::size_t i = ordre[k], j = ordre[m];
      if (a.enface(cadres[i], cadres[j])) {
        avant[j] = std::max(avant[j], avant[i] + a.longueur(cadres[i]));
      }
    }
  }
  for (std::size_t k = ordre.size(); k-- > 0;) {
    for (std::size_t m = k + 1; m < ordre.size(); ++m) {
      const std::size_t i = ordre[k], j = ordre[m];
      if (a.enface(cadres[i], cadres[j])) {
        apres[i] = std::max(apres[i], apres[j] + a.longueur(cadres[j]));
      }
    }
  }
}

// Along the axis, every frame grown toward its wished length into the room its row of neighbours
// leaves, pushing them aside if need be: first the frames that gain the most of their wished
// area by a pixel; then each put back as near its place as the row lets it. The frames must not
// cover one another, and still do not.
void etire(rectangles& cadres, const std::vector<besoin>& besoins, const rectangle& zone, const axe& a)
{
  const std::vector<std::size_t> ordre = dansordre(cadres, a);
  // Whether a pixel more along the axis gains frame i more of its wished area than frame j:
  // epaisseur(i) / voulue(i) > epaisseur(j) / voulue(j), without a division.
  const auto plusgagnant = [&](std::size_t i, std::size_t j) {
    const auto voulue = [&](std::size_t k) {
      return std::int64_t{besoins[k].voulue.largeur} * besoins[k].voulue.hauteur;
    };
    return std::int64_t{a.epaisseur(cadres[i])} * voulue(j) > std::int64_t{a.epaisseur(cadres[j])} * voulue(i);
  };
  std::vector<std::size_t> gain = ordre;
  std::stable_sort(gain.begin(), gain.end(), plusgagnant);
  std::vector<int> avant, apres;
  // Frames that gain alike share the room: each takes its part of it in turn, again while some
  // grows.
  for (bool pousse = true; pousse;) {
    pousse = false;
    for (std::size_t k = 0; k < gain.size(); ++k) {
      const std::size_t i = gain[k];
      std::size_t pareils = 1;
      while (k + pareils < gain.size() && !plusgagnant(gain[k], gain[k + pareils])) {
        ++pareils;
      }
      besoinsautour(cadres, a, ordre, avant, apres);
      const int libre = a.longueur(zone) - avant[i] - a.longueur(cadres[i]) - apres[i];
      const int part = (libre + static_cast<int>(pareils) - 1) / static_cast<int>(pareils);
      const int plus = std::min(part, a.longueur(besoins[i].voulue) - a.longueur(cadres[i]));
      if (plus > 0) {
        a.pose(cadres[i], a.debut(cadres[i]), a.longueur(cadres[i]) + plus);
        pousse = true;
      }
    }
  }
  besoinsautour(cadres, a, ordre, avant, apres);
  std::vector<int> fins(cadres.size(), a.debut(zone));
  for (std::size_t k = 0; k < ordre.size(); ++k) {
    const std::size_t i = ordre[k];
    int d = std::max(a.debut(cadres[i]), a.debut(zone));
    for (std::size_t m = 0; m < k; ++m) {
      if (a.enface(cadres[ordre[m]], cadres[i])) {
        d = std::max(d, fins[ordre[m]]);
      }
    }
    d = std::min(d, a.fin(zone) - a.longueur(cadres[i]) - apres[i]);
    a.pose(cadres[i], d, a.longueur(cadres[i]));
    fins[i] = d + a.longueur(cadres[i]);
  }
}

// Every frame grown toward its wished size into the room the others leave, across then down.
void agrandit(rectangles& cadres, const std::vector<besoin>& besoins, const rectangle& zone)
{
  if (serecouvrent(cadres)) {
    return; // no room to share
  }
  etire(cadres, besoins, zone, axe{true});
  etire(cadres, besoins, zone, axe{false});
}

// The rectangle seen in a mirror across the zone: left for right when `miroir` has bit 1, top for
// bottom when it has bit 2.
rectangle retourne(rectangle r, const rectangle& zone, int miroir)
{
  if ((miroir & 1) != 0) {
    r.x = zone.x + zone.droite() - r.droite();
  }
  if ((miroir & 2) != 0) {
    r.y = zone.y + zone.bas() - r.bas();
  }
  return r;
}

// One layout: the windows placed in `ordre`, each in the free rectangle that fits it tightest
// (the resizable ones, the first `fixes` being fixed, at their minimum size where `petites` has
// their bit), else where it covers the least; then grown into the room left.
rectangles essai(const rectangle& zone, const std::vector<besoin>& besoins, const std::vector<std::size_t>& ordre,
                 std::size_t fixes, unsigned petites)
{
  rectangles cadres(besoins.size());
  rectangles poses;
  rectangles libres{zone};
  for (std::size_t k = 0; k < ordre.size(); ++k) {
    const besoin& b = besoins[ordre[k]];
    const bool petite = k >= fixes && ((petites >> (k - fixes)) & 1u) != 0;
    rectangle c;
    if (!danslibre(libres, b, petite, c)) {
      c = moinsrecouvrant(zone, b.minimum, poses);
    }
    retire(libres, c);
    poses.push_back(c);
    cadres[ordre[k]] = c;
  }
  agrandit(cadres, besoins, zone);
  return cadres;
}

// What a layout costs: the area covered twice first; then the share of its wished area each
// window loses, times its weight, added up, and among layouts that lose alike (sums that differ
// by rounding alone), the one that shares the losses the most evenly (the least sum of their
// squares); last, how far the frames moved or
// changed size.
struct prix {
  std::int64_t recouvre = 0;
  double perdu = 0, carres = 0;
  std::int64_t deplace = 0;
  bool operator<(const prix& o) const
  {
    constexpr double arrondi = 1e-9;
    if (recouvre != o.recouvre) {
      return recouvre < o.recouvre;
    }
    if (std::abs(perdu - o.perdu) > arrondi) {
      return perdu < o.perdu;
    }
    if (std::abs(carres - o.carres) > arrondi) {
      return carres < o.carres;
    }
    return deplace < o.deplace;
  }
};

prix prixde(const rectangles& cadres, const std::vector<besoin>& besoins, const std::vector<fenetreapaver>& fenetres)
{
  prix p;
  for (std::size_t i = 0; i < cadres.size(); ++i) {
    const rectangle& r = cadres[i];
    for (std::size_t j = i + 1; j < cadres.size(); ++j) {
      p.recouvre += recouvrement(r, cadres[j]);
    }
    const std::int64_t voulue = std::int64_t{besoins[i].voulue.largeur} * besoins[i].voulue.hauteur;
    const double perte =
        voulue > 0 ? static_cast<double>(voulue - aire(r)) / static_cast<double>(voulue) * fenetres[i].poids : 0;
    p.perdu += perte;
    p.carres += perte * perte;
    const rectangle& a = fenetres[i].actuel;
    if (aire(a) > 0) {
      p.deplace += std::abs(r.x - a.x) + std::abs(r.y - a.y) + std::abs(r.largeur - a.largeur) +
                   std::abs(r.hauteur - a.hauteur);
    }
  }
  return p;
}

// The sets of resizable windows tried at their minimum size: every one of them, or with many
// windows, none and all.
std::vector<unsigned> choixpetites(std::size_t redimensionnables, bool tous)
{
  if (!tous) {
    return {0u, (1u << std::min<std::size_t>(redimensionnables, 31)) - 1u};
  }
  std::vector<unsigned> choix(std::size_t{1} << redimensionnables);
  std::iota(choix.begin(), choix.end(), 0u);
  return choix;
}

} // namespace

fenetreapaver projetee(fenetreapaver f, const rectangle& zone, int poids)
{
  f.voulue = {std::max(f.minimum.largeur, zone.largeur - f.cadre.gauche - f.cadre.droite),
              std::max(f.minimum.hauteur, zone.hauteur - f.cadre.haut - f.cadre.bas)};
  f.poids = poids;
  return f;
}

std::int64_t recouvrement(const rectangle& a, const rectangle& b)
{
  const int l = std::min(a.droite(), b.droite()) - std::max(a.x, b.x);
  const int h = std::min(a.bas(), b.bas()) - std::max(a.y, b.y);
  return l <= 0 || h <= 0 ? 0 : std::int64_t{l} * h;
}

std::vector<rectangle> pave(const rectangle& zone, const std::vector<fenetreapaver>& fenetres)
{
  std::vector<besoin> besoins;
  std::vector<std::size_t> fixes, redimensionnables;
  for (std::size_t i = 0; i < fenetres.size(); ++i) {
    besoins.push_back(besoinde(fenetres[i], zone));
    (besoins.back().fixe() ? fixes : redimensionnables).push_back(i);
  }
  const auto plusgrande = [&besoins](std::size_t a, std::size_t b) {
    return std::int64_t{besoins[a].voulue.largeur} * besoins[a].voulue.hauteur >
           std::int64_t{besoins[b].voulue.largeur} * besoins[b].voulue.hauteur;
  };
  // The fixed windows first, the largest first, in the zone's four corners in turn; then the
  // others in every order, each at its minimum size or as large as it fits.
  std::stable_sort(fixes.begin(), fixes.end(), plusgrande);
  const bool tous = redimensionnables.size() <= 5;
  if (!tous) {
    std::stable_sort(redimensionnables.begin(), redimensionnables.end(), plusgrande);
  }
  const std::vector<unsigned> petites = choixpetites(redimensionnables.size(), tous);
  rectangles meilleur;
  prix moindre;
  do {
    std::vector<std::size_t> ordre = fixes;
    ordre.insert(ordre.end(), redimensionnables.begin(), redimensionnables.end());
    for (const unsigned p : petites) {
      const rectangles essaye = essai(zone, besoins, ordre, fixes.size(), p);
      for (int miroir = 0; miroir < 4; ++miroir) {
        rectangles cadres;
        for (const rectangle& r : essaye) {
          cadres.push_back(retourne(r, zone, miroir));
        }
        const prix c = prixde(cadres, besoins, fenetres);
        if (meilleur.empty() || c < moindre) {
          meilleur = std::move(cadres);
          moindre = c;
        }
      }
    }
  } while (tous && std::next_permutation(redimensionnables.begin(), redimensionnables.end()));
  return meilleur;
}

rectangle dedans(const rectangle& zone, rectangle r)
{
  r.x = std::max(zone.x, std::min(r.x, zone.droite() - r.largeur));
  r.y = std::max(zone.y, std::min(r.y, zone.bas() - r.hauteur));
  return r;
}

bool placelibre(const rectangle& zone, const fenetreapaver& f, const std::vector<rectangle>& evite,
                int voulux, int vouluy, rectangle& cadre)
{
  rectangles libres{zone};
  for (const rectangle& e : evite) {
    retire(libres, e);
  }
  const besoin b = besoinde(f, zone);
  // The best so far: whether it is nearly the wished size, its area, how far from the wished place.
  bool trouve = false, presquemeilleur = false;
  std::int64_t plusgrande = 0, distance = 0;
  for (const rectangle& l : libres) {
    if (l.largeur < b.minimum.largeur || l.hauteur < b.minimum.hauteur) {
      continue;
    }
    const rectangle r = dedans(l, {voulux, vouluy, std::min(b.voulue.largeur, l.largeur), std::min(b.voulue.hauteur, l.hauteur)});
    const std::int64_t dx = r.x - voulux, dy = r.y - vouluy, d = dx * dx + dy * dy;
    const bool presque = r.largeur * 10 >= b.voulue.largeur * 9 && r.hauteur * 10 >= b.voulue.hauteur * 9;
    const bool mieux = presque != presquemeilleur ? presque
                       : presque                  ? d < distance
                                                  : aire(r) > plusgrande || (aire(r) == plusgrande && d < distance);
    if (!trouve || mieux) {
      cadre = r;
      plusgrande = aire(r);
      distance = d;
      presquemeilleur = presque;
      trouve = true;
    }
  }
  return trouve;
}

} // namespace harmonie
