/*
 * Calls the event handlers of the time graph's and the spectra's windows directly, then checks the
 * state and the pictures they leave. Each test builds its own banc: b.e holds the state, the image
 * members the recorded drawings, b.s.copies what was copied. A new size takes two steps, setSize
 * and then the resize handler. Counts of refreshes and assignments tell a redraw from a call that
 * changed nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/banc.h"

TEST(Fengraphe, ResizeSetsTheSegmentsAndKeepsTheRange)
{
  banc b;
  b.synth.Vramp[1].setPosition(100);
  const double bas = b.e.ymin, haut = b.e.ymax;
  b.e.amp[1] = 50; // a change not yet refreshed: the resize must not rescale
  // The expected counts fit (width - 20) / 2 with halves going to the even number: 467 gives 223.5
  // and 469 gives 224.5, both 224.
  for (const auto& [largeur, segments] : {std::pair{467, 224}, std::pair{469, 224}, std::pair{500, 240}}) {
    b.p.fengraphe.setSize(largeur, 300);
    b.p.fengraphe.FormResize();
    EXPECT_EQ(b.e.demilargeur, segments) << largeur;
    EXPECT_EQ(b.imagegraphe.image->W, largeur - 30);
    EXPECT_EQ(b.imagegraphe.image->H, 190);
    EXPECT_EQ(b.e.ymin, bas);
    EXPECT_EQ(b.e.ymax, haut);
  }
}

TEST(Fengraphe, HalveAndDoubleTheTimeSpan)
{
  banc b;
  b.p.fengraphe.XiButton2Click();
  EXPECT_DOUBLE_EQ(b.e.tmax, 0.006);
  EXPECT_EQ(b.e.pastemps, 0.001);
  b.p.fengraphe.XiButton3Click();
  // Not a plain doubling: twice 0.006 is 0.012, and the span ends one step of 0.001 further.
  EXPECT_DOUBLE_EQ(b.e.tmax, 0.013);
  EXPECT_EQ(b.e.pastemps, 0.001);
  EXPECT_EQ(b.e.nbperiodes, 1);
  EXPECT_EQ(b.refreshes(), 3);
}

TEST(Fengraphe, TheSpanNeverReachesZeroOrInfinity)
{
  banc b;
  // Far more halvings than a double can take: without a floor the span would underflow to 0 after
  // some 1070 of them.
  for (int i = 0; i < 1500; ++i) {
    b.p.fengraphe.XiButton2Click();
    ASSERT_GT(b.e.tmax, 0);
    ASSERT_GT(b.e.pastemps, 0);
  }
  const double plancher = b.e.tmax;
  const int refreshes = b.refreshes();
  b.p.fengraphe.XiButton2Click(); // at the limit: nothing changes
  EXPECT_EQ(b.e.tmax, plancher);
  EXPECT_EQ(b.refreshes(), refreshes);
  EXPECT_GE(b.e.tmax, Tfengraphe::tmaxmin);
  // Unbounded, 3000 doublings would overflow to infinity even from the floor.
  for (int i = 0; i < 3000; ++i) {
    b.p.fengraphe.XiButton3Click();
    ASSERT_TRUE(std::isfinite(b.e.tmax));
    ASSERT_TRUE(std::isfinite(b.e.pastemps) && b.e.pastemps > 0);
    // The step must grow with the span, or the number of graduations would explode.
    ASSERT_LT(b.e.tmax / b.e.pastemps, 40);
  }
  EXPECT_LE(b.e.tmax, 2 * Tfengraphe::tmaxmax);
  for (int c : b.imagegraphe.image->coordonnees) {
    ASSERT_LE(std::abs(c), 1 << 30);
  }
}

TEST(Fengraphe, CloseMinimizesAndCopyDrawsAtTheCopySize)
{
  banc b;
  b.p.fengraphe.FormClose();
  EXPECT_TRUE(b.p.fengraphe.minimise);
  EXPECT_TRUE(b.p.fengraphe.Visible());

  // A narrow window, so that its 50 segments can't be confused with a count derived from the
  // copy's width of 567.
  b.p.fengraphe.setSize(120, 300);
  b.p.fengraphe.FormResize(); // 50 segments
  const int avant = b.refreshes();
  b.p.fengraphe.XiButton1Click();
  ASSERT_EQ(b.s.copies.size(), 1u);
  const auto& copie = b.s.copies[0];
  EXPECT_EQ(copie.W, 567);
  EXPECT_EQ(copie.H, 416);
  EXPECT_EQ(copie.titre, "Graphes temporels");
  EXPECT_TRUE(copie.dessin->remplissages.empty()); // no background
  EXPECT_EQ(copie.dessin->traitsde(clYellow).size(), 50u); // the window's segments
  EXPECT_EQ(copie.dessin->traitsde(clYellow).back().x2, 567 - 15);
  EXPECT_EQ(b.refreshes(), avant); // the window's own picture is untouched
}

TEST(Fenspectres, ResizeGuardValuesAndCopy)
{
  banc b;
  b.synth.VrCheckLed[21].Click();
  int dessins = b.imagespectre.assignations;
  // The picture is 50 narrower and 100 lower than the window: 200 leaves a width of exactly 150,
  // not drawn, while 201 by 251 leaves 151 by 151, drawn.
  b.p.fenspectres.setSize(200, 300);
  b.p.fenspectres.retaille();
  EXPECT_EQ(b.imagespectre.assignations, dessins);
  b.p.fenspectres.setSize(201, 251);
  b.p.fenspectres.retaille();
  EXPECT_EQ(b.imagespectre.assignations, dessins + 1);
  EXPECT_EQ(b.imagespectre.image->W, 151);
  EXPECT_EQ(b.imagespectre.image->H, 151);

  b.p.fenspectres.XiButton2Click();
  EXPECT_TRUE(b.e.voirvaleurs);
  const std::size_t avecvaleurs = b.imagespectre.image->textes.size();
  b.p.fenspectres.XiButton1Click(); // the copy carries the values too
  ASSERT_EQ(b.s.copies.size(), 1u);
  EXPECT_EQ(b.s.copies[0].titre, "Spectre(s)");
  EXPECT_EQ(b.s.copies[0].dessin->textes.size(), avecvaleurs);
  EXPECT_EQ(b.s.copies[0].dessin->texte("Sortie")->y, 40);
  b.p.fenspectres.XiButton2Click();
  EXPECT_FALSE(b.e.voirvaleurs);
  EXPECT_EQ(b.imagespectre.image->textes.size(), avecvaleurs - 13);

  // Values at a size too small to draw: nothing drawn, nothing broken.
  dessins = b.imagespectre.assignations;
  // The picture would measure -10 by -10.
  b.p.fenspectres.setSize(40, 90);
  b.p.fenspectres.XiButton2Click();
  EXPECT_EQ(b.imagespectre.assignations, dessins);

  // Unlike the time graph, which is minimized, this window is hidden; the spectrum stays switched
  // on in the state.
  b.p.fenspectres.FormClose();
  EXPECT_FALSE(b.p.fenspectres.Visible());
  EXPECT_TRUE(b.e.spectresortie);
}
