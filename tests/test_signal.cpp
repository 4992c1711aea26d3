#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "physics/filtres.h"
#include "physics/signal.h"

using namespace harmonie;

namespace {
etatsynth sansfiltre()
{
  etatsynth e;
  e.filtre = typefiltre::sans;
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
  e.ampmax = 2;
  EXPECT_NEAR(harmonique(e, 1, 0), 2, 1e-12);
  EXPECT_NEAR(synthese(e, 0), 2, 1e-12);
  // Rank 3 at 50 % with phase 180 contributes -sin(3 wt) * 0.5 * ampref.
  e.amp[1] = 0;
  e.amp[3] = 50;
  e.phase[3] = 180;
  const double t = 1.0 / 100 / 12; // 3 w t = pi / 2
  EXPECT_NEAR(synthese(e, t), -1, 1e-12);
  EXPECT_NEAR(harmonique(e, 3, t), -1, 1e-12);
  e.moyenne = 12; // 12 % of 2
  EXPECT_NEAR(synthese(e, t), -0.76, 1e-12);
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
  e.moyenne = 50;
  calculsortie(e);
  EXPECT_EQ(synthese(e, 0.003), 0.5);
  EXPECT_EQ(sortie(e, 0.003), 0.5);
  e.filtre = typefiltre::passebande;
  calculsortie(e);
  EXPECT_EQ(sortie(e, 0.003), 0);
  e.filtre = typefiltre::passehaut;
  calculsortie(e);
  EXPECT_EQ(sortie(e, 0.003), 0);

  // Low-pass at the fundamental, m = 0.5: the output fundamental lags a quarter period.
  e.moyenne = 0;
  e.filtre = typefiltre::passebas;
  e.f0 = 100;
  e.amort = 0.5;
  e.amp[1] = 100;
  calculsortie(e);
  EXPECT_NEAR(sortie(e, 0), -1 * e.sortiefiltre[1].amplitude / 100 * e.ampmax, 1e-12);
  EXPECT_NEAR(sortie(e, 0.0025), 0, 1e-12);
}

TEST(Signal, NoFilterGivesTheInputBack)
{
  std::mt19937 alea(7);
  std::uniform_int_distribution<int> pct(0, 100), offs(0, 3), moy(-400, 400);
  const double phases[] = {-90, 0, 90, 180};
  for (int essai = 0; essai < 50; ++essai) {
    etatsynth e = sansfiltre();
    e.moyenne = moy(alea);
    e.ampmax = 2.5;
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

namespace {

// The kept sines, one memory for every series of these tests: a change must or must not make
// them computed again, as the drawings' memories do.
memoiresinus sinus;

// Bit for bit, as the pictures depend on it.
bool memesbits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void verifieserie(const etatsynth& e, const std::vector<double>& ts)
{
  std::vector<double> ys;
  synthese(e, ts, ys, sinus);
  ASSERT_EQ(ys.size(), ts.size());
  for (std::size_t j = 0; j < ts.size(); ++j) {
    EXPECT_TRUE(memesbits(ys[j], synthese(e, ts[j]))) << "entrée, t = " << ts[j];
  }
  sortie(e, ts, ys, sinus);
  for (std::size_t j = 0; j < ts.size(); ++j) {
    EXPECT_TRUE(memesbits(ys[j], sortie(e, ts[j]))) << "sortie, t = " << ts[j];
  }
  for (int k = 1; k <= 12; ++k) {
    harmonique(e, k, ts, ys, sinus);
    for (std::size_t j = 0; j < ts.size(); ++j) {
      EXPECT_TRUE(memesbits(ys[j], harmonique(e, k, ts[j]))) << "harmonique " << k << ", t = " << ts[j];
    }
  }
}

} // namespace

// The series of instants give the very values of one instant at a time, through a sequence of
// changes where the kept sines must, or must not, be computed anew.
TEST(Signal, SeriesGiveTheValuesOfOneInstantAtATime)
{
  etatsynth e;
  e.filtre = typefiltre::passebas;
  e.f0 = 350;
  e.amort = 0.3;
  for (std::size_t n = 1; n <= 12; ++n) {
    e.amp[n] = n % 3 == 0 ? 0 : 100.0 / static_cast<double>(n);
    e.phase[n] = n % 2 ? 0 : 90;
  }
  calculsortie(e);
  std::vector<double> ts, autres;
  for (int i = 0; i <= 240; ++i) {
    ts.push_back(0.011 * i / 240);
    autres.push_back(0.005 + 0.011 * i / 240);
  }
  const std::vector<std::pair<const char*, std::function<void(etatsynth&)>>> changements{
      {"rien", [](etatsynth&) {}},
      {"amplitude", [](etatsynth& x) { x.amp[2] = 37; }},
      {"amplitude nulle mise", [](etatsynth& x) { x.amp[3] = 20; }},
      {"phase d'un rang", [](etatsynth& x) { x.phase[4] = 180; }},
      {"phase -0", [](etatsynth& x) { x.phase[1] = -0.0; }},
      {"phase 0", [](etatsynth& x) { x.phase[1] = 0.0; }},
      {"f0", [](etatsynth& x) { x.f0 = 420; }},
      {"fréquence", [](etatsynth& x) { x.frequence = 250; }},
      {"valeur de 100 %", [](etatsynth& x) { x.ampmax = 3.5; }},
      {"moyenne", [](etatsynth& x) { x.moyenne = -75; }},
      {"retour", [](etatsynth& x) { x.frequence = 100; x.phase[4] = 0; }},
  };
  for (const auto& [nom, change] : changements) {
    SCOPED_TRACE(nom);
    change(e);
    calculsortie(e);
    verifieserie(e, ts);
    verifieserie(e, autres);
    verifieserie(e, ts);
  }
}

// More series than the memory keeps: the one used longest ago is made anew for the next, never
// read with the sines of its former instants or frequency.
TEST(Signal, SeriesStayRightWhenTheMemoryIsFull)
{
  etatsynth e;
  for (std::size_t n = 1; n <= 12; ++n) {
    e.amp[n] = 100.0 / static_cast<double>(n);
    e.phase[n] = n % 2 ? 0 : 90;
  }
  std::vector<double> ts;
  for (int i = 0; i <= 100; ++i) {
    ts.push_back(0.01 * i / 100);
  }
  for (int tour = 0; tour < 3; ++tour) {
    for (int f = 0; f < 11; ++f) {
      SCOPED_TRACE(f);
      e.frequence = 100 + 37 * f;
      calculsortie(e);
      verifieserie(e, ts);
    }
  }
}

// A rank of amplitude 0 adds nothing, unless its sine is NaN: instants so far that the argument
// overflows give NaN sums in both forms, and an empty series gives nothing.
TEST(Signal, SeriesKeepNaNOfZeroRanksAndEmptySeries)
{
  etatsynth e;
  e.frequence = 999999;
  e.amp[1] = 50;
  calculsortie(e);
  const std::vector<double> loin{0.0, 1e300, 1.7e308, -1e308};
  std::vector<double> ys;
  synthese(e, loin, ys, sinus);
  ASSERT_EQ(ys.size(), loin.size());
  EXPECT_FALSE(std::isnan(ys[0]));
  EXPECT_TRUE(std::isnan(ys[2]));
  verifieserie(e, loin);
  e.amp[1] = 0; // every rank 0: the sums are still NaN where the arguments overflow
  calculsortie(e);
  synthese(e, loin, ys, sinus);
  EXPECT_TRUE(std::isnan(ys[2]));
  verifieserie(e, loin);
  synthese(e, {}, ys, sinus);
  EXPECT_TRUE(ys.empty());
}
