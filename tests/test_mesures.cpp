#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "physics/mesures.h"
#include "physics/signal.h"
#include "physics/sommesinus.h"
#include "support/etats.h"

using namespace harmonie;

namespace {
constexpr double pi = std::numbers::pi;
constexpr double racine2 = std::numbers::sqrt2;

// The signal's values on a fine regular grid: a check that shares nothing with the refinement.
struct brut {
  double min, max, moyenneabs;
};
brut parechantillons(const sommesinus& s, int N = 400000)
{
  brut b{valeurperiode(s, 0), valeurperiode(s, 0), 0};
  for (int i = 0; i < N; ++i) {
    double v = s.moyenne;
    for (std::size_t n = 1; n <= 12; ++n) {
      v += s.amplitude[n] * std::sin(2 * pi * static_cast<double>(n) * i / N + s.phase[n]);
    }
    b.min = std::min(b.min, v);
    b.max = std::max(b.max, v);
    b.moyenneabs += std::fabs(v) / N;
  }
  return b;
}

etatsynth avec(std::initializer_list<std::pair<int, double>> amps, double ampmax = 1.0)
{
  etatsynth e = etatdemarre();
  e.ampmax = ampmax;
  for (auto [n, a] : amps) {
    e.amp[static_cast<std::size_t>(n)] = a;
  }
  recalcule(e);
  return e;
}
} // namespace

TEST(Mesures, ExtremesAndMeanOfAbsoluteValueAreExact)
{
  // Spectra drawn at random, some with a mean, some with few ranks: the refined extremes agree
  // with a grid of 400000 points (whose own error is below 1e-8 of the amplitudes), and are never
  // below it; the exact mean of |x| agrees with the grid's.
  std::mt19937 alea(7);
  std::uniform_real_distribution<double> u(0, 1);
  for (int essai = 0; essai < 12; ++essai) {
    sommesinus s;
    s.moyenne = essai % 3 == 0 ? 0 : 60 * (u(alea) - 0.5);
    const int rangs = 1 + essai % 12;
    for (int n = 1; n <= rangs; ++n) {
      const auto i = static_cast<std::size_t>(n);
      s.amplitude[i] = u(alea) < 0.3 ? 0 : 100 * u(alea);
      s.phase[i] = 2 * pi * u(alea);
    }
    const allure x = allureexacte(s);
    const brut b = parechantillons(s);
    EXPECT_NEAR(x.max, b.max, 1e-6) << essai;
    EXPECT_NEAR(x.min, b.min, 1e-6) << essai;
    EXPECT_GE(x.max, b.max - 1e-12) << essai;
    EXPECT_LE(x.min, b.min + 1e-12) << essai;
    EXPECT_NEAR(x.moyenneabsolue, b.moyenneabs, 1e-6) << essai;
  }
}

TEST(Mesures, PeakIsTheTrueMaximumNotTheGraphsSamples)
{
  // Rank 12 alone, its crests halfway between the time graph's 101 samples (which fall every
  // 0.04 of its own period).
  sommesinus s;
  s.amplitude[12] = 100;
  s.phase[12] = 2 * pi * 0.23;
  double echantillons = 0;
  for (int i = 0; i <= 100; ++i) {
    echantillons = std::max(echantillons, valeurperiode(s, i / 100.0));
  }
  EXPECT_LT(echantillons, 99.3);
  const allure p = allureexacte(s);
  EXPECT_NEAR(p.max, 100, 1e-9);
  EXPECT_NEAR(p.min, -100, 1e-9);
  EXPECT_NEAR(p.moyenneabsolue, 200 / pi, 1e-9);
  // Never crossing zero: the mean of |x| is the mean.
  sommesinus d;
  d.moyenne = 150;
  d.amplitude[1] = 100;
  d.amplitude[2] = 40;
  EXPECT_NEAR(allureexacte(d).moyenneabsolue, 150, 1e-12);
  // A constant: its own extremes, its own absolute value.
  sommesinus c;
  c.moyenne = -3;
  const allure k = allureexacte(c);
  EXPECT_EQ(k.min, -3);
  EXPECT_EQ(k.max, -3);
  EXPECT_EQ(k.moyenneabsolue, 3);
}

