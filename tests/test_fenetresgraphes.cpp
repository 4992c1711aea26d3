#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/banc.h"

using namespace harmonie;

TEST(Fengraphe, ResizeSetsTheSegmentsAndKeepsTheRange)
{
  banc b;
  b.synth.rangs[1].amplitude.positionne(100);
  const double bas = b.e.ymin, haut = b.e.ymax;
  b.e.amp[1] = 50; // a change not yet refreshed: the resize must not rescale
  for (const auto& [largeur, segments] : {std::pair{467, 224}, std::pair{469, 224}, std::pair{500, 240}}) {
    b.p.temps.prendstaille(largeur, 300);
    b.p.temps.surtaille();
    EXPECT_EQ(b.e.demilargeur, segments) << largeur;
    EXPECT_EQ(b.imagegraphe.picture->W, largeur - 30);
    EXPECT_EQ(b.imagegraphe.picture->H, 190);
    EXPECT_EQ(b.e.ymin, bas);
    EXPECT_EQ(b.e.ymax, haut);
  }
}

TEST(Fengraphe, HalveAndDoubleTheTimeSpan)
{
  banc b;
  b.p.temps.divisetemps();
  EXPECT_DOUBLE_EQ(b.e.tmax, 0.006);
  EXPECT_EQ(b.e.pastemps, 0.001);
  b.p.temps.doubletemps();
  EXPECT_DOUBLE_EQ(b.e.tmax, 0.013);
  EXPECT_EQ(b.e.pastemps, 0.001);
  EXPECT_EQ(b.e.nbperiodes, 1);
  EXPECT_EQ(b.refreshes(), 3);
}

TEST(Fengraphe, SpanButtonsRescaleAndTakeTheWindowsSize)
{
  // Unlike a resize, "/ 2" and "x 2" compute the value range anew, and the segments from the
  // window's present size.
  for (void (fenetretemps::*bouton)() : {&fenetretemps::divisetemps, &fenetretemps::doubletemps}) {
    banc b;
    b.synth.rangs[1].amplitude.positionne(100);
    const double haut = b.e.ymax;
    b.e.amp[1] = 30; // not yet refreshed
    b.p.temps.prendstaille(500, 300); // not yet told
    (b.p.temps.*bouton)();
    EXPECT_LT(b.e.ymax, haut);
    EXPECT_EQ(b.e.demilargeur, 240);
    EXPECT_EQ(b.imagegraphe.picture->W, 470);
    EXPECT_EQ(b.imagegraphe.picture->H, 190);
  }
}

TEST(Fengraphe, TheSpanNeverReachesZeroOrInfinity)
{
  banc b;
  for (int i = 0; i < 1500; ++i) {
    b.p.temps.divisetemps();
    ASSERT_GT(b.e.tmax, 0);
    ASSERT_GT(b.e.pastemps, 0);
  }
  const double plancher = b.e.tmax;
  const int refreshes = b.refreshes();
  b.p.temps.divisetemps(); // at the limit: nothing changes
  EXPECT_EQ(b.e.tmax, plancher);
  EXPECT_EQ(b.refreshes(), refreshes);
  EXPECT_GE(b.e.tmax, fenetretemps::tmaxmin);
  for (int i = 0; i < 3000; ++i) {
    b.p.temps.doubletemps();
    ASSERT_TRUE(std::isfinite(b.e.tmax));
    ASSERT_TRUE(std::isfinite(b.e.pastemps) && b.e.pastemps > 0);
    ASSERT_LT(b.e.tmax / b.e.pastemps, 40);
  }
  EXPECT_LE(b.e.tmax, 2 * fenetretemps::tmaxmax);
  for (int c : b.imagegraphe.picture->coordonnees) {
    ASSERT_LE(std::abs(c), 1 << 30);
  }
}

TEST(Fengraphe, ASpanOutsideItsBoundsMayAlwaysMoveBack)
{
  struct cas {
    double tmax;
    bool double_; // "x 2" rather than "/ 2"
    bool accepte;
  };
  const cas table[] = {
      {1e-310, true, true},   // below the bounds: "x 2" moves back toward them
      {1e-310, false, false}, // and "/ 2" does not move away
      {4e300, false, true},   // above: "/ 2" moves back
      {4e300, true, false},   // "x 2" does not
      {1e-300, false, false}, // on the lower bound "/ 2" would leave it
      {1e-300, true, true},
      {1e300, true, false},   // on the upper bound "x 2" would leave it
      {1e300, false, true},
      // Halving and doubling are exact: landing on a bound is inside.
      {2 * fenetretemps::tmaxmin, false, true},
      {fenetretemps::tmaxmax / 2, true, true},
  };
  for (const cas& c : table) {
    banc b;
    b.e.tmax = c.tmax;
    const int refreshes = b.refreshes();
    if (c.double_) {
      b.p.temps.doubletemps();
    } else {
      b.p.temps.divisetemps();
    }
    const char* bouton = c.double_ ? " x 2" : " / 2";
    if (!c.accepte) {
      EXPECT_EQ(b.e.tmax, c.tmax) << c.tmax << bouton;
      EXPECT_EQ(b.refreshes(), refreshes) << c.tmax << bouton;
      continue;
    }
    EXPECT_EQ(b.refreshes(), refreshes + 1) << c.tmax << bouton;
    EXPECT_TRUE(c.double_ ? b.e.tmax > c.tmax : b.e.tmax < c.tmax) << c.tmax << bouton;
    EXPECT_TRUE(std::isfinite(b.e.tmax) && b.e.pastemps > 0) << c.tmax << bouton;
  }
}

