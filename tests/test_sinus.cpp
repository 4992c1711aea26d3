#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "physics/sinus.h"

using namespace harmonie;

namespace {

constexpr double pi = std::numbers::pi;

// The arguments the kernel must get right: around zero, the ends of the reduction's interval,
// the doubles nearest to multiples of pi / 2 (where the sine or the cosine nearly vanishes and
// the reduction loses most), up to the kernel's limit, and random ones of every size.
std::vector<double> tabledarguments()
{
  std::vector<double> x{0.0, -0.0, 5e-324, -5e-324, 1e-300, 1e-20, 1e-8, -1e-8, 0.1, 0.5, 1, 2, 3, 355, 1e3,
                        pi / 4, std::nextafter(pi / 4, 0.0), std::nextafter(pi / 4, 1.0), 3 * pi / 4, 5 * pi / 4,
                        std::nextafter(limitesinus, 0.0), -std::nextafter(limitesinus, 0.0)};
  std::vector<double> multiples;
  for (double k = 1; k < 0.6 * limitesinus; k = std::ceil(k * 1.37)) {
    multiples.push_back(k);
  }
  for (double k = 1; k <= 64; ++k) {
    multiples.push_back(k);
  }
  for (double k : multiples) {
    // The double nearest to k pi / 2 is within two of these.
    double v = k * (pi / 2);
    for (int i = 0; i < 2; ++i) {
      v = std::nextafter(v, 0.0);
    }
    for (int i = 0; i < 5; ++i) {
      x.push_back(v);
      x.push_back(-v);
      v = std::nextafter(v, limitesinus);
    }
  }
  std::mt19937_64 hasard(20261217);
  for (double etendue : {1.0, 10.0, 1e3, 1e5, 1e7, limitesinus}) {
    std::uniform_real_distribution<double> d(-etendue, etendue);
    for (int i = 0; i < 4000; ++i) {
      x.push_back(d(hasard));
    }
  }
  // The time graph's own: 2 pi n f t + phase over ten thousand periods of every rank.
  for (int n = 1; n <= 12; ++n) {
    for (int i = 0; i <= 500; ++i) {
      x.push_back(2 * pi * n * 440.0 * (i * 10000.0 / 500 / 440.0) + 37 * pi / 180);
    }
  }
  return x;
}

double ecartrelatif(double valeur, double reference)
{
  if (valeur == reference) {
    return 0;
  }
  return std::fabs(valeur - reference) / std::fabs(reference);
}

bool memesbits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

TEST(Sinus, WithinATenTrillionthOfTheCLibrarysOnTheTable)
{
  const std::vector<double> x = tabledarguments();
  std::vector<double> s(x.size()), c(x.size());
  sinuscosinus(x.data(), s.data(), c.data(), x.size());
  double pire = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    SCOPED_TRACE(x[i]);
    const double es = ecartrelatif(s[i], std::sin(x[i]));
    const double ec = ecartrelatif(c[i], std::cos(x[i]));
    ASSERT_LE(es, 1e-13);
    ASSERT_LE(ec, 1e-13);
    // The sign of a zero is kept, as the C library keeps it.
    ASSERT_EQ(std::signbit(s[i]), std::signbit(std::sin(x[i])));
    pire = std::max({pire, es, ec});
  }
  // In fact within a few units in the last place (a unit is 1.1e-16 to 2.2e-16 of the value).
  EXPECT_LE(pire, 1e-15);
  EXPECT_TRUE(std::signbit(sinus(-0.0)));
  EXPECT_FALSE(std::signbit(sinus(0.0)));
}

TEST(Sinus, ArgumentsBeyondTheKernelGoToTheCLibrary)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {limitesinus, -limitesinus, 1e10, -3.5e15, 1e300, inf, -inf, nan}) {
    SCOPED_TRACE(x);
    const double s = std::sin(x), c = std::cos(x);
    EXPECT_TRUE(memesbits(sinus(x), s) || (std::isnan(s) && std::isnan(sinus(x))));
    EXPECT_TRUE(memesbits(cosinus(x), c) || (std::isnan(c) && std::isnan(cosinus(x))));
  }
  // One such argument in a block leaves its neighbours to the kernel, and its own value is the
  // library's.
  const std::vector<double> x{0.5, 1e10, 2.5, nan, 7.0};
  std::vector<double> s(x.size());
  sinus(x.data(), s.data(), x.size());
  EXPECT_TRUE(memesbits(s[0], sinus(0.5)));
  EXPECT_TRUE(memesbits(s[1], std::sin(1e10)));
  EXPECT_TRUE(memesbits(s[2], sinus(2.5)));
  EXPECT_TRUE(std::isnan(s[3]));
  EXPECT_TRUE(memesbits(s[4], sinus(7.0)));
}

TEST(Sinus, ASeriesGivesTheBitsOfEachArgumentAlone)
{
  // Every length around the blocks of four, in place and apart, sines alone and with cosines.
  std::mt19937_64 hasard(7);
  std::uniform_real_distribution<double> d(-1e4, 1e4);
  for (std::size_t n = 0; n <= 11; ++n) {
    SCOPED_TRACE(n);
    std::vector<double> x(n);
    for (double& v : x) {
      v = d(hasard);
    }
    std::vector<double> s(n, -9), c(n, -9), surplace = x;
    sinuscosinus(x.data(), s.data(), c.data(), n);
    sinus(surplace.data(), surplace.data(), n);
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_TRUE(memesbits(s[i], sinus(x[i])));
      EXPECT_TRUE(memesbits(c[i], cosinus(x[i])));
      EXPECT_TRUE(memesbits(surplace[i], s[i]));
    }
    // Nothing written past the series' end.
    std::vector<double> borde(n + 3, 5.0);
    sinus(x.data(), borde.data(), n);
    for (std::size_t i = n; i < n + 3; ++i) {
      EXPECT_EQ(borde[i], 5.0);
    }
  }
}
