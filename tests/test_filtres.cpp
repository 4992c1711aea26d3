#include <gtest/gtest.h>

#include <complex>
#include <numbers>
#include <random>

#include "physics/filtres.h"

using namespace harmonie;

namespace {
constexpr double pi = std::numbers::pi;
using routine = reponse (*)(const etatsynth&, int);

etatsynth filtre(char type, double f0, double amort, int frequence = 100)
{
  etatsynth e;
  e.typefiltre = type;
  e.f0 = f0;
  e.amort = amort;
  e.frequence = frequence;
  return e;
}
} // namespace

TEST(Filtres, ResponsesAtTheCharacteristicFrequency)
{
  // X = 1: rank 1 of a 100 Hz signal through f0 = 100 Hz.
  struct cas {
    routine r;
    double amort, gain, dephasage;
  };
  const cas table[] = {
      {passebas, 0.705, 1 / 1.41, -pi / 2}, {passehaut, 0.705, 1 / 1.41, pi / 2},
      {passebande, 0.705, 1, 0},            {coupebande, 0.705, 0, -pi / 2},
      {passebas, 0.5, 1, -pi / 2},          {passebas, 0.0001, 5000, -pi / 2},
      {sansfiltre, 0.705, 1, 0},
  };
  for (const cas& c : table) {
    const reponse rep = c.r(filtre('B', 100, c.amort), 1);
    EXPECT_NEAR(rep.gain, c.gain, 1e-9 * c.gain + 1e-12);
    EXPECT_DOUBLE_EQ(rep.dephasage, c.dephasage);
  }
}

TEST(Filtres, ResponsesFarAboveAndAtTheMeanValue)
{
  // X = 100, m = 0.705.
  const etatsynth e = filtre('B', 1, 0.705, 100);
  EXPECT_NEAR(passebas(e, 1).gain, 1e-4, 1e-6);
  EXPECT_NEAR(passebas(e, 1).dephasage, -pi, 0.02);
  EXPECT_LT(passebas(e, 1).dephasage, -pi / 2);
  EXPECT_NEAR(passehaut(e, 1).gain, 1, 1e-3);
  EXPECT_NEAR(passehaut(e, 1).dephasage, 0, 0.02);
  EXPECT_NEAR(coupebande(e, 1).gain, 1, 1e-3);
  EXPECT_NEAR(coupebande(e, 1).dephasage, 0, 0.02);
  EXPECT_NEAR(passebande(e, 1).dephasage, -pi / 2, 0.02);

  // Rank 0 is the mean value: X = 0.
  struct cas {
    routine r;
    double gain, dephasage;
  };
  const cas rang0[] = {{sansfiltre, 1, 0}, {passebas, 1, 0},      {passehaut, 0, pi},
                       {passebande, 0, pi / 2}, {coupebande, 1, 0}};
  for (const cas& c : rang0) {
    const reponse rep = c.r(e, 0);
    EXPECT_EQ(rep.gain, c.gain);
    EXPECT_EQ(rep.dephasage, c.dephasage);
  }
}

TEST(Filtres, GainAndShiftAreModulusAndArgumentOfTheTransferFunction)
{
  std::mt19937 alea(2026);
  std::uniform_real_distribution<double> logf0(-3, 6), m(0.0001, 5);
  std::uniform_int_distribution<int> freq(1, 999999);
  const std::complex<double> j(0, 1);
  for (int essai = 0; essai < 2000; ++essai) {
    const etatsynth e = filtre('B', std::pow(10.0, logf0(alea)), m(alea), freq(alea));
    for (int n = 1; n <= 12; ++n) {
      const double x = n * e.frequence / e.f0;
      if (std::fabs(1 - x * x) < 1e-9) {
        continue; // the argument of a vanishing band-stop numerator is a convention
      }
      const std::complex<double> jx = j * x;
      const std::complex<double> d = 1.0 + 2.0 * e.amort * jx + jx * jx;
      const std::pair<routine, std::complex<double>> types[] = {
          {passebas, 1.0 / d},
          {passehaut, jx * jx / d},
          {passebande, 2.0 * e.amort * jx / d},
          {coupebande, (1.0 + jx * jx) / d}};
      for (const auto& [r, t] : types) {
        const reponse rep = r(e, n);
        const double module = std::abs(t);
        EXPECT_NEAR(rep.gain, module, 1e-9 * module + 1e-300) << "f0 " << e.f0 << " n " << n;
        // Every type's shift lies within (-pi, pi), the branch std::arg uses.
        EXPECT_NEAR(rep.dephasage, std::arg(t), 1e-7) << "f0 " << e.f0 << " n " << n;
      }
    }
  }
}

TEST(Filtres, EachLetterRunsItsOwnFilter)
{
  const std::pair<char, routine> table[] = {{'S', sansfiltre}, {'B', passebas},   {'H', passehaut},
                                            {'P', passebande}, {'C', coupebande}, {'\0', sansfiltre},
                                            {'X', sansfiltre}};
  for (const auto& [lettre, r] : table) {
    etatsynth e = filtre(lettre, 150, 0.3);
    calculfiltre(e);
    for (int n = 0; n <= 12; ++n) {
      const reponse attendue = r(e, n);
      EXPECT_EQ(e.gain[static_cast<std::size_t>(n)], attendue.gain) << lettre << " rank " << n;
      EXPECT_EQ(e.dephasage[static_cast<std::size_t>(n)], attendue.dephasage) << lettre << " rank " << n;
    }
  }
}

TEST(Filtres, OutputSpectrum)
{
  etatsynth e = filtre('S', 1, 0.705);
  e.P = 37;
  for (std::size_t n = 1; n <= 12; ++n) {
    e.amp[n] = static_cast<double>(n * 7);
    e.phase[n] = n % 2 ? 90 : -90;
  }
  calculsortie(e);
  EXPECT_EQ(e.valmoysortie(), 37);
  EXPECT_EQ(e.phasefiltre[0], 0);
  for (std::size_t n = 1; n <= 12; ++n) {
    EXPECT_EQ(e.gain[n], 1);
    EXPECT_EQ(e.dephasage[n], 0);
    EXPECT_EQ(e.ampfiltre[n], e.amp[n]);
    EXPECT_EQ(e.phasefiltre[n], e.phase[n]);
  }

  // Band-pass and high-pass remove the mean value whatever it is.
  for (char type : {'P', 'H'}) {
    e.typefiltre = type;
    calculsortie(e);
    EXPECT_EQ(e.valmoysortie(), 0) << type;
  }

  // Low-pass at the fundamental with m = 0.5: rank 1 passes with gain 1 and lags by 90 degrees.
  e.typefiltre = 'B';
  e.f0 = 100;
  e.amort = 0.5;
  calculsortie(e);
  EXPECT_DOUBLE_EQ(e.ampfiltre[1], e.amp[1]);
  EXPECT_DOUBLE_EQ(e.phasefiltre[1], e.phase[1] - 90);
  EXPECT_EQ(e.valmoysortie(), 37);

  // Changing the type afterwards recomputes every rank.
  e.typefiltre = 'S';
  calculsortie(e);
  EXPECT_EQ(e.ampfiltre[1], e.amp[1]);
  EXPECT_EQ(e.phasefiltre[1], e.phase[1]);
}

TEST(Filtres, MeanValueIsZeroWithoutASliderReader)
{
  etatsynth e = filtre('S', 1, 0.705);
  calculsortie(e);
  EXPECT_EQ(e.valmoysortie(), 0);
}
