// The scale map (values to pixels and back, linear or logarithmic) and the scale engine's walks
// of graduations and the value a label shows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "graph/arrondis.h"
#include "graph/echelle.h"
#include "graph/projection.h"

using namespace harmonie;

namespace {
constexpr double inf = std::numeric_limits<double>::infinity();
} // namespace

TEST(Projection, MappingRoundsHalvesToEven)
{
  // A vertical axis maps its top value onto its top row: -1..1 onto rows 290..10.
  auto y = [](int haut, int bas, double v) { return projection::lineaire(haut, bas, 1, -1).pixel(v); };
  EXPECT_EQ(y(10, 290, 0), 150);
  EXPECT_EQ(y(10, 291, 0), 150); // 150.5
  EXPECT_EQ(y(10, 293, 0), 152); // 151.5
  EXPECT_EQ(y(10, 290, 1), 10);
  EXPECT_EQ(y(10, 290, -1), 290);
  EXPECT_EQ(y(10, 290, 2), -130); // not clipped
  auto x = [](int gauche, int droite, double v, double fin) { return projection::lineaire(gauche, droite, 0, fin).pixel(v); };
  EXPECT_EQ(x(15, 485, 0.005, 0.01), 250);
  EXPECT_EQ(x(15, 485, 0, 0.01), 15);
  EXPECT_EQ(x(15, 485, 0.01, 0.01), 485);
  EXPECT_EQ(x(15, 16, 0.5, 1), 16); // 15.5
  EXPECT_EQ(x(15, 18, 0.5, 1), 16); // 16.5
  EXPECT_EQ(x(15, 485, -0.001, 0.01), -32);
}

TEST(Projection, WildValuesSaturate)
{
  const projection y = projection::lineaire(10, 290, 1, -1);
  EXPECT_EQ(y.pixel(-1e300), pixelmax);
  EXPECT_EQ(y.pixel(1e300), -pixelmax);
  const projection x = projection::lineaire(15, 485, 0, 1);
  EXPECT_EQ(x.pixel(inf), pixelmax);
  EXPECT_EQ(x.pixel(std::nan("")), 0);
  EXPECT_EQ(projection::logarithmique(15, 485, 0, 3).pixel(0), -pixelmax); // log10(0): the far left
  // Just past the bounds, and just inside them.
  const projection un = projection::lineaire(0, 1, 0, 1);
  EXPECT_EQ(un.pixel(pixelmax + 0.7), pixelmax);
  EXPECT_EQ(un.pixel(-pixelmax - 0.7), -pixelmax);
  EXPECT_EQ(un.pixel(pixelmax - 0.7), pixelmax - 1);
  EXPECT_EQ(un.pixel(-pixelmax + 0.7), -pixelmax + 1);
}

TEST(Projection, AVerticalAxisGivesThePixelsOfItsOwnFormula)
{
  // (top - v) (bottom row - top row) / (top - bottom) + top row, bit for bit: the scale map
  // reads a vertical axis from its top value, and every sign it flips is exact. (Over an empty
  // range, which the scale engine never gives, the two would part: the pixel is then meaningless.)
  std::mt19937 alea(11);
  std::uniform_real_distribution<double> valeur(-1e6, 1e6), exposant(-300, 300);
  std::uniform_int_distribution<int> rangee(-5000, 5000);
  for (int essai = 0; essai < 100000; ++essai) {
    const int haut = rangee(alea), bas = rangee(alea);
    const double ybas = valeur(alea) * std::pow(10.0, exposant(alea) / 10);
    const double yhaut = ybas + std::fabs(valeur(alea)) * std::pow(10.0, exposant(alea) / 10);
    if (!(yhaut > ybas)) {
      continue;
    }
    const double y = valeur(alea) * std::pow(10.0, exposant(alea) / 10);
    const double r = (yhaut - y) * (bas - haut) / (yhaut - ybas) + haut;
    ASSERT_EQ(projection::lineaire(haut, bas, yhaut, ybas).pixel(y), arrondiborne(r, -pixelmax, pixelmax))
        << haut << " " << bas << " " << ybas << " " << yhaut << " " << y;
  }
}

