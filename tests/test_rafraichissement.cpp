#include <gtest/gtest.h>

#include "tests/support/enregistreur.h"
#include "tests/support/etats.h"
#include "tests/support/servicesscriptes.h"
#include "windows/programme.h"

using namespace harmonie;

namespace {
// The program on the start state, drawing on recording images at every announcement: the time
// graph's refresh as the program runs it.
struct fenetres {
  fenetres()
  {
    p.etat = etatdemarre();
  }
  void retrace(bool recalcul) { graphe.retrace(recalcul); }

  servicesscriptes s;
  imageenregistreuse imagegraphe, imagespectres, imagebode;
  programme p{s, {imagegraphe, imagespectres, imagebode}};
  fenetretemps& graphe = p.temps;
  fenetrespectres& spectres = p.spectres;
};
} // namespace

TEST(Retrace, OutputThenRangeThenTimeGraph)
{
  fenetres w;
  etatsynth& e = w.p.etat;
  e.amp[3] = 40;
  w.retrace(true);
  EXPECT_EQ(e.sortiefiltre[3].amplitude, 40); // output computed
  EXPECT_NEAR(e.ymax, 0.5, 1e-9); // range follows the new amplitude
  ASSERT_EQ(w.imagegraphe.assignations, 1);
  EXPECT_EQ(w.imagegraphe.picture->W, 436);
  EXPECT_EQ(w.imagegraphe.picture->H, 173);
  EXPECT_EQ(w.imagespectres.assignations, 0); // no spectrum shown: its picture stays
}

TEST(Retrace, TheRangeCoversTheOutputOfThisRefresh)
{
  // A low-pass at the fundamental with m = 0.0001 multiplies it by 1 / (2m) = 5000: the value
  // range is computed from the output of this refresh, not of the previous one.
  fenetres w;
  etatsynth& e = w.p.etat;
  ASSERT_TRUE(e.voirsortie);
  e.filtre = typefiltre::passebas;
  e.f0 = e.frequence;
  e.amort = 0.0001;
  e.amp[1] = 100;
  w.retrace(true);
  EXPECT_NEAR(e.sortiefiltre[1].amplitude, 500000, 1);
  EXPECT_GT(e.ymax, 5000);
  EXPECT_LT(e.ymin, -5000);
}

TEST(Retrace, ResizeKeepsTheValueRange)
{
  fenetres w;
  etatsynth& e = w.p.etat;
  const double bas = e.ymin, haut = e.ymax, pas = e.pasy;
  e.amp[1] = 100;
  w.retrace(false);
  EXPECT_EQ(e.ymin, bas);
  EXPECT_EQ(e.ymax, haut);
  EXPECT_EQ(e.pasy, pas);
  EXPECT_EQ(e.sortiefiltre[1].amplitude, 100);
}

TEST(Retrace, TimeGraphSizeLimits)
{
  struct cas {
    int largeur, hauteur;
    bool dessine;
  };
  for (const cas c : {cas{81, 161, true}, cas{80, 161, false}, cas{81, 160, false}}) {
    fenetres w;
    etatsynth& e = w.p.etat;
    w.graphe.prendstaille(c.largeur, c.hauteur);
    e.spectreentree = true;
    w.retrace(true);
    EXPECT_EQ(w.imagegraphe.assignations, c.dessine ? 1 : 0) << c.largeur << "x" << c.hauteur;
    if (c.dessine) {
      EXPECT_EQ(w.imagegraphe.picture->W, 51);
      EXPECT_EQ(w.imagegraphe.picture->H, 51);
    }
    EXPECT_EQ(w.imagespectres.assignations, 1); // drawn regardless
  }
}

TEST(Retrace, SpectrumFollowsInTheSameRefresh)
{
  fenetres w;
  etatsynth& e = w.p.etat;
  e.spectresortie = true;
  e.amp[2] = 70;
  w.retrace(true);
  ASSERT_EQ(w.imagespectres.assignations, 1);
  EXPECT_EQ(w.imagespectres.picture->W, 515);
  EXPECT_EQ(w.imagespectres.picture->H, 188);
  EXPECT_EQ(e.maxspectre, 70);

  // A spectrum window too small for a drawing is skipped, not drawn at a size of 0 or less.
  w.spectres.prendstaille(50, 288);
  w.retrace(true);
  EXPECT_EQ(w.imagespectres.assignations, 1);
  w.spectres.prendstaille(51, 100);
  w.retrace(true);
  EXPECT_EQ(w.imagespectres.assignations, 1);
}

TEST(Retrace, DrawingSizesFromTheOuterSizes)
{
  struct cas {
    int largeur, hauteur;
    dimensions temps;
    int segments;
    bool dessinable;
    dimensions spectre;
  };
  const cas table[] = {
      {466, 283, {436, 173}, 223, true, {416, 183}},
      {467, 300, {437, 190}, 224, true, {417, 200}}, // 223.5: halves to even
      {469, 300, {439, 190}, 224, true, {419, 200}}, // 224.5
      {81, 161, {51, 51}, 30, true, {31, 61}}, // 30.5
      {80, 161, {50, 51}, 30, false, {30, 61}},
      {81, 160, {51, 50}, 30, false, {31, 60}},
      {50, 100, {20, -10}, 15, false, {0, 0}},
  };
  for (const cas& c : table) {
    fenetres w;
    fenetretemps& f = w.graphe;
    f.prendstaille(c.largeur, c.hauteur);
    const dimensions t = tailleimage(f);
    const dimensions s = taillespectre(f);
    EXPECT_EQ(t.W, c.temps.W) << c.largeur;
    EXPECT_EQ(t.H, c.temps.H) << c.hauteur;
    EXPECT_EQ(demilargeurde(f), c.segments) << c.largeur;
    EXPECT_EQ(f.dessinable(), c.dessinable) << c.largeur << "x" << c.hauteur;
    EXPECT_EQ(s.W, c.spectre.W) << c.largeur;
    EXPECT_EQ(s.H, c.spectre.H) << c.hauteur;
  }
}
