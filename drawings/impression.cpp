#include "drawings/impression.h"

#include <algorithm>

#include "graph/axes.h"
#include "graph/langue.h"
#include "physics/typesfiltres.h"

namespace harmonie {

void enpalettepapier(affichage& a)
{
  a.pargraph.coulaxes = papier::axes;
  a.coulsynth = papier::synthese;
  a.coulsignal = papier::signalideal;
  a.coulsortie = papier::sortie;
  a.coulspectreentree = papier::spectreentree;
  a.coulspectresortie = papier::spectresortie;
  for (int k = 1; k <= nbrangs; ++k) {
    a.coulharmo[rg(k)] = papier::harmoniques[rg(k)].coul;
  }
}

stylecrayon traitharmonique(int k, bool papier) { return papier ? papier::harmoniques[rg(k)].trait : stylecrayon::plein; }

std::vector<courbenommee> courbestemps(const etatsynth& e, bool papier)
{
  std::vector<courbenommee> r;
  if (e.voirtransitoire) {
    r.push_back({traduit("impression", "Entrée"), e.coulsynth, stylecrayon::plein});
    if (filtrant(e.filtre)) {
      r.push_back({traduit("impression", "Sortie"), e.coulsortie, stylecrayon::plein});
      r.push_back({traduit("impression", "Sortie permanente"), e.coulsortie, stylecrayon::pointille});
    }
    return r;
  }
  if (e.voirsignal && e.forme != formesignal::libre) {
    r.push_back({traduit("impression", "Signal idéal"), e.coulsignal, papier ? stylecrayon::pointille : stylecrayon::plein});
  }
  for (int k = 1; k <= nbrangs; ++k) {
    if (e.voirharmo[rg(k)]) {
      r.push_back({remplis(traduit("impression", "Harmonique %1"), {std::to_string(k)}), e.coulharmo[rg(k)],
                   traitharmonique(k, papier)});
    }
  }
  r.push_back({traduit("impression", "Signal"), e.coulsynth, stylecrayon::plein});
  if (e.voirsortie) {
    r.push_back({traduit("impression", "Sortie"), e.coulsortie, stylecrayon::plein});
  }
  return r;
}

namespace {

// The legend's sizes: its lines long enough to show a whole pattern and more.
struct mesureslegende {
  int trait, espace, pas;
};
mesureslegende mesuresde(const std::vector<courbenommee>& courbes, cible& c, const reglagesgraphe& p)
{
  const bool motifs = std::any_of(courbes.begin(), courbes.end(), [](const courbenommee& x) {
    return x.trait != stylecrayon::plein && x.trait != stylecrayon::pointille;
  });
  return {taille(p, motifs ? 30 : 20), taille(p, 4), c.hauteurtexte("Signal")};
}

} // namespace

std::optional<boite> boitelegende(const std::vector<courbenommee>& courbes, cible& c, const reglagesgraphe& p, int W,
                                  int H, const placetextes& place)
{
  const mesureslegende m = mesuresde(courbes, c, p);
  int largeur = 0;
  for (const courbenommee& x : courbes) {
    largeur = std::max(largeur, c.largeurtexte(x.nom));
  }
  const int droite = W - margexde(p);
  const int gauche = droite - largeur - m.trait - 3 * m.espace;
  const int hauteur = m.pas * static_cast<int>(courbes.size()) + 2 * m.espace;
  const int largeurboite = droite - gauche, haut = margeyde(p), bas = H - margeyde(p) - hauteur;
  const int coins[][2] = {{gauche, haut}, {gauche, bas}, {margexde(p), haut}, {margexde(p), bas}};
  for (const auto& [x, y] : coins) {
    const boite b = place.dedans({x, y, x + largeurboite, y + hauteur});
    if (place.isolee(b)) {
      return b;
    }
  }
  return std::nullopt;
}

boite coinlegende(const std::vector<courbenommee>& courbes, cible& c, const reglagesgraphe& p, int W)
{
  const placetextes partout(W, 1000000, 0);
  return *boitelegende(courbes, c, p, W, 1000000, partout);
}

void legendetemps(const std::vector<courbenommee>& courbes, cible& c, const reglagesgraphe& p, const boite& b,
                  couleur fond)
{
  const mesureslegende m = mesuresde(courbes, c, p);
  c.couleurbrosse(fond);
  c.remplit(b.x1, b.y1, b.x2, b.y2);
  int y = b.y1 + m.espace;
  for (const courbenommee& x : courbes) {
    c.couleurcrayon(x.coul);
    c.traitcrayon(x.trait);
    ligne(c, {b.x1 + m.espace, y + m.pas / 2, b.x1 + m.espace + m.trait, y + m.pas / 2});
    c.couleurpolice(x.coul);
    c.ecrit(b.x1 + 2 * m.espace + m.trait, y, x.nom);
    y += m.pas;
  }
  c.traitcrayon(stylecrayon::plein);
}

} // namespace harmonie