// A curve's points are mapped many at a time: the same whole numbers as one at a time, ties,
// saturation and NaN included, on linear maps either way and on a logarithmic one.
TEST(Projection, ASeriesGivesThePixelOfEachValue)
{
  const double nan = std::nan("");
  std::vector<double> v{0, -0.0, 0.5, -0.5, 1.5, 2.5, 1, -1, 2, 1e300, -1e300, inf, -inf, nan, 0.25, 0.75, 1e-300};
  std::mt19937 alea(5);
  std::uniform_real_distribution<double> valeur(-3, 3);
  for (int i = 0; i < 2000; ++i) {
    v.push_back(valeur(alea));
  }
  for (double bord : {pixelmax + 0.7, pixelmax - 0.7, pixelmax + 0.5, pixelmax - 0.5}) {
    v.push_back(bord);
    v.push_back(-bord);
  }
  for (const projection& p : {projection::lineaire(0, 1, 0, 1), projection::lineaire(10, 290, 1, -1), projection::lineaire(10, 291, 1, -1),
                              projection::lineaire(15, 18, 0, 1), projection::lineaire(-40, 2000, -2, 2.5),
                              projection::logarithmique(100, 400, 1, 4)}) {
    std::vector<int> px(v.size() + 1, -7);
    p.pixels(v.data(), px.data(), v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      ASSERT_EQ(px[i], p.pixel(v[i])) << v[i];
    }
    EXPECT_EQ(px.back(), -7); // nothing past the series
  }
}

TEST(Projection, LogarithmicMapAndTheWayBack)
{
  // Decades 1 to 4 (10 Hz to 10 kHz) over columns 100..400: a decade every 100 pixels.
  const projection f = projection::logarithmique(100, 400, 1, 4);
  EXPECT_EQ(f.pixel(10), 100);
  EXPECT_EQ(f.pixel(100), 200);
  EXPECT_EQ(f.pixel(10000), 400);
  EXPECT_EQ(f.pixel(std::sqrt(10.0) * 100), 250);
  EXPECT_EQ(f.pixelechelle(2.5), 250); // a point given in decades
  EXPECT_NEAR(f.valeur(300), 1000, 1e-9);
  EXPECT_NEAR(f.valeur(150), std::sqrt(10.0) * 10, 1e-9);
  const projection y = projection::lineaire(10, 290, 1, -1);
  EXPECT_DOUBLE_EQ(y.valeur(150), 0);
  EXPECT_DOUBLE_EQ(y.valeur(10), 1);
  for (int px = 10; px <= 290; px += 7) {
    EXPECT_EQ(y.pixel(y.valeur(px)), px);
  }
}

TEST(Puisdix, PowersOfTen)
{
  EXPECT_NEAR(puisdix(0), 1, 1e-15);
  EXPECT_NEAR(puisdix(1), 10, 1e-14);
  EXPECT_NEAR(puisdix(6), 1e6, 1e-8);
  EXPECT_NEAR(puisdix(-3), 1e-3, 1e-18);
  EXPECT_NEAR(puisdix(0.5), std::sqrt(10.0), 1e-14);
}

TEST(Graduations, WalksOfTheScaleEngine)
{
  // Added up from the start, in either direction, up to and including the limit.
  // The time axis of 100 Hz: 0 to 0.011 by 0.001, the eleventh sum just past 0.011.
  EXPECT_EQ(graduationscumulees(0, 0.011, 0.001, sens::montant).size(), 11u);
  const std::vector<double> bas = graduationscumulees(1.1, -1.1, 0.1, sens::descendant);
  ASSERT_EQ(bas.size(), 23u);
  EXPECT_EQ(bas[0], 1.1);
  EXPECT_EQ(bas[1], 1.1 - 0.1); // each the previous one minus the step, not 1.1 - 1 x 0.1 computed anew
  EXPECT_EQ(bas[2], (1.1 - 0.1) - 0.1);
  EXPECT_EQ(graduationscumulees(1, 0, 0.5, sens::montant).size(), 0u); // already past the limit
  EXPECT_EQ(graduationscumulees(0, 0, 0.5, sens::montant), std::vector<double>{0});
  // A step too small to move the running value stops the walk; a walk stops at graduationsmax.
  EXPECT_EQ(graduationscumulees(1e20, 2e20, 1, sens::montant).size(), 1u);
  EXPECT_EQ(graduationscumulees(0, 1e9, 1, sens::montant).size(), static_cast<std::size_t>(graduationsmax));
  // Multiples of the step from the bottom, a thousandth of a step beyond the top allowed.
  const std::vector<double> m = graduationsmultiples(-180, 180, 45);
  ASSERT_EQ(m.size(), 9u);
  EXPECT_EQ(m[8], 180);
  EXPECT_EQ(graduationsmultiples(0, 0.9999, 0.1).size(), 11u); // 1.0 is within a thousandth of 0.1
  EXPECT_EQ(graduationsmultiples(0, 0.9998, 0.1).size(), 10u);
  EXPECT_EQ(graduationsmultiples(0, 1e9, 1).size(), 1000u);
}

TEST(Graduations, ARoundingResidueReadsZero)
{
  EXPECT_EQ(valeurgraduation(1e-17, 0.1), 0);
  EXPECT_EQ(valeurgraduation(-0.00099, 0.1), 0); // under a hundredth of the step
  EXPECT_EQ(valeurgraduation(0.001, 0.1), 0.001); // a hundredth of the step is a value
  EXPECT_EQ(valeurgraduation(-0.3, 0.1), -0.3);
}
