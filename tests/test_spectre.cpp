#include <gtest/gtest.h>

#include <cmath>

#include "commandline/lettres.h"
#include "graph/echelle.h"
#include "graph/projection.h"
#include "drawings/spectre.h"
#include "physics/filtres.h"
#include "tests/support/enregistreur.h"
#include "tests/support/etats.h"

using namespace harmonie;

namespace {
constexpr int W = 515, H = 188;

struct spectre {
  etatsynth e = etatdemarre();

  enregistreur fenetre()
  {
    calculsortie(e);
    imageenregistreuse img;
    retientmaxspectre(e, W, H);
    dessinefenetre(tracespectre, e, img, W, H);
    EXPECT_EQ(img.assignations, 1);
    return std::move(*img.picture);
  }
  enregistreur copie()
  {
    calculsortie(e);
    enregistreur r(W, H);
    retientmaxspectre(e, W, H);
    dessinecopie(tracespectre, e, r, W, H);
    return r;
  }
};

int colonne(int n) { return projection::lineaire(15, W - 15, -1, 12).pixel(n); }

// The 3-pixel lines of one colour, in drawing order.
std::vector<trait> raies(const enregistreur& r, couleur c)
{
  std::vector<trait> out;
  for (const trait& t : r.traitsde(c)) {
    if (t.epaisseur == 3) {
      out.push_back(t);
    }
  }
  return out;
}
} // namespace

TEST(Tracespectre, StartStateWithTheInputSpectrum)
{
  spectre s;
  s.e.spectreentree = true;
  const enregistreur r = s.fenetre();
  EXPECT_EQ(s.e.maxspectre, 1);
  const auto lignes = raies(r, teintes::jaune);
  ASSERT_EQ(lignes.size(), 13u);
  // Scale -0.1 .. about 1.1 from row 28: every line has zero length on the value 0.
  const int zero = projection::lineaire(28, H - 10, 1.1, -0.1).pixel(0);
  for (int n = 0; n <= 12; ++n) {
    const trait& t = lignes[static_cast<std::size_t>(n)];
    EXPECT_EQ(t.x1, colonne(n) - 1);
    EXPECT_EQ(t.x2, colonne(n) - 1);
    EXPECT_EQ(t.y1, zero);
    EXPECT_EQ(t.y2, zero);
  }
  const textetrace* frequence = r.texte("*100Hz");
  ASSERT_NE(frequence, nullptr);
  EXPECT_EQ(frequence->x, colonne(11) - 10);
  EXPECT_EQ(frequence->y, zero + 5);
  ASSERT_NE(r.texte("%"), nullptr);
  EXPECT_EQ(r.texte("%")->couleurtexte, teintes::gris); // the font traceaxes left
  // The horizontal axis lies on the row where the lines start (the last axis stroke before them).
  EXPECT_EQ(r.traits[r.traits.size() - 14].y1, zero);
  EXPECT_EQ(r.traits[r.traits.size() - 14].y2, zero);
}

TEST(Tracespectre, ScalesPerUnit)
{
  struct cas {
    char type;
    double ampmax;
    double pas, haut; // step and top of the scale
    double raie1; // rank-1 line
    const char* unite;
  };
  // The RMS scale is the amplitude scale, not divided by sqrt 2.
  const cas table[] = {
      {'P', 1, 10, 110, 100, "%"}, {'A', 5, 1, 6, 5, "AMP"}, {'R', 5, 1, 6, 5 / std::sqrt(2.0), "RMS"}};
  for (const cas& c : table) {
    spectre s;
    s.e.spectreentree = true;
    s.e.unitespectre = *echellede(c.type);
    s.e.ampmax = c.ampmax;
    s.e.amp[1] = 100;
    const enregistreur r = s.fenetre();
    EXPECT_EQ(s.e.maxspectre, 100) << c.type; // kept in percent
    const double pas = c.pas;
    const trait rang1 = raies(r, teintes::jaune)[1];
    EXPECT_EQ(rang1.y1, projection::lineaire(28, H - 10, c.haut, -pas).pixel(0)) << c.type;
    EXPECT_EQ(rang1.y2, projection::lineaire(28, H - 10, c.haut, -pas).pixel(c.raie1)) << c.type;
    ASSERT_NE(r.texte(c.unite), nullptr) << c.type;
    EXPECT_EQ(r.texte(c.unite)->y, 28 + 50);
    // The line reads true on the vertical axis: a 100 % (or 5 AMP) line ends on the row of the
    // graduation tick of its value, on the window as on the copy.
    if (c.type != 'R') {
      const enregistreur copie = s.copie();
      for (const enregistreur* d : {&r, &copie}) {
        const trait haut = raies(*d, teintes::jaune)[1];
        bool graduation = false;
        for (const trait& t : d->traitsde(teintes::gris)) {
          graduation = graduation || (t.y1 == haut.y2 && t.y2 == haut.y2 && t.x2 - t.x1 == 3);
        }
        EXPECT_TRUE(graduation) << c.type << (d == &r ? " window" : " copy");
      }
    }
  }
}