TEST(Mesures, SingleHarmonic)
{
  // Amplitude A in u: RMS A/sqrt2, crest factor sqrt2, form factor pi/(2 sqrt2), no distortion;
  // whatever the rank, the phase and the value of 100 %.
  struct cas {
    int rang;
    double pct, phase, ampmax;
  };
  const cas table[] = {{1, 100, 0, 1}, {1, 40, 90, 2.5}, {3, 70, -90, 1}, {12, 5, 180, 1e-3}};
  for (const cas& c : table) {
    etatsynth e = avec({{c.rang, c.pct}}, c.ampmax);
    e.phase[static_cast<std::size_t>(c.rang)] = c.phase;
    const mesures m = calculmesures(e);
    const double A = c.pct / 100 * c.ampmax;
    const grandeurs& g = m.entree;
    EXPECT_EQ(g.moyenne, 0);
    EXPECT_NEAR(g.efficace, A / racine2, 1e-12 * A);
    EXPECT_NEAR(g.efficaceac, A / racine2, 1e-12 * A);
    EXPECT_NEAR(g.crete, A, 1e-12 * A);
    EXPECT_NEAR(g.cretecrete, 2 * A, 1e-12 * A);
    ASSERT_TRUE(g.facteurcrete && g.facteurforme);
    EXPECT_NEAR(*g.facteurcrete, racine2, 1e-12);
    EXPECT_NEAR(*g.facteurforme, pi / (2 * racine2), 1e-9);
    if (c.rang == 1) {
      ASSERT_TRUE(g.thd);
      EXPECT_EQ(*g.thd, 0);
    } else {
      EXPECT_FALSE(g.thd) << "no fundamental, no distortion figure";
    }
    const mesurerang& l = m.rangs[static_cast<std::size_t>(c.rang)];
    EXPECT_EQ(l.frequence, 100.0 * c.rang);
    EXPECT_EQ(l.entree, c.pct);
    EXPECT_NEAR(l.entreecrete, A, 1e-15 * A);
    EXPECT_NEAR(l.entreeefficace, A / racine2, 1e-15 * A);
    EXPECT_EQ(l.phaseentree, c.phase);
    ASSERT_TRUE(l.partentree);
    EXPECT_NEAR(*l.partentree, 100, 1e-12);
    // No filter: the output is the input.
    EXPECT_EQ(l.gain, 1);
    ASSERT_TRUE(l.gaindb);
    EXPECT_EQ(*l.gaindb, 0);
    EXPECT_EQ(l.sortie, c.pct);
    EXPECT_EQ(l.phasesortie, c.phase);
    ASSERT_TRUE(m.rapportdb);
    EXPECT_NEAR(*m.rapportdb, 0, 1e-12);
  }
}

TEST(Mesures, SquarePreset)
{
  const double a[13] = {0, 100, 0, 33, 0, 20, 0, 14, 0, 11, 0, 9, 0};
  etatsynth e = avec({{1, 100}, {3, 33}, {5, 20}, {7, 14}, {9, 11}, {11, 9}}, 2);
  const mesures m = calculmesures(e);
  double somme = 0, harmoniques = 0;
  for (int n = 1; n <= 12; ++n) {
    somme += a[n] * a[n] / 2;
    harmoniques += n >= 2 ? a[n] * a[n] : 0;
  }
  const double efficace = std::sqrt(somme) / 100 * 2;
  EXPECT_NEAR(m.entree.efficace, efficace, 1e-14);
  ASSERT_TRUE(m.entree.thd);
  EXPECT_NEAR(*m.entree.thd, std::sqrt(harmoniques) / 100 * 100, 1e-12);
  // The peak of the truncated series, against a fine grid of the state's own signal.
  double crete = 0;
  for (int i = 0; i < 200000; ++i) {
    crete = std::max(crete, std::fabs(synthese(e, i / 200000.0 / e.frequence)));
  }
  EXPECT_NEAR(m.entree.crete, crete, 1e-8);
  EXPECT_NEAR(*m.entree.facteurcrete, crete / efficace, 1e-8);
  // The shares of power add up to the whole.
  double parts = 0;
  for (const mesurerang& l : m.rangs) {
    parts += l.partentree.value_or(0);
  }
  EXPECT_NEAR(parts, 100, 1e-12);
}