TEST(Fenspectres, DrawnOnlyAbove150By150AndValeursToggles)
{
  struct cas {
    int largeur, hauteur; // outer size; the picture is 50 and 100 smaller
    bool dessine;
  };
  const cas table[] = {{200, 400, false}, {201, 400, true}, {400, 250, false}, {400, 251, true}};
  for (const cas& c : table) {
    banc b;
    b.synth.lampespectreentree.clic();
    const int avant = b.imagespectre.assignations;
    b.p.spectres.prendstaille(c.largeur, c.hauteur);
    b.p.spectres.surtaille();
    EXPECT_EQ(b.imagespectre.assignations, avant + (c.dessine ? 1 : 0)) << c.largeur << "x" << c.hauteur;
  }
  banc b;
  b.synth.lampespectreentree.clic();
  for (const bool attendu : {true, false, true}) {
    const int avant = b.imagespectre.assignations;
    b.p.spectres.basculevaleurs();
    EXPECT_EQ(b.e.voirvaleurs, attendu);
    EXPECT_EQ(b.imagespectre.assignations, avant + 1);
  }
}

TEST(Fenspectres, EveryDrawingOfTheSpectrumKeepsItsMaximum)
{
  struct cas {
    const char* nom;
    void (*action)(banc&);
  };
  // Each caller of the spectrum drawing, the input spectrum on, after amp[2] moved to 70 without
  // a refresh: the drawing scales from 70 and keeps it.
  const cas table[] = {
      {"Valeurs", [](banc& b) { b.p.spectres.basculevaleurs(); }},
      {"resize", [](banc& b) {
         b.p.spectres.prendstaille(600, 400);
         b.p.spectres.surtaille();
       }},
      {"copy", [](banc& b) { b.p.spectres.copie(); }},
      {"scale button", [](banc& b) { b.p.parametres.surechellespectre(echellespectre::amplitude); }},
      {"output spectrum LED", [](banc& b) { b.synth.lampespectresortie.clic(); }},
      {"refresh", [](banc& b) { b.synth.rangs[5].amplitude.positionne(1); }},
  };
  for (const cas& c : table) {
    banc b;
    b.synth.lampespectreentree.clic();
    ASSERT_EQ(b.e.maxspectre, 1);
    b.e.amp[2] = 70;
    c.action(b);
    EXPECT_EQ(b.e.maxspectre, 70) << c.nom;

    // A drawing that does not happen (a size of 0) keeps nothing.
    banc petit;
    petit.synth.lampespectreentree.clic();
    petit.p.spectres.prendstaille(50, 288);
    petit.e.largcopie = 0;
    petit.e.amp[2] = 70;
    if (std::string(c.nom) != "resize") {
      c.action(petit);
      EXPECT_EQ(petit.e.maxspectre, 1) << c.nom << " at a size of 0";
    }
  }

  // A drawing showing no spectrum scales from the kept maximum and leaves it.
  banc b;
  b.synth.lampespectreentree.clic();
  b.synth.rangs[2].amplitude.positionne(40);
  b.synth.lampespectreentree.clic();
  b.e.amp[2] = 90;
  b.p.spectres.basculevaleurs();
  EXPECT_EQ(b.e.maxspectre, 40);
  EXPECT_NE(b.imagespectre.picture->texte("40"), nullptr);
}

TEST(Fengraphe, AWindowTakesTheSizeOfTheCanvasItsPictureFills)
{
  banc b;
  b.synth.lampespectreentree.clic();
  b.p.bode.montre();
  struct cas {
    const char* fenetre;
    imageenregistreuse& img;
  };
  for (const cas& c : {cas{"temps", b.imagegraphe}, cas{"spectres", b.imagespectre}, cas{"bode", b.imagebode}}) {
    b.p.tailleimage(c.fenetre, 613, 257);
    ASSERT_NE(c.img.picture, nullptr) << c.fenetre;
    EXPECT_EQ(c.img.picture->W, 613) << c.fenetre;
    EXPECT_EQ(c.img.picture->H, 257) << c.fenetre;
  }
  const int avant = b.imagegraphe.assignations + b.imagespectre.assignations + b.imagebode.assignations;
  b.p.tailleimage("mesures", 100, 100);
  EXPECT_EQ(b.imagegraphe.assignations + b.imagespectre.assignations + b.imagebode.assignations, avant);
  EXPECT_EQ(b.p.temps.largeur(), 613 + cadregraphe.W);
}