TEST(Tracespectre, WrittenValues)
{
  struct cas {
    char type;
    int pourcent;
    const char* moyenne;
    const char* rang1;
  };
  const cas table[] = {
      {'R', 20, ".2", ".7071"}, // the mean is never divided by sqrt 2
      {'P', -50, "-50", "100"},
      {'A', -50, ".5", "1"}, // the input mean in A and R is written unsigned
  };
  for (const cas& c : table) {
    spectre s;
    s.e.spectreentree = true;
    s.e.voirvaleurs = true;
    s.e.unitespectre = *echellede(c.type);
    s.e.pargraph.taillepolice = 11; // the values keep their own size
    s.e.moyenne = c.pourcent;
    s.e.amp[1] = 100;
    const enregistreur r = s.fenetre();
    ASSERT_GE(r.textes.size(), 13u);
    const textetrace& t0 = r.textes[r.textes.size() - 13];
    const textetrace& t1 = r.textes[r.textes.size() - 12];
    EXPECT_EQ(t0.texte, c.moyenne) << c.type;
    EXPECT_EQ(t1.texte, c.rang1) << c.type;
    EXPECT_EQ(t0.x, colonne(0));
    EXPECT_EQ(t0.y, 0);
    EXPECT_EQ(t1.x, colonne(1));
    EXPECT_EQ(t0.taille, 8);
    EXPECT_EQ(t0.couleurtexte, teintes::jaune);
  }
  // The output's values in RMS: the mean is not divided by sqrt 2 either.
  {
    spectre s;
    s.e.spectresortie = true;
    s.e.voirvaleurs = true;
    s.e.unitespectre = echellespectre::efficace;
    s.e.moyenne = 20;
    s.e.amp[1] = 100;
    const enregistreur r = s.fenetre();
    std::vector<std::string> sorties;
    for (const textetrace& t : r.textes) {
      if (t.taille == 8 && t.couleurtexte == teintes::rouge && t.texte != "Sortie") {
        sorties.push_back(t.texte);
      }
    }
    ASSERT_GE(sorties.size(), 2u);
    EXPECT_EQ(sorties[0], ".2");
    EXPECT_EQ(sorties[1], ".7071");
  }
  // A negative mean draws a line of its absolute value.
  spectre s;
  s.e.spectreentree = true;
  s.e.moyenne = -50;
  const enregistreur r = s.fenetre();
  EXPECT_EQ(s.e.maxspectre, 50);
  EXPECT_EQ(raies(r, teintes::jaune)[0].y2, projection::lineaire(28, H - 10, 60, -10).pixel(50));
}

