/*
 * Pins down the rounding helpers where a plain conversion would go wrong: ties, the ends of a
 * range, infinities, NaN and quotients just short of a whole number. The tests share no state, and
 * the table loops print the input that failed. Whole results are compared exactly, while the
 * fractions allow a few units in the last place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graph/arrondis.h"

using namespace harmonie;

TEST(Nombres, RoundGoesHalfToEven)
{
  struct cas {
    double x;
    double attendu;
  };
  // Doubles near 1e16 lie 2 apart, so 1e16 + 2 is already whole and must come back unchanged.
  const cas table[] = {{2.5, 2},      {3.5, 4},     {-2.5, -2},     {-3.5, -4},   {0.5, 0},
                       {1.5, 2},      {150.5, 150}, {151.5, 152},   {223.5, 224}, {224.5, 224},
                       {2.4999, 2},   {2.5001, 3},  {-0.5, -0.0},   {1e16 + 2, 1e16 + 2},
                       {141.4, 141}};
  for (const cas& c : table) {
    EXPECT_EQ(arrondipair(c.x), c.attendu) << c.x;
  }
}

TEST(Nombres, RoundborneSaturatesAndMapsNanToZero)
{
  EXPECT_EQ(arrondiborne(2.5, -10, 10), 2);
  EXPECT_EQ(arrondiborne(1e300, -10, 10), 10);
  EXPECT_EQ(arrondiborne(-1e300, -10, 10), -10);
  EXPECT_EQ(arrondiborne(std::numeric_limits<double>::infinity(), -10, 10), 10);
  EXPECT_EQ(arrondiborne(std::nan(""), -10, 10), 0);
}

TEST(Nombres, ArrondientierRoundsHalfToEvenWithinTheIntRange)
{
  constexpr int plus = std::numeric_limits<int>::max(), moins = std::numeric_limits<int>::min();
  struct cas {
    double x;
    int attendu;
  };
  // 2147483647.4 rounds to the largest int and fits; 2147483647.6 would round to 2147483648, one
  // too many, so it saturates.
  const cas table[] = {{2.5, 2},           {3.5, 4},          {-2.5, -2},         {223.5, 224},
                       {224.5, 224},       {-0.4, 0},         {141.4, 141},       {2147483647.4, plus},
                       {2147483647.6, plus}, {-2147483648.6, moins}, {1e300, plus}, {-1e300, moins},
                       {std::numeric_limits<double>::infinity(), plus},
                       {-std::numeric_limits<double>::infinity(), moins}, {std::nan(""), 0}};
  for (const cas& c : table) {
    EXPECT_EQ(arrondientier(c.x), c.attendu) << c.x;
  }
}

// Both cut toward zero, so the fraction keeps its sign: -2.75 leaves -0.75, not 0.25.
TEST(Nombres, TruncAndFrac)
{
  EXPECT_EQ(tronque(2.7), 2);
  EXPECT_EQ(tronque(-2.7), -2);
  EXPECT_DOUBLE_EQ(fraction(2.75), 0.75);
  EXPECT_DOUBLE_EQ(fraction(-2.75), -0.75);
}

TEST(Nombres, ExtendedQuotientSeesWhatADoubleQuotientHides)
{
  // 0.03 / 0.001 rounds to exactly 30 in double but is just below 30 taken exactly.
  EXPECT_EQ(0.03 / 0.001, 30.0);
  // Truncating would give 30 from the double quotient but 29 from this one.
  EXPECT_LT(quotientetendu(0.03, 0.001), 30.0L);
  EXPECT_EQ(std::trunc(quotientetendu(0.01, 0.001)), 10.0L);
}