TEST(Fengraphe, SwitchedOnTheSpanButtonsChangeItsPeriodsWithinBounds)
{
  banc b;
  b.synth.rangs[1].amplitude.positionne(100);
  b.synth.lampefiltre(typefiltre::passebas).clic();
  b.e.pargraph.axesorigine = false;
  b.synth.curseurmoyenne.positionne(200);
  const double tmax = b.e.tmax, ymin = b.e.ymin, ymax = b.e.ymax;
  const int avant = b.refreshes();
  b.p.transitoire(true);
  EXPECT_EQ(b.refreshes(), avant + 1);
  EXPECT_TRUE(b.e.voirtransitoire);
  // The range of the curves switched on, which start from 0 below the steady signal's.
  etatsynth attendu = b.e;
  graphetemps{}.plagedemarrage(attendu);
  EXPECT_EQ(b.e.ymin, attendu.ymin);
  EXPECT_EQ(b.e.ymax, attendu.ymax);
  EXPECT_LT(b.e.ymin, ymin);
  b.p.temps.doubletemps();
  EXPECT_EQ(b.e.periodestransitoire, 20);
  b.p.temps.divisetemps();
  b.p.temps.divisetemps();
  EXPECT_EQ(b.e.periodestransitoire, 5);
  EXPECT_EQ(b.e.tmax, tmax) << "the steady span is kept for its return";
  for (int i = 0; i < 20; ++i) {
    b.p.temps.divisetemps();
  }
  EXPECT_EQ(b.e.periodestransitoire, 0.15625);
  for (int i = 0; i < 40; ++i) {
    b.p.temps.doubletemps();
  }
  EXPECT_EQ(b.e.periodestransitoire, 81920);
  EXPECT_FALSE(b.p.temps.periodestransitoire(0.05));
  EXPECT_FALSE(b.p.temps.periodestransitoire(100001));
  EXPECT_EQ(b.e.periodestransitoire, 81920);
  EXPECT_TRUE(b.p.temps.periodestransitoire(10));
  // Back to the steady state: its range again.
  b.p.transitoire(false);
  EXPECT_EQ(b.e.ymin, ymin);
  EXPECT_EQ(b.e.ymax, ymax);
  b.p.temps.divisetemps();
  EXPECT_EQ(b.e.periodestransitoire, 10);
  EXPECT_DOUBLE_EQ(b.e.tmax, 0.006);
}

TEST(Fenspectres, TheDecibelsButtonComesBackToTheScaleBefore)
{
  banc b;
  b.synth.lampespectreentree.allume(true);
  b.p.parametres.surechellespectre(echellespectre::efficace);
  b.p.spectres.basculedecibels();
  EXPECT_EQ(b.e.unitespectre, echellespectre::decibels);
  EXPECT_NE(b.imagespectre.picture->texte("dB"), nullptr);
  b.p.spectres.basculedecibels();
  EXPECT_EQ(b.e.unitespectre, echellespectre::efficace);
  EXPECT_NE(b.imagespectre.picture->texte("RMS"), nullptr);
}

TEST(Fengraphe, TheGraphsWriteEveryNumberWithAPointWhateverTheReadersConvention)
{
  // A French desktop writes Mesures and the filter response with decimal commas; the time graph's
  // and the spectra's windows keep the point of their axes' labels for their other texts too.
  banc b;
  b.p.nombres = conventionnombres::francaise();
  b.e.filtre = typefiltre::passebas;
  b.e.f0 = 300;
  b.e.amort = 0.2;
  b.e.ampmax = 0.5;
  b.e.unitespectre = echellespectre::amplitude;
  b.e.voirvaleurs = true;
  b.e.spectreentree = true;
  b.synth.rangs[1].amplitude.positionne(100);
  b.synth.rangs[2].amplitude.positionne(37);
  b.p.temps.periodestransitoire(10);
  b.p.transitoire(true);
  const auto decimale = [](const std::string& t, char separateur) {
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
      if (t[i] == separateur && std::isdigit(static_cast<unsigned char>(t[i + 1]))) {
        return true;
      }
    }
    return false;
  };
  for (const imageenregistreuse* image : {&b.imagegraphe, &b.imagespectre}) {
    ASSERT_NE(image->picture, nullptr);
    bool etablissement = false, point = false;
    for (const textetrace& t : image->picture->textes) {
      EXPECT_FALSE(decimale(t.texte, ',')) << t.texte;
      point = point || decimale(t.texte, '.');
      etablissement = etablissement || t.texte.starts_with("5 % : ");
    }
    EXPECT_EQ(etablissement, image == &b.imagegraphe);
    EXPECT_TRUE(point);
  }
}
