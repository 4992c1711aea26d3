#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "graph/echelle.h"

using namespace harmonie;

namespace {
struct casechelle {
  double min, max;
  bool inclutzero;
  double pas, nouveaumin, nouveaumax;
};

constexpr double inf = std::numeric_limits<double>::infinity();
} // namespace

TEST(Echelle, IncludingZeroWalksWholeStepsFromZero)
{
  const casechelle table[] = {
      {-3.2, 4.7, true, 1, -4, 5},
      {2, 5, true, 1, -1, 6}, // span from |max|; 5 is reached exactly and gains a step
      {0, 5, true, 1, -1, 6},
      {-5, -2, true, 0.1, -5.1, 0.1}, // span |max - min| = 3 gives a step of 0.1
      {-1, 1, true, 0.1, -1.1, 1.1},
      {0.5, 0.5, true, 0.1, -0.1, 0.6},
      {-0.95, 0.95, true, 0.1, -1.0, 1.0},
      {0, 100, true, 10, -10, 110},
      {0, 1, true, 0.1, -0.1, 1.1},
      {-40, 60, true, 10, -50, 70},
  };
  for (const casechelle& c : table) {
    double pas = 0, min = c.min, max = c.max;
    echelle(pas, min, max, c.inclutzero);
    EXPECT_DOUBLE_EQ(pas, c.pas) << c.min << ".." << c.max;
    EXPECT_NEAR(min, c.nouveaumin, 1e-12) << c.min << ".." << c.max;
    EXPECT_NEAR(max, c.nouveaumax, 1e-12) << c.min << ".." << c.max;
  }
}

TEST(Echelle, RepeatedAdditionsAreKeptAsDoubles)
{
  // Eleven additions of 0.1 from 0: the top is the accumulated double, not 1.1.
  double pas = 0, min = -1, max = 1;
  echelle(pas, min, max, true);
  double attendu = 0;
  for (int i = 0; i < 11; ++i) {
    attendu += 0.1;
  }
  EXPECT_EQ(max, attendu);
  EXPECT_EQ(min, -attendu);
}

TEST(Echelle, TimeAxisUsesTheExtendedQuotient)
{
  const casechelle table[] = {
      {0, 0.0125, false, 0.001, 0, 0.013},
      {0, 0.01, false, 0.001, 0, 0.011}, // exactly ten steps: one more
      {0, 0.03, false, 0.001, 0, 0.03}, // just below thirty steps: stays
      {0, 0.0055, false, 0.001, 0, 0.006}, // "/ 2" from 0.011
      {0, 0.012, false, 0.001, 0, 0.013}, // "x 2" from 0.006
      {0, 1, false, 0.1, 0, 1.0}, // the stored 0.1 is above 0.1: 1 / 0.1 is just below 10
      {0, 9.5 / 100, false, 0.01, 0, 0.1},
  };
  for (const casechelle& c : table) {
    double pas = 0, min = c.min, max = c.max;
    echelle(pas, min, max, c.inclutzero);
    EXPECT_EQ(pas, c.pas) << c.max;
    EXPECT_EQ(min, c.nouveaumin) << c.max;
    EXPECT_DOUBLE_EQ(max, c.nouveaumax) << c.max;
  }
  double pas = 0, min = 0, max = 0.01;
  echelle(pas, min, max, false);
  EXPECT_EQ(max, 11 * 0.001);
}

TEST(Echelle, IsTotalOnRangesItCannotScale)
{
  const double denorm = std::numeric_limits<double>::denorm_min();
  struct cas {
    double min, max;
    bool inclutzero;
  };
  const cas table[] = {
      {0, 0, true},         {0, 0, false},          {5, 5, false},          {std::nan(""), 1, true},
      {0, std::nan(""), false}, {-inf, inf, true},  {0, inf, false},        {1e-320, 1e-320, true},
      {0, 1e-320, false},   {0, denorm, true},      {-DBL_MAX, DBL_MAX, true}, {0, DBL_MAX, false},
      {DBL_MAX, DBL_MAX, true}, {-DBL_MAX, -DBL_MAX, false}, {1e20, 1e20, false}, {0, -3, false},
  };
  for (const cas& c : table) {
    double pas = std::nan(""), min = c.min, max = c.max;
    echelle(pas, min, max, c.inclutzero);
    EXPECT_TRUE(std::isfinite(pas) && pas > 0) << c.min << ".." << c.max << " pas " << pas;
    EXPECT_TRUE(std::isfinite(min) && std::isfinite(max)) << c.min << ".." << c.max;
    EXPECT_GT(max, min) << c.min << ".." << c.max;
    // A graduation walk over the result ends after a modest number of steps.
    EXPECT_LT((max - min) / pas, 1000) << c.min << ".." << c.max;
    EXPECT_GT(min + pas, min) << c.min << ".." << c.max;
  }
  // The fallbacks themselves.
  double pas = 0, min = 0, max = 0;
  echelle(pas, min, max, true);
  EXPECT_EQ(pas, 0.1);
  EXPECT_NEAR(min, -1.1, 1e-12);
  EXPECT_NEAR(max, 1.1, 1e-12);
  pas = 0, min = -0.5, max = -0.5;
  echelle(pas, min, max, false);
  EXPECT_EQ(min, -0.5);
  EXPECT_NEAR(max, 0.5, 1e-12);
  // A flat range above 1 in size is as wide as its own value.
  pas = 0, min = 50, max = 50;
  echelle(pas, min, max, false);
  EXPECT_EQ(pas, 10);
  EXPECT_EQ(min, 50);
  EXPECT_NEAR(max, 110, 1e-12); // 100 is reached exactly and gains a step
}