TEST(Mesures, LowPassAtTheFundamental)
{
  // f0 = frequence, m = 0.5: rank 1 passes with gain 1 and turns by -90°.
  etatsynth e = avec({{1, 80}, {2, 50}});
  e.filtre = typefiltre::passebas;
  e.f0 = 100;
  e.amort = 0.5;
  e.phase[1] = 90;
  const mesures m = calculmesures(e);
  const mesurerang& l = m.rangs[1];
  EXPECT_NEAR(l.gain, 1, 1e-15);
  EXPECT_NEAR(*l.gaindb, 0, 1e-12);
  EXPECT_DOUBLE_EQ(l.dephasage, -90);
  EXPECT_NEAR(l.sortie, 80, 1e-13);
  EXPECT_DOUBLE_EQ(l.phasesortie, 0);
  // Rank 2 (X = 2): |T| = 1 / sqrt(9 + 4) and the same output as calculsortie gives.
  const mesurerang& r2 = m.rangs[2];
  EXPECT_NEAR(r2.gain, 1 / std::sqrt(13.0), 1e-15);
  EXPECT_NEAR(*r2.gaindb, 20 * std::log10(1 / std::sqrt(13.0)), 1e-12);
  calculsortie(e);
  for (std::size_t n = 1; n <= 12; ++n) {
    EXPECT_EQ(m.rangs[n].sortie, e.sortiefiltre[n].amplitude) << n;
    if (e.amp[n] != 0) {
      EXPECT_DOUBLE_EQ(m.rangs[n].phasesortie, e.sortiefiltre[n].phase) << n;
    }
  }
  // Output power over input power.
  const double pe = (80.0 * 80 + 50.0 * 50) / 2;
  const double ps = (80.0 * 80 + 50.0 * 50 / 13) / 2;
  EXPECT_NEAR(*m.rapportdb, 10 * std::log10(ps / pe), 1e-12);
  EXPECT_NEAR(m.sortie.efficace, std::sqrt(ps) / 100, 1e-14);
}

TEST(Mesures, MeanOnly)
{
  etatsynth e = etatdemarre();
  e.ampmax = 2;
  e.moyenne = 50;
  const mesures m = calculmesures(e);
  EXPECT_EQ(m.rangs[0].entree, 50);
  EXPECT_EQ(m.rangs[0].entreecrete, 1);
  EXPECT_EQ(m.rangs[0].entreeefficace, 1);
  EXPECT_EQ(*m.rangs[0].partentree, 100);
  EXPECT_EQ(m.entree.moyenne, 1);
  EXPECT_EQ(m.entree.efficace, 1);
  EXPECT_EQ(m.entree.efficaceac, 0);
  EXPECT_EQ(m.entree.crete, 1);
  EXPECT_EQ(m.entree.cretecrete, 0);
  EXPECT_EQ(*m.entree.facteurcrete, 1);
  EXPECT_EQ(*m.entree.facteurforme, 1);
  EXPECT_FALSE(m.entree.thd);
  // A negative mean: its peak is its size, its form factor 1.
  e.moyenne = -50;
  const mesures n = calculmesures(e);
  EXPECT_EQ(n.entree.moyenne, -1);
  EXPECT_EQ(n.entree.crete, 1);
  EXPECT_EQ(*n.entree.facteurforme, 1);
  // A high-pass removes it all: nothing comes out, and no ratio or factor exists.
  e.moyenne = 50;
  e.filtre = typefiltre::passehaut;
  const mesures h = calculmesures(e);
  EXPECT_EQ(h.rangs[0].gain, 0);
  EXPECT_FALSE(h.rangs[0].gaindb);
  EXPECT_EQ(h.sortie.moyenne, 0);
  EXPECT_EQ(h.sortie.efficace, 0);
  EXPECT_FALSE(h.sortie.facteurcrete);
  EXPECT_FALSE(h.sortie.facteurforme);
  EXPECT_FALSE(h.rangs[0].partsortie);
  EXPECT_FALSE(h.rapportdb);
}

TEST(Mesures, BandStopRemovingTheFundamental)
{
  etatsynth e = avec({{1, 100}, {3, 33}});
  e.filtre = typefiltre::coupebande;
  e.f0 = 100;
  const mesures m = calculmesures(e);
  EXPECT_EQ(m.rangs[1].gain, 0);
  EXPECT_FALSE(m.rangs[1].gaindb);
  EXPECT_EQ(m.rangs[1].sortie, 0);
  ASSERT_TRUE(m.entree.thd);
  EXPECT_NEAR(*m.entree.thd, 33, 1e-12);
  EXPECT_FALSE(m.sortie.thd);
  EXPECT_EQ(*m.rangs[1].partsortie, 0);
  EXPECT_NEAR(*m.rangs[3].partsortie, 100, 1e-12);
}

TEST(Mesures, HugeValueOf100PercentStaysFinite)
{
  etatsynth e = avec({{1, 100}, {2, 100}}, 1e300);
  e.filtre = typefiltre::passebas;
  e.f0 = 100;
  e.amort = 0.0001;
  e.moyenne = 400;
  const mesures m = calculmesures(e);
  EXPECT_TRUE(std::isfinite(m.entree.efficace));
  EXPECT_TRUE(std::isfinite(m.sortie.efficace));
  EXPECT_TRUE(std::isfinite(m.sortie.crete));
  const double g2 = 100 / std::sqrt(9 + 16 * 1e-8);
  const double efficace = std::sqrt(400.0 * 400 + 500000.0 * 500000 / 2 + g2 * g2 / 2) / 100;
  EXPECT_NEAR(m.sortie.efficace / 1e300, efficace, 1e-9 * efficace);
}