TEST(Tracespectre, OutputAloneAndBoth)
{
  spectre s;
  s.e.spectresortie = true;
  s.e.moyenne = 50;
  s.e.amp[3] = 100;
  s.e.filtre = typefiltre::passebas;
  s.e.f0 = 1; // 300 Hz far above: harmonics near 0
  enregistreur r = s.fenetre();
  EXPECT_EQ(s.e.maxspectre, 50);
  const auto sorties = raies(r, teintes::rouge);
  ASSERT_EQ(sorties.size(), 13u);
  EXPECT_EQ(sorties[0].x1, colonne(0) + 2);
  EXPECT_EQ(sorties[0].y2, projection::lineaire(28, H - 10, 60, -10).pixel(50));
  EXPECT_EQ(r.texte("Entree"), nullptr);
  ASSERT_NE(r.texte("Sortie"), nullptr);
  EXPECT_TRUE(raies(r, teintes::jaune).empty());

  s.e.spectreentree = true;
  s.e.voirvaleurs = true;
  r = s.fenetre();
  EXPECT_EQ(s.e.maxspectre, 100);
  ASSERT_EQ(raies(r, teintes::jaune).size(), 13u);
  ASSERT_EQ(raies(r, teintes::rouge).size(), 13u);
  // Each value from its rank's column, the input's rows above the output's; here the output's
  // tiny values ("1.11E-5") are wider than a column: two rows each, rank n on row n mod 2, so
  // that no two touch.
  std::vector<const textetrace*> entrees, sorties2;
  for (const textetrace& t : r.textes) {
    const bool legende = t.texte == "Entree" || t.texte == "Sortie";
    if (t.taille == 8 && t.couleurtexte == teintes::jaune && !legende) {
      entrees.push_back(&t);
    }
    if (t.taille == 8 && t.couleurtexte == teintes::rouge && !legende) {
      sorties2.push_back(&t);
    }
  }
  ASSERT_EQ(entrees.size(), 13u);
  ASSERT_EQ(sorties2.size(), 13u);
  for (std::size_t n = 0; n < 13; ++n) {
    EXPECT_EQ(entrees[n]->x, colonne(static_cast<int>(n))) << n;
    EXPECT_EQ(sorties2[n]->x, colonne(static_cast<int>(n))) << n;
    EXPECT_EQ(entrees[n]->y, static_cast<int>(n % 2) * 14) << n; // 13 high and a gap of 1
    EXPECT_EQ(sorties2[n]->y, static_cast<int>(2 + n % 2) * 14) << n;
  }
  for (const auto* liste : {&entrees, &sorties2}) {
    for (std::size_t n = 2; n < 13; ++n) {
      EXPECT_GE((*liste)[n]->x - ((*liste)[n - 2]->x + r.largeurtexte((*liste)[n - 2]->texte)), 1) << n;
    }
  }
  // The lines' scale starts under the values.
  EXPECT_EQ(raies(r, teintes::rouge)[0].y2, projection::lineaire(55, H - 10, 110, -10).pixel(50));

  // Values that fit their columns stay on one row each, the output's under the input's.
  s.e.f0 = 100000;
  r = s.fenetre();
  for (const textetrace& t : r.textes) {
    if (t.taille == 8 && t.texte != "Entree" && t.texte != "Sortie" && t.couleurtexte != teintes::gris) {
      EXPECT_EQ(t.y, t.couleurtexte == teintes::jaune ? 0 : 14) << t.texte;
    }
  }
}

TEST(Tracespectre, NeitherShownKeepsTheLastMaximum)
{
  spectre s;
  s.e.spectreentree = true;
  s.e.amp[2] = 40;
  s.fenetre();
  EXPECT_EQ(s.e.maxspectre, 40);
  s.e.spectreentree = false;
  s.e.amp[2] = 90;
  const enregistreur r = s.fenetre();
  EXPECT_EQ(s.e.maxspectre, 40);
  EXPECT_EQ(r.texte("Entree"), nullptr);
  EXPECT_EQ(r.texte("Sortie"), nullptr);
  ASSERT_NE(r.texte("*100Hz"), nullptr);
  ASSERT_NE(r.texte("%"), nullptr);
  for (const trait& t : r.traits) {
    EXPECT_EQ(t.epaisseur, 1);
  }
  // Scaled from 40: the label of 40 exists, with a step of 10 up to 50.
  EXPECT_NE(r.texte("40"), nullptr);
}

