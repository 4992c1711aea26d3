#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "commandline/lettres.h"
#include "physics/formes.h"
#include "physics/sommesinus.h"

using namespace harmonie;

namespace {
constexpr double pi = std::numbers::pi;

etatsynth forme(char lettre)
{
  etatsynth e;
  e.forme = *formede(lettre);
  return e;
}
} // namespace

TEST(Presets, PhasesOfEveryPreset)
{
  struct cas {
    char lettre;
    int phases[12];
  };
  const cas table[] = {
      {'S', {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {'C', {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {'T', {0, 0, 180, 0, 0, 0, 180, 0, 0, 0, 180, 0}},
      {'M', {90, 90, 0, -90, 0, 90, 0, -90, 0, 90, 0, -90}},
      {'B', {0, 90, 0, -90, 0, 90, 0, -90, 0, 90, 0, -90}},
      {'R', {0, 0, 90, 0, 0, -90, 0, 0, 90, 0, 0, -90}},
  };
  for (const cas& c : table) {
    const preset& p = presetde(*formede(c.lettre));
    EXPECT_EQ(lettrede(p.forme), c.lettre);
    for (std::size_t k = 0; k < 12; ++k) {
      EXPECT_EQ(degres(p.phases[k]), c.phases[k]) << c.lettre << " rank " << k + 1;
    }
  }
  // In button order, each preset its own row.
  for (int k = 0; k < nbformes; ++k) {
    EXPECT_EQ(indice(presets[static_cast<std::size_t>(k)].forme), k);
  }
}

TEST(Presets, TableMatchesTheFourierSeriesOfTheIdealWaveform)
{
  // The mean and the first ranks of each preset are the Fourier coefficients of its ideal
  // waveform, to the table's whole percent: amplitude and phase (sin(wt + phase)).
  for (const char lettre : {'C', 'T', 'M', 'B', 'R'}) {
    etatsynth e = forme(lettre);
    const preset& p = presetde(*formede(lettre));
    e.moyenne = p.moyenne;
    const int N = 20000;
    const double T = 1.0 / e.frequence;
    double moyenne = 0;
    double a[13] = {}, b[13] = {};
    for (int i = 0; i < N; ++i) {
      const double t = (i + 0.5) * T / N;
      const double v = signalideal(e, t);
      moyenne += v / N;
      for (int n = 1; n <= 12; ++n) {
        a[n] += 2 * v * std::cos(2 * pi * n * e.frequence * t) / N;
        b[n] += 2 * v * std::sin(2 * pi * n * e.frequence * t) / N;
      }
    }
    const double moyenneattendue = lettre == 'T' ? valeurmoyenne(e) : p.moyenne / 100.0;
    EXPECT_NEAR(moyenne, moyenneattendue, 0.006) << lettre;
    for (int n = 1; n <= nbrangs; ++n) {
      const double A = p.amplitudes[static_cast<std::size_t>(n - 1)] / 100.0;
      const double phi = degres(p.phases[static_cast<std::size_t>(n - 1)]) * pi / 180;
      EXPECT_NEAR(a[n], A * std::sin(phi), 0.006) << lettre << " rank " << n;
      EXPECT_NEAR(b[n], A * std::cos(phi), 0.006) << lettre << " rank " << n;
      // The table holds each amplitude rounded to the whole percent.
      EXPECT_EQ(std::lround(100 * std::hypot(a[n], b[n])), p.amplitudes[static_cast<std::size_t>(n - 1)])
          << lettre << " rank " << n;
    }
  }
}

TEST(Signalideal, ShapesAtKeyInstants)
{
  const double T = 0.01; // 100 Hz
  etatsynth e = forme('C');
  e.moyenne = 30;
  const double Ac = pi / 4;
  EXPECT_EQ(signalideal(e, 0), Ac);
  EXPECT_EQ(signalideal(e, 0.5 * T), -Ac);
  EXPECT_EQ(signalideal(e, 0.25 * T), Ac); // no mean value added to the square

  e.forme = formesignal::triangle;
  const double At = pi * pi / 8;
  EXPECT_NEAR(signalideal(e, 0), 0.3, 1e-12);
  EXPECT_NEAR(signalideal(e, 0.25 * T), At + 0.3, 1e-12);
  EXPECT_NEAR(signalideal(e, 0.5 * T), 0.3, 1e-12);
  EXPECT_NEAR(signalideal(e, 0.75 * T), -At + 0.3, 1e-12);

  e.forme = formesignal::monoalternance;
  EXPECT_NEAR(signalideal(e, 0), 2, 1e-12);
  EXPECT_NEAR(signalideal(e, 0.25 * T), 0, 1e-12); // x = pi / 2
  EXPECT_NEAR(signalideal(e, 0.5 * T), 0, 1e-12); // x = pi
  EXPECT_NEAR(signalideal(e, 0.4 * T), 0, 1e-12);

  e.forme = formesignal::bialternance;
  EXPECT_NEAR(signalideal(e, 0), 3 * pi / 4, 1e-12);
  EXPECT_NEAR(signalideal(e, 0.5 * T), 3 * pi / 4, 1e-12);

  e.forme = formesignal::redressement;
  const double Ar = 8 * pi / (3 * std::sqrt(3.0));
  EXPECT_NEAR(signalideal(e, 0), Ar, 1e-12);
  EXPECT_NEAR(signalideal(e, T / 3), Ar, 1e-12);
  EXPECT_NEAR(signalideal(e, T / 6), Ar * 0.5, 1e-12); // where two cosines cross

  e.forme = formesignal::libre;
  EXPECT_EQ(signalideal(e, 0.0012), 0);
}

TEST(Signalideal, ScalesWithTheFullScaleValue)
{
  etatsynth e = forme('B');
  e.ampmax = 4;
  EXPECT_NEAR(signalideal(e, 0), 3 * pi, 1e-12);
  e.forme = formesignal::triangle;
  e.moyenne = 0;
  EXPECT_NEAR(signalideal(e, 0.0025), pi * pi / 2, 1e-12);
}

TEST(Presets, RectifiedWavesStayAtOrAboveZeroAsTheirIdealCurves)
{
  // A rectified wave is never negative. Its twelve ranks, rounded to the whole percent, may dip
  // below zero only by what truncating the series gives (the half wave's kinks: 0.5 % of its
  // peak), never visibly (a teacher compares the synthesized curve with the ideal one beside it).
  for (const char lettre : {'M', 'B', 'R'}) {
    const etatsynth e = forme(lettre);
    double crete = 0;
    for (int i = 0; i < 20000; ++i) {
      crete = std::max(crete, signalideal(e, i / 20000.0 / e.frequence));
    }
    const preset& p = presetde(e.forme);
    sommesinus s;
    s.moyenne = p.moyenne / 100.0;
    for (int n = 1; n <= nbrangs; ++n) {
      const auto k = static_cast<std::size_t>(n);
      s.amplitude[k] = p.amplitudes[k - 1] / 100.0;
      s.phase[k] = degres(p.phases[k - 1]) * pi / 180;
    }
    const allure a = allureexacte(s);
    EXPECT_GE(a.min, -0.01 * crete) << lettre;
    EXPECT_LE(a.max - a.min, 1.02 * crete) << lettre; // peak to peak, the ideal curve's within 2 %
  }
}
