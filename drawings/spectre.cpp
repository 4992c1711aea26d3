#include "drawings/spectre.h"

#include <cmath>
#include <cstdlib>

#include "graph/axes.h"
#include "graph/echelle.h"
#include "graph/nombrestexte.h"

namespace harmonie {

namespace {

// Top row of the lines' vertical scale, and of the legend's layout, on the window; the copy
// uses the frame's top row.
constexpr int hautfenetre = 28;

struct valeurraie {
  double ligne; // the line is drawn up to its absolute value
  double ecrite;
};

valeurraie entree(const etatsynth& e, int n)
{
  const auto i = static_cast<std::size_t>(n);
  const double P = e.P;
  switch (e.typespectre) {
  case 'A':
    if (n == 0) {
      return {e.valmoy, std::fabs(e.valmoy)};
    }
    return {e.amp[i] * e.ampref / 100, e.amp[i] * e.ampref / 100};
  case 'R':
    if (n == 0) {
      return {e.valmoy, std::fabs(e.valmoy)};
    }
    return {e.amp[i] * e.ampref / 100 / std::sqrt(2.0), e.amp[i] * e.ampref / 100 / std::sqrt(2.0)};
  default:
    return n == 0 ? valeurraie{P, P} : valeurraie{e.amp[i], e.amp[i]};
  }
}

valeurraie sortieraie(const etatsynth& e, int n)
{
  const double v = e.ampfiltre[static_cast<std::size_t>(n)];
  switch (e.typespectre) {
  case 'A':
    return {v * e.ampref / 100, v * e.ampref / 100};
  case 'R': {
    const double a = n == 0 ? v * e.ampref / 100 : v * e.ampref / 100 / std::sqrt(2.0);
    return {a, a};
  }
  default:
    return {v, v};
  }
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
  if (e.spectreentree) {
    M = std::fabs(static_cast<double>(e.P));
  }
  if (e.spectresortie) {
    if (e.spectreentree) {
      candidat(std::fabs(e.valmoysortie()));
    } else {
      M = std::fabs(e.valmoysortie());
    }
  }
  if (e.spectreentree) {
    for (std::size_t n = 1; n <= 12; ++n) {
      candidat(e.amp[n]);
    }
  }
  if (e.spectresortie) {
    for (std::size_t n = 1; n <= 12; ++n) {
      candidat(e.ampfiltre[n]);
    }
  }
  return M;
}

bool dessinable(int W, int H) { return W > 0 && H > 0; }

void dessine(const etatsynth& e, cible& c, int W, int H, bool fenetre)
{
  const int q = fenetre ? hautfenetre : margey;
  if (fenetre && e.fondnoir) {
    c.couleurbrosse(clBlack);
    c.remplit(0, 0, W, H);
  }
  c.taillepolice(e.pargraph.taillepolice);

  auto legende = [&](int dy, int dytexte, couleur coul, const char* texte) {
    c.couleurcrayon(coul);
    c.deplace(margex, q + dy);
    c.trace(margex + 20, q + dy);
    c.couleurpolice(coul);
    c.ecrit(margex, q + dytexte, texte);
  };
  if (e.spectreentree) {
    legende(5, 10, e.coulspectreentree, "Entree");
  }
  if (e.spectresortie) {
    legende(27, 30, e.coulspectresortie, "Sortie");
  }
  const double M = maximumspectre(e);
  const double echelleM = e.typespectre == 'P' ? M : M * e.ampref / 100;
  double pas = 0;
  double bas = 0;
  double haut = echelleM;
  echelle(pas, bas, haut, true);
  // The vertical scale covers the rows the lines use, so each line reads true on the axis.
  traceaxes(c, W, H, e.pargraph, 1, pas, -1, 12, bas, haut, q);

  auto colonne = [&](int n) { return xpix(margex, W - margex, n, -1, 12); };
  auto rangee = [&](double v) { return ypix(q, H - margey, v, bas, haut); };

  // Built by appending: GCC 12 at -O3 sees a false overlap (-Wrestrict) in "*" + std::string.
  const std::string f = formate(e.frequence);
  std::string frequence;
  frequence.reserve(f.size() + 3);
  frequence.append("*").append(f).append("Hz");
  c.ecrit(colonne(11) - 10, rangee(0) + 5, frequence);
  const char* unite = e.typespectre == 'A' ? "AMP" : e.typespectre == 'R' ? "RMS" : "%";
  c.ecrit(margex, q + 50, unite);

  auto raies = [&](couleur coul, int decalage, int ligne, valeurraie (*valeur)(const etatsynth&, int)) {
    c.epaisseurcrayon(3);
    c.couleurcrayon(coul);
    for (int n = 0; n <= 12; ++n) {
      const valeurraie v = valeur(e, n);
      c.deplace(colonne(n) + decalage, rangee(0));
      c.trace(colonne(n) + decalage, rangee(std::fabs(v.ligne)));
      if (e.voirvaleurs) {
        c.couleurpolice(coul);
        c.taillepolice(8);
        c.ecrit(colonne(n), ligne, formate(v.ecrite));
      }
    }
  };
  if (e.spectreentree) {
    raies(e.coulspectreentree, -1, 0, entree);
  }
  if (e.spectresortie) {
    raies(e.coulspectresortie, 2, 12, sortieraie);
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

void tracespectre(const etatsynth& e, image& Image1, int W, int H)
{
  if (!dessinable(W, H)) {
    return;
  }
  remiseimage bitmap(Image1, W, H);
  dessine(e, bitmap.toile(), W, H, true);
}

void tracespectre(const etatsynth& e, cible& metafile, int W, int H)
{
  if (!dessinable(W, H)) {
    return;
  }
  dessine(e, metafile, W, H, false);
}

} // namespace harmonie
