/*
 * Checks the filters' gain and phase shift rank by rank, then the output spectrum that
 * calculsortie builds from them. Everything depends on X = rank * frequency / f0: the tests take X
 * = 1, X far above 1 and X = 0, then compare random cases with the complex transfer functions. The
 * responses stored in the state are refreshed only by calculsortie, so it is called again after
 * each change of type or setting.
 */
#include <gtest/gtest.h>

#include <complex>
#include <numbers>
#include <random>

#include "commandline/lettres.h"
#include "physics/filtres.h"

using namespace harmonie;

namespace {
constexpr double pi = std::numbers::pi;

// The letter must be one that filtrede knows, since its optional is dereferenced unchecked. The
// signal is at 100 Hz unless told otherwise.
etatsynth filtre(char type, double f0, double amort, int frequence = 100)
{
  etatsynth e;
  e.filtre = *filtrede(type);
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
    typefiltre r;
    double amort, gain, dephasage;
  };
  // At X = 1 the denominator 1 - X² + 2jmX is just 2jm, so the low-pass gain is 1 / (2m): 1 / 1.41
  // for m = 0.705 and 5000 for m = 0.0001.
  const cas table[] = {
      {typefiltre::passebas, 0.705, 1 / 1.41, -pi / 2}, {typefiltre::passehaut, 0.705, 1 / 1.41, pi / 2},
      {typefiltre::passebande, 0.705, 1, 0},            {typefiltre::coupebande, 0.705, 0, -pi / 2},
      {typefiltre::passebas, 0.5, 1, -pi / 2},          {typefiltre::passebas, 0.0001, 5000, -pi / 2},
      {typefiltre::sans, 0.705, 1, 0},
  };
  for (const cas& c : table) {
    // The state is always a low-pass here. The type passed as the first argument must win over it.
    const reponse rep = reponsefiltre(c.r, filtre('B', 100, c.amort), 1);
    // The tolerance is relative, with a small fixed part for the band-stop row, whose expected
    // gain is 0.
    EXPECT_NEAR(rep.gain, c.gain, 1e-9 * c.gain + 1e-12);
    EXPECT_DOUBLE_EQ(rep.dephasage, c.dephasage);
  }
}

TEST(Filtres, ResponsesFarAboveAndAtTheMeanValue)
{
  // X = 100, m = 0.705.
  const etatsynth e = filtre('B', 1, 0.705, 100);
  // Far above f0 the low-pass gain falls as 1 / X² = 1 / 10000.
  EXPECT_NEAR(reponsefiltre(typefiltre::passebas, e, 1).gain, 1e-4, 1e-6);
  EXPECT_NEAR(reponsefiltre(typefiltre::passebas, e, 1).dephasage, -pi, 0.02);
  // The shift comes close to -pi, about 0.014 short of it, and must stay on the negative side
  // instead of wrapping round to +pi.
  EXPECT_LT(reponsefiltre(typefiltre::passebas, e, 1).dephasage, -pi / 2);
  EXPECT_NEAR(reponsefiltre(typefiltre::passehaut, e, 1).gain, 1, 1e-3);
  EXPECT_NEAR(reponsefiltre(typefiltre::passehaut, e, 1).dephasage, 0, 0.02);
  EXPECT_NEAR(reponsefiltre(typefiltre::coupebande, e, 1).gain, 1, 1e-3);
  EXPECT_NEAR(reponsefiltre(typefiltre::coupebande, e, 1).dephasage, 0, 0.02);
  EXPECT_NEAR(reponsefiltre(typefiltre::passebande, e, 1).dephasage, -pi / 2, 0.02);

  // Rank 0 is the mean value: X = 0.
  struct cas {
    typefiltre r;
    double gain, dephasage;
  };
  // A gain of 0 still has a shift: pi for the high-pass and pi / 2 for the band-pass, the values
  // approached as X goes down to 0.
  const cas rang0[] = {{typefiltre::sans, 1, 0}, {typefiltre::passebas, 1, 0},      {typefiltre::passehaut, 0, pi},
                       {typefiltre::passebande, 0, pi / 2}, {typefiltre::coupebande, 1, 0}};
  for (const cas& c : rang0) {
    const reponse rep = reponsefiltre(c.r, e, 0);
    EXPECT_EQ(rep.gain, c.gain);
    EXPECT_EQ(rep.dephasage, c.dephasage);
  }
}

