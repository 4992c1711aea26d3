#include "drawings/impression.h"

#include <algorithm>

#include "graph/axes.h"
#include "graph/langue.h"

namespace harmonie {

void enpalettepapier(affichage& a)
{
  a.pargraph.coulaxes = papier::axes;
  a.coulsynth = papier::synthese;
  a.coulsignal = papier::signalideal;
  a.coulsortie = papier::sortie;
  a.coulspectreentree = papier::spectreentree;
  a.coulspectresortie = papier::spectresortie;
  a.coulharmo = papier::harmoniques;
}

std::vector<courbenommee> courbestemps(const etatsynth& e)
{
  std::vector<courbenommee> r;
  if (e.voirtransitoire) {
    r.push_back({traduit("impression", "Signal"), e.coulsynth, stylecrayon::plein});
    if (e.filtre != typefiltre::sans) {
      r.push_back({traduit("impression", "Sortie"), e.coulsortie, stylecrayon::plein});
      r.push_back({traduit("impression", "Sortie permanente"), e.coulsortie, stylecrayon::pointille});
    }
    return r;
  }
  if (e.voirsignal && e.forme != formesignal::libre) {
    r.push_back({traduit("impression", "Signal idéal"), e.coulsignal,
                 e.pourimpression ? stylecrayon::pointille : stylecrayon::plein});
  }
  for (int k = 1; k <= nbrangs; ++k) {
    if (e.voirharmo[rg(k)]) {
      r.push_back({remplis(traduit("impression", "Harmonique %1"), {std::to_string(k)}), e.coulharmo[rg(k)],
                   stylecrayon::plein});
    }
  }
  r.push_back({traduit("impression", "Signal"), e.coulsynth, stylecrayon::plein});
  if (e.voirsortie) {
    r.push_back({traduit("impression", "Sortie"), e.coulsortie, stylecrayon::plein});
  }
  return r;
}

void legendetemps(const etatsynth& e, cible& c, int W)
{
  const reglagesgraphe& p = e.pargraph;
  const std::vector<courbenommee> courbes = courbestemps(e);
  const int trait = taille(p, 20), espace = taille(p, 4);
  const int pas = c.hauteurtexte("Signal");
  int largeur = 0;
  for (const courbenommee& x : courbes) {
    largeur = std::max(largeur, c.largeurtexte(x.nom));
  }
  const int droite = W - margexde(p), haut = margeyde(p);
  const int gauche = droite - largeur - trait - 3 * espace;
  c.couleurbrosse(papier::fond);
  c.remplit(gauche, haut, droite, haut + pas * static_cast<int>(courbes.size()) + 2 * espace);
  int y = haut + espace;
  for (const courbenommee& x : courbes) {
    c.couleurcrayon(x.coul);
    c.traitcrayon(x.trait);
    ligne(c, {gauche + espace, y + pas / 2, gauche + espace + trait, y + pas / 2});
    c.couleurpolice(x.coul);
    c.ecrit(gauche + 2 * espace + trait, y, x.nom);
    y += pas;
  }
  c.traitcrayon(stylecrayon::plein);
}

} // namespace harmonie
