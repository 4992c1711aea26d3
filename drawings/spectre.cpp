#include "drawings/spectre.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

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

// The frame of the lines: the top row of their scale, the scale, and the value the lines rise
// from (0, or the decibels' floor).
struct cadrespectre {
  int q;
  double pas, bas, haut;
  int W, H;
  const reglagesgraphe& p;
  double base = 0;
  int colonne(int n) const { return projection::lineaire(margexde(p), W - margexde(p), -1, nbrangs).pixel(n); }
  int rangee(double v) const { return projection::lineaire(q, H - margeyde(p), haut, bas).pixel(v); }
  int fois(int v) const { return taille(p, v); }
};

void legendes(const etatsynth& e, cible& c, const cadrespectre& k)
{
  const int mx = margexde(e.pargraph);
  auto legende = [&](int dy, int dytexte, couleur coul, const std::string& texte) {
    c.couleurcrayon(coul);
    c.deplace(mx, k.q + k.fois(dy));
    c.trace(mx + k.fois(20), k.q + k.fois(dy));
    c.couleurpolice(coul);
    c.ecrit(mx, k.q + k.fois(dytexte), texte);
  };
  if (e.spectreentree) {
    legende(5, 10, e.coulspectreentree, traduit("spectre", "Entree"));
  }
  if (e.spectresortie) {
    legende(27, 30, e.coulspectresortie, traduit("spectre", "Sortie"));
  }
}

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

// The fundamental's frequency under the last rank but one, and the unit of the lines.
void textes(const etatsynth& e, cible& c, const cadrespectre& k)
{
  // Built by appending: GCC 12 at -O3 sees a false overlap (-Wrestrict) in "*" + std::string.
  const std::string f = formate(e.frequence);
  std::string frequence;
  frequence.reserve(f.size() + 3);
  frequence.append("*").append(f).append("Hz");
  c.ecrit(k.colonne(nbrangs - 1) - k.fois(10), k.rangee(k.base) + k.fois(5), frequence);
  c.ecrit(margexde(e.pargraph), k.q + k.fois(50), unite(e.unitespectre));
  if (e.unitespectre == echellespectre::decibels) {
    // In the top right corner of the lines' frame, under the rows of values when they are shown:
    // the legend's column is too narrow for it.
    const std::string plancher = remplis(traduit("spectre", "plancher %1 dB"), {formatenu(plancherdecibels)});
    const int haut = e.voirvaleurs ? std::max(k.q, k.fois(26)) : k.q;
    c.ecrit(k.W - margexde(e.pargraph) - c.largeurtexte(plancher), haut, plancher);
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

// A line's value as written above it: in decibels with one decimal, nothing under the floor.
std::string textevaleur(const etatsynth& e, double v)
{
  if (e.unitespectre != echellespectre::decibels) {
    return formate(v);
  }
  return v >= plancherdecibels ? imprime(v, std::chars_format::fixed, 1) : std::string();
}

void raies(const etatsynth& e, cible& c, const cadrespectre& k, couleur coul, int decalage, int ligne,
           valeurraie (*valeur)(const etatsynth&, int))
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
    if (e.voirvaleurs) {
      c.couleurpolice(coul);
      c.taillepolice(k.fois(8));
      c.ecrit(k.colonne(n), k.fois(ligne), textevaleur(e, v.ecrite));
    }
  }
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
  const reglagesgraphe& p = e.pargraph;
  cadrespectre k{s == support::fenetre ? taille(p, hautfenetre) : margeyde(p), 0, 0, 0, W, H, p};
  fond(e, c, W, H, s);
  c.taillepolice(taille(p, p.taillepolice));
  crayonproportionne(c, p);
  legendes(e, c, k);
  const double M = maximumspectre(e);
  if (e.unitespectre == echellespectre::decibels) {
    echelledecibels(k, M);
    // The horizontal axis on the floor, where the lines rise from.
    traceaxesen(c, W, H, e.pargraph, 1, k.pas, -1, nbrangs, k.bas, k.haut, k.q, 0, k.base);
  } else {
    k.haut = e.unitespectre == echellespectre::pourcent ? M : M * e.ampmax / 100;
    echelle(k.pas, k.bas, k.haut, true);
    // The vertical scale covers the rows the lines use, so each line reads true on the axis.
    traceaxes(c, W, H, e.pargraph, 1, k.pas, -1, nbrangs, k.bas, k.haut, k.q);
  }
  textes(e, c, k);
  if (e.spectreentree) {
    raies(e, c, k, e.coulspectreentree, -1, 0, entree);
  }
  if (e.spectresortie) {
    raies(e, c, k, e.coulspectresortie, 2, 12, sortieraie);
  }
}

} // namespace harmonie