TEST(Filtres, GainAndShiftAreModulusAndArgumentOfTheTransferFunction)
{
  // The seed is fixed so that a failure can be reproduced. f0 is drawn by its logarithm, which
  // gives each decade from 0.001 Hz to 1 MHz the same weight.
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
      // With jx = j * X, jx * jx is -X², so this is the common denominator 1 - X² + 2jmX.
      const std::complex<double> d = 1.0 + 2.0 * e.amort * jx + jx * jx;
      const std::pair<typefiltre, std::complex<double>> types[] = {
          {typefiltre::passebas, 1.0 / d},
          {typefiltre::passehaut, jx * jx / d},
          {typefiltre::passebande, 2.0 * e.amort * jx / d},
          {typefiltre::coupebande, (1.0 + jx * jx) / d}};
      for (const auto& [r, t] : types) {
        const reponse rep = reponsefiltre(r, e, n);
        const double module = std::abs(t);
        // X can exceed 10^10, where the low-pass gain is below 10^-20. A fixed tolerance would
        // accept anything there, so it is scaled by the modulus.
        EXPECT_NEAR(rep.gain, module, 1e-9 * module + 1e-300) << "f0 " << e.f0 << " n " << n;
        // Every type's shift lies within (-pi, pi), the branch std::arg uses.
        EXPECT_NEAR(rep.dephasage, std::arg(t), 1e-7) << "f0 " << e.f0 << " n " << n;
      }
    }
  }
}

TEST(Filtres, EachTypeRunsItsOwnFilter)
{
  for (const typefiltre t : {typefiltre::sans, typefiltre::passebas, typefiltre::passehaut, typefiltre::passebande,
                             typefiltre::coupebande}) {
    // X is 2n / 3 and never equals 1, so no rank falls on the band-stop's null. The letter is only
    // a placeholder, replaced on the next line.
    etatsynth e = filtre('S', 150, 0.3);
    e.filtre = t;
    calculsortie(e);
    for (int n = 0; n <= nbrangs; ++n) {
      const reponse attendue = reponsefiltre(t, e, n);
      EXPECT_EQ(e.sortiefiltre[rg(n)].gain, attendue.gain) << indice(t) << " rank " << n;
      EXPECT_EQ(e.sortiefiltre[rg(n)].dephasage, attendue.dephasage) << indice(t) << " rank " << n;
      // The overload without a type must take it from the state.
      EXPECT_EQ(reponsefiltre(e, n).gain, attendue.gain);
    }
  }
}

TEST(Filtres, OutputSpectrum)
{
  etatsynth e = filtre('S', 1, 0.705);
  e.moyenne = 37;
  for (std::size_t n = 1; n <= 12; ++n) {
    // Each rank gets its own amplitude, 7 to 84, and the phases alternate in sign, so ranks mixed
    // up with one another would show.
    e.amp[n] = static_cast<double>(n * 7);
    e.phase[n] = n % 2 ? 90 : -90;
  }
  calculsortie(e);
  EXPECT_EQ(e.sortiefiltre[0].amplitude, 37);
  EXPECT_EQ(e.sortiefiltre[0].phase, 0);
  for (std::size_t n = 1; n <= 12; ++n) {
    EXPECT_EQ(e.sortiefiltre[n].gain, 1);
    EXPECT_EQ(e.sortiefiltre[n].dephasage, 0);
    EXPECT_EQ(e.sortiefiltre[n].amplitude, e.amp[n]);
    EXPECT_EQ(e.sortiefiltre[n].phase, e.phase[n]);
  }

  // Band-pass and high-pass remove the mean value whatever it is.
  for (char type : {'P', 'H'}) {
    e.filtre = *filtrede(type);
    calculsortie(e);
    EXPECT_EQ(e.sortiefiltre[0].amplitude, 0) << type;
  }

  // Low-pass at the fundamental with m = 0.5: rank 1 passes with gain 1 and lags by 90 degrees.
  e.filtre = typefiltre::passebas;
  // f0 now equals the signal's frequency, so rank 1 has X = 1 and a gain of 1 / (2 * 0.5) = 1. Its
  // phase goes from 90 to 0 degrees.
  e.f0 = 100;
  e.amort = 0.5;
  calculsortie(e);
  EXPECT_DOUBLE_EQ(e.sortiefiltre[1].amplitude, e.amp[1]);
  EXPECT_DOUBLE_EQ(e.sortiefiltre[1].phase, e.phase[1] - 90);
  EXPECT_EQ(e.sortiefiltre[0].amplitude, 37);

  // Changing the type afterwards recomputes every rank.
  e.filtre = typefiltre::sans;
  // The low-pass results are still stored at this point. Amplitude and phase must come from the
  // input again, not from the previous output.
  calculsortie(e);
  EXPECT_EQ(e.sortiefiltre[1].amplitude, e.amp[1]);
  EXPECT_EQ(e.sortiefiltre[1].phase, e.phase[1]);
}

TEST(Filtres, MeanValueIsZeroWithoutASliderReader)
{
  // The mean is left as the state was constructed, and the unfiltered output must then carry 0 at
  // rank 0.
  etatsynth e = filtre('S', 1, 0.705);
  calculsortie(e);
  EXPECT_EQ(e.sortiefiltre[0].amplitude, 0);
}