TEST(Tracespectre, WindowAndCopyGeometry)
{
  spectre s;
  s.e.spectreentree = true;
  s.e.spectresortie = true;
  s.e.unitespectre = echellespectre::amplitude;
  const enregistreur f = s.fenetre();
  const enregistreur c = s.copie();
  struct cas {
    const char* texte;
    int fenetre, copie;
  };
  for (const cas& x : {cas{"Entree", 38, 20}, cas{"Sortie", 58, 40}, cas{"AMP", 78, 60}}) {
    ASSERT_NE(f.texte(x.texte), nullptr);
    EXPECT_EQ(f.texte(x.texte)->y, x.fenetre) << x.texte;
    EXPECT_EQ(c.texte(x.texte)->y, x.copie) << x.texte;
    EXPECT_EQ(f.texte(x.texte)->x, 15);
  }
  EXPECT_EQ(f.texte("Entree")->couleurtexte, teintes::jaune);
  EXPECT_EQ(f.texte("Entree")->taille, 8);
  EXPECT_EQ(f.texte("Entree")->police, "MS Sans Serif"); // the canvas's initial face
  EXPECT_EQ(f.texte("Sortie")->couleurtexte, teintes::rouge);
  EXPECT_EQ(f.traits[0].y1, 33); // input legend line
  EXPECT_EQ(f.traits[0].x2, 35);
  EXPECT_EQ(f.traits[1].y1, 55); // output legend line
  ASSERT_EQ(f.remplissages.size(), 1u);
  EXPECT_EQ(f.texte("Entree")->brosse, teintes::noir);
  EXPECT_TRUE(c.remplissages.empty());
  EXPECT_EQ(c.texte("Entree")->brosse, teintes::blanc);
}

TEST(Tracespectre, NothingForAnEmptySize)
{
  spectre s;
  s.e.spectreentree = true;
  imageenregistreuse img;
  dessinefenetre(tracespectre, s.e, img, 0, 100);
  dessinefenetre(tracespectre, s.e, img, 100, 0);
  EXPECT_EQ(img.assignations, 0);
  // Nor is a maximum kept for a drawing that does not happen.
  retientmaxspectre(s.e, 0, 100);
  retientmaxspectre(s.e, 100, 0);
  EXPECT_EQ(s.e.maxspectre, 0);
  retientmaxspectre(s.e, 1, 1);
  EXPECT_EQ(s.e.maxspectre, 1);
}

TEST(Tracespectre, MaximumOfTheSpectraShown)
{
  // Input: mean P 30, amp[4] 60; output through a low-pass far below: mean 30, harmonics near 0.
  struct cas {
    bool entree, sortie;
    int moyenne;
    double precedent; // maxspectre before
    double M;
  };
  const cas table[] = {
      {true, false, 30, 7, 60}, // the largest input line
      {true, false, -80, 7, 80}, // the mean counts unsigned
      {false, true, 30, 7, 30}, // the output mean
      {false, true, -45, 7, 45},
      {true, true, 90, 7, 90}, // both: the input mean wins over the output's
      {false, false, 30, 7, 7}, // none shown: the previous maximum
      {false, false, 30, 0, 1}, // 0 reads as 1
      {true, false, 0, 7, 60},
  };
  for (const cas& c : table) {
    spectre s;
    s.e.spectreentree = c.entree;
    s.e.spectresortie = c.sortie;
    s.e.moyenne = c.moyenne;
    s.e.amp[4] = 60;
    s.e.filtre = typefiltre::passebas;
    s.e.f0 = 0.001;
    s.e.maxspectre = c.precedent;
    calculsortie(s.e);
    ASSERT_LT(s.e.sortiefiltre[4].amplitude, 1e-6);
    EXPECT_EQ(maximumspectre(s.e), c.M) << c.entree << c.sortie << " P " << c.moyenne;
    retientmaxspectre(s.e, W, H);
    EXPECT_EQ(s.e.maxspectre, c.entree || c.sortie ? c.M : c.precedent) << c.entree << c.sortie;
  }
  // Nothing at all in the spectra shown: 1.
  spectre s;
  s.e.spectreentree = true;
  s.e.spectresortie = true;
  calculsortie(s.e);
  EXPECT_EQ(maximumspectre(s.e), 1);
}

