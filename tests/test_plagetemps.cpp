#include <gtest/gtest.h>

#include "drawings/plagetemps.h"
#include "physics/filtres.h"

using namespace harmonie;

namespace {
etatsynth depart()
{
  etatsynth e;
  e.filtre = typefiltre::sans;
  e.voirsortie = true;
  return e;
}

void calcule(etatsynth& e)
{
  calculsortie(e);
  memoiresinus m;
  calculextremes(e, m);
}
} // namespace

TEST(Extremes, FlatZeroFallsBackToMinusOnePlusOne)
{
  etatsynth e = depart();
  calcule(e);
  EXPECT_EQ(e.pasy, 0.1);
  EXPECT_NEAR(e.ymin, -1.1, 1e-12);
  EXPECT_NEAR(e.ymax, 1.1, 1e-12);
}

TEST(Extremes, FlatNonZeroMeanIsNotAFallback)
{
  etatsynth e = depart();
  e.moyenne = 50;
  calcule(e);
  EXPECT_EQ(e.pasy, 0.1); // from the span 0.5, not 2
  EXPECT_NEAR(e.ymin, -0.1, 1e-12); // 0 included
  EXPECT_NEAR(e.ymax, 0.6, 1e-12);
}

TEST(Extremes, ShownHarmonicsEnterWithTheirExactPeaks)
{
  etatsynth e = depart();
  e.amp[1] = 100;
  e.amp[3] = 33;
  calcule(e);
  // The sampled sum stays within +-0.95: the range ends one step above.
  EXPECT_NEAR(e.ymax, 1.0, 1e-12);
  EXPECT_NEAR(e.ymin, -1.0, 1e-12);
  e.voirharmo[1] = true;
  calcule(e);
  EXPECT_NEAR(e.ymax, 1.1, 1e-12);
  EXPECT_NEAR(e.ymin, -1.1, 1e-12);
  // A shown harmonic of amplitude 0 adds nothing.
  e.voirharmo[1] = false;
  e.voirharmo[2] = true;
  calcule(e);
  EXPECT_NEAR(e.ymax, 1.0, 1e-12);
  // In signal units: with a full scale of 10, the sum stays within 9.5 and the range ends at 10;
  // rank 1 shown reaches 10 and the range one step above.
  e.ampmax = 10;
  e.voirharmo[2] = false;
  calcule(e);
  EXPECT_NEAR(e.ymax, 10, 1e-12);
  e.voirharmo[1] = true;
  calcule(e);
  EXPECT_NEAR(e.ymax, 11, 1e-12);
  EXPECT_NEAR(e.ymin, -11, 1e-12);
}

TEST(Extremes, OneFullPeriodIsSampled)
{
  // Phase 180: the positive peak lies in the second half of the period.
  etatsynth e = depart();
  e.amp[1] = 100;
  e.phase[1] = 180;
  e.frequence = 7;
  calcule(e);
  EXPECT_GT(e.ymax, 0.95);
  EXPECT_NEAR(e.ymax, -e.ymin, 1e-9);
  const double haut = e.ymax;
  e.frequence = 100000;
  calcule(e);
  EXPECT_NEAR(e.ymax, haut, 1e-9);
}

TEST(Extremes, OutputAndIdealWaveformWidenTheRange)
{
  etatsynth e = depart();
  e.amp[1] = 100;
  e.filtre = typefiltre::passebas;
  e.f0 = 100;
  e.amort = 0.1; // resonance: gain 5 at the fundamental
  calcule(e);
  EXPECT_GE(e.ymax, 5 - 1e-9);
  EXPECT_LE(e.ymin, -5 + 1e-9);
  e.voirsortie = false;
  calcule(e);
  EXPECT_NEAR(e.ymax, 1.1, 1e-9);

  e.forme = formesignal::monoalternance;
  e.voirsignal = true;
  calcule(e);
  EXPECT_GE(e.ymax, 2 - 1e-9); // the half-wave peak is 2 * ampmax
  EXPECT_NEAR(e.ymin, -1.1, 1e-9);
}

TEST(Extremes, IdealWaveformOfFreeSynthesisBringsZeroIn)
{
  etatsynth e = depart();
  e.pargraph.axesorigine = false;
  e.voirsortie = false;
  e.moyenne = -50;
  e.amp[1] = 10;
  calcule(e);
  EXPECT_LT(e.ymax, 0);
  e.voirsignal = true; // free synthesis: the ideal waveform is 0
  calcule(e);
  EXPECT_GT(e.ymax, 0);
}
