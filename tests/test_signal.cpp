#include <gtest/gtest.h>

#include <random>

#include "synth/filtres.h"
#include "synth/signal.h"

namespace {
etatsynth sansfiltre()
{
  etatsynth e;
  e.typefiltre = 'S';
  return e;
}
} // namespace

TEST(Signal, DefaultStateIsSilent)
{
  etatsynth e = sansfiltre();
  calculsortie(e);
  for (double t : {0.0, 0.001, 0.0025, 0.0137}) {
    EXPECT_EQ(synthese(e, t), 0);
    EXPECT_EQ(sortie(e, t), 0);
  }
}

TEST(Signal, HarmonicsAreSinesWithPhasesInDegrees)
{
  etatsynth e = sansfiltre();
  e.amp[1] = 100;
  EXPECT_NEAR(synthese(e, 0.0025), 1, 1e-12);
  EXPECT_NEAR(synthese(e, 0.0075), -1, 1e-12);
  EXPECT_NEAR(synthese(e, 0), 0, 1e-12);
  e.phase[1] = 90;
  EXPECT_NEAR(synthese(e, 0), 1, 1e-12);
  e.ampmax = e.ampref = 2;
  EXPECT_NEAR(harmonique(e, 1, 0), 2, 1e-12);
  EXPECT_NEAR(synthese(e, 0), 2, 1e-12);
  // Rank 3 at 50 % with phase 180 contributes -sin(3 wt) * 0.5 * ampref.
  e.amp[1] = 0;
  e.amp[3] = 50;
  e.phase[3] = 180;
  const double t = 1.0 / 100 / 12; // 3 w t = pi / 2
  EXPECT_NEAR(synthese(e, t), -1, 1e-12);
  EXPECT_NEAR(harmonique(e, 3, t), -1, 1e-12);
  e.valmoy = 0.25;
  EXPECT_NEAR(synthese(e, t), -0.75, 1e-12);
  EXPECT_NEAR(harmonique(e, 3, t), -1, 1e-12); // no mean value in a harmonic alone
}

TEST(Signal, EveryRankCountsInTheSumsAlone)
{
  // Each rank alone, at the time its sine peaks, in the input and (without a filter) the output.
  for (std::size_t n = 1; n <= 12; ++n) {
    etatsynth e = sansfiltre();
    e.amp[n] = 100;
    calculsortie(e);
    const double t = 1.0 / (4.0 * static_cast<double>(n) * e.frequence);
    EXPECT_NEAR(synthese(e, t), 1, 1e-9) << n;
    EXPECT_NEAR(sortie(e, t), 1, 1e-9) << n;
  }
}

TEST(Signal, OutputFollowsTheFilter)
{
  etatsynth e = sansfiltre();
  e.P = 50;
  e.valmoy = 0.5;
  calculsortie(e);
  EXPECT_EQ(synthese(e, 0.003), 0.5);
  EXPECT_EQ(sortie(e, 0.003), 0.5);
  e.typefiltre = 'P';
  calculsortie(e);
  EXPECT_EQ(sortie(e, 0.003), 0);
  e.typefiltre = 'H';
  calculsortie(e);
  EXPECT_EQ(sortie(e, 0.003), 0);

  // Low-pass at the fundamental, m = 0.5: the output fundamental lags a quarter period.
  e.P = 0;
  e.valmoy = 0;
  e.typefiltre = 'B';
  e.f0 = 100;
  e.amort = 0.5;
  e.amp[1] = 100;
  calculsortie(e);
  EXPECT_NEAR(sortie(e, 0), -1 * e.ampfiltre[1] / 100 * e.ampref, 1e-12);
  EXPECT_NEAR(sortie(e, 0.0025), 0, 1e-12);
}

TEST(Signal, NoFilterGivesTheInputBack)
{
  std::mt19937 alea(7);
  std::uniform_int_distribution<int> pct(0, 100), offs(0, 3), moy(-400, 400);
  const double phases[] = {-90, 0, 90, 180};
  for (int essai = 0; essai < 50; ++essai) {
    etatsynth e = sansfiltre();
    e.P = moy(alea);
    e.ampmax = e.ampref = 2.5;
    e.valmoy = e.P / 100.0 * e.ampmax;
    for (std::size_t n = 1; n <= 12; ++n) {
      e.amp[n] = pct(alea);
      e.phase[n] = phases[offs(alea)];
    }
    calculsortie(e);
    for (int i = 0; i < 20; ++i) {
      const double t = i * 0.000731;
      EXPECT_NEAR(sortie(e, t), synthese(e, t), 1e-12);
    }
  }
}