TEST(Tracespectre, DecibelsFromTheFloorWithTheirValuesAndLabels)
{
  // Input: the mean 50 % (-6.0 dB), rank 1 at 100 % (0 dB), rank 3 at 1 % (-40 dB), rank 5 at
  // -100 dB and the other ranks at 0 % (minus infinity), under the floor.
  spectre s;
  s.e.spectreentree = true;
  s.e.voirvaleurs = true;
  s.e.unitespectre = *echellede('D');
  s.e.moyenne = 50;
  s.e.amp[1] = 100;
  s.e.amp[3] = 1;
  s.e.amp[5] = 0.001; // -100 dB: under the floor
  const enregistreur r = s.fenetre();
  // Top: a whole step of 10 dB strictly above 0 dB, so that the floor is a labelled graduation
  // (every second one from the top): 10 dB; under the floor, half a step.
  const projection y = projection::lineaire(28, H - 10, 10, -85);
  const std::vector<trait> lignes = raies(r, teintes::jaune);
  ASSERT_EQ(lignes.size(), 3u) << "ranks 0, 1 and 3; the others under the floor are not drawn";
  const std::pair<int, double> attendu[] = {{0, 20 * std::log10(0.5)}, {1, 0.0}, {3, -40.0}};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(lignes[k].x1, colonne(attendu[k].first) - 1) << k;
    EXPECT_EQ(lignes[k].y1, y.pixel(-80)) << k;
    EXPECT_EQ(lignes[k].y2, y.pixel(attendu[k].second)) << k;
  }
  // Values with one decimal; none for the lines under the floor.
  const std::vector<std::string> textes = r.chaines();
  for (const char* v : {"-6.0", "0.0", "-40.0"}) {
    EXPECT_NE(std::find(textes.begin(), textes.end(), v), textes.end()) << v;
  }
  EXPECT_EQ(std::count(textes.begin(), textes.end(), std::string()), 10);
  ASSERT_NE(r.texte("dB"), nullptr);
  ASSERT_NE(r.texte("plancher -80 dB"), nullptr);
  // The floor labelled on the vertical axis, the horizontal axis and the frequency on it.
  ASSERT_NE(r.texte("-80"), nullptr);
  EXPECT_EQ(r.texte("*100Hz")->y, y.pixel(-80) + 5);
  bool axe = false;
  for (const trait& t : r.traitsde(teintes::gris)) {
    axe = axe || (t.y1 == y.pixel(-80) && t.y2 == t.y1 && t.x1 == 15 && t.x2 == W - 15);
  }
  EXPECT_TRUE(axe);

  // Over more than 100 dB, steps of 20 dB: a low-pass with m = 0.001 at rank 3 lifts it by
  // 1 / (2m) = 500, +54 dB: the top at 60 dB (an odd number of 20 dB steps above the floor).
  s.e.filtre = typefiltre::passebas;
  s.e.f0 = 300;
  s.e.amort = 0.001;
  s.e.amp[3] = 100;
  s.e.spectreentree = false;
  s.e.spectresortie = true;
  const enregistreur fort = s.fenetre();
  const std::vector<trait> sorties = raies(fort, teintes::rouge);
  ASSERT_FALSE(sorties.empty());
  const projection y20 = projection::lineaire(28, H - 10, 60, -90);
  bool rang3 = false;
  for (const trait& t : sorties) {
    EXPECT_EQ(t.y1, y20.pixel(-80));
    rang3 = rang3 || t.y2 == y20.pixel(20 * std::log10(calculespectresortie(s.e)[3].amplitude / 100));
  }
  EXPECT_TRUE(rang3);
  ASSERT_NE(fort.texte("-80"), nullptr);
  ASSERT_NE(fort.texte("40"), nullptr);
  EXPECT_EQ(fort.texte("-70"), nullptr);

  // The mean at 400 %, +12 dB: a step above is 20 dB, an even number of steps over the floor;
  // one more so that the floor stays labelled.
  spectre m;
  m.e.spectreentree = true;
  m.e.unitespectre = echellespectre::decibels;
  m.e.moyenne = 400;
  const enregistreur moyenne = m.fenetre();
  ASSERT_EQ(raies(moyenne, teintes::jaune).size(), 1u);
  EXPECT_EQ(raies(moyenne, teintes::jaune)[0].y2,
            projection::lineaire(28, H - 10, 30, -85).pixel(20 * std::log10(4.0)));
  EXPECT_NE(moyenne.texte("-80"), nullptr);
  EXPECT_NE(moyenne.texte("20"), nullptr);
}
