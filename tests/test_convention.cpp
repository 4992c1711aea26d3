// Numbers as the windows Mesures and "Réponse du filtre" write them, in the portable and the
// French conventions; none of it depends on the process's locale (the suite runs in C and in
// fr_FR.UTF-8).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graph/convention.h"
#include "graph/nombrestexte.h"

using namespace harmonie;

namespace {

const conventionnombres point = conventionnombres::portable();
const conventionnombres virgule = conventionnombres::francaise();

} // namespace

TEST(Convention, TheTwoConventions)
{
  EXPECT_EQ(point.decimale, '.');
  EXPECT_EQ(point.separateur, ',');
  EXPECT_EQ(virgule.decimale, ',');
  EXPECT_EQ(virgule.separateur, ';');
  // A convention left at its defaults is the portable one, so a default-constructed value writes a
  // point as the decimal mark.
  EXPECT_EQ(conventionnombres{}, point);
}

TEST(Convention, SignificantDigits)
{
  struct cas {
    double x;
    int chiffres;
    const char* portable;
    const char* francais;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // The count is a maximum, as trailing zeros are dropped: -3.0103 to four digits is -3.010,
  // written -3.01, and 9.99951 rounds up to 10.00, written 10. Negative zero loses its sign. The
  // rows around 0.0001 and 1E15 pin where the exponent starts: 0.0001 and 123456789012345 are
  // written out, 0.000012346 and 1E15 are not.
  const cas table[] = {
      {1 / std::sqrt(2.0), 4, "0.7071", "0,7071"},
      {-3.0103, 4, "-3.01", "-3,01"},
      {500, 4, "500", "500"},
      {0, 4, "0", "0"},
      {-0.0, 4, "0", "0"},
      {-0.5, 4, "-0.5", "-0,5"},
      {1500, 4, "1500", "1500"},
      {1234.5678, 4, "1235", "1235"},
      {123456.7, 4, "123457", "123457"}, // a whole part is never rounded off
      {9.99951, 4, "10", "10"},
      {111.2553, 4, "111.3", "111,3"},
      {-145.561, 4, "-145.6", "-145,6"},
      {0.0096180, 4, "0.009618", "0,009618"},
      {0.0001, 4, "0.0001", "0,0001"},
      {0.00012346, 4, "0.0001235", "0,0001235"},
      {0.000012346, 4, "1.235E-5", "1,235E-5"},
      {8.88e-308, 4, "8.88E-308", "8,88E-308"},
      {123456789012345.0, 4, "123456789012345", "123456789012345"},
      {1e15, 4, "1E15", "1E15"},
      {-2.5e300, 4, "-2.5E300", "-2,5E300"},
      {1 / std::sqrt(2.0), 2, "0.71", "0,71"},
      {0.1, 17, "0.10000000000000001", "0,10000000000000001"},
      {inf, 4, "inf", "inf"},
      {-inf, 4, "-inf", "-inf"},
      {std::nan(""), 4, "nan", "nan"},
  };
  for (const cas& c : table) {
    EXPECT_EQ(significatif(c.x, point, c.chiffres), c.portable) << c.x;
    EXPECT_EQ(significatif(c.x, virgule, c.chiffres), c.francais) << c.x;
  }
  EXPECT_EQ(significatif(2.0 / 3, point), "0.6667") << "four digits unless told";
}

TEST(Convention, OrdinaryMagnitudesWrittenOutToFourDigits)
{
  // Every magnitude from 1E-4 to 1E15, both signs: no exponent, no leading separator, and the
  // text reads back within half a unit of its fourth digit.
  for (double x = 1e-4; x < 1e15; x *= 1.0137) {
    // The ratio between magnitudes is not a root of ten, so the leading digits vary from one
    // decade to the next over some 3200 values. ASSERT stops at the first bad one instead of
    // reporting thousands.
    for (const double v : {x, -x}) {
      for (const conventionnombres& n : {point, virgule}) {
        const std::string t = significatif(v, n);
        ASSERT_EQ(t.find_first_of("Ee"), std::string::npos) << v << " " << t;
        // Index 1 skips the minus sign, so that -.5 is caught as well as .5.
        ASSERT_NE(t[v < 0 ? 1 : 0], n.decimale) << t;
        ASSERT_EQ(t.find(n.decimale == ',' ? '.' : ','), std::string::npos) << t;
        // Half a unit of the fourth digit weighs most just above a power of ten: 0.0005 on 1.000,
        // or 5e-4 of the value. The excess in 5.0001e-4 leaves room for floating-point error.
        // valeur gets no convention, so it has to read both decimal marks.
        ASSERT_LE(std::fabs(valeur(t) - v), 5.0001e-4 * std::fabs(v)) << v << " " << t;
      }
    }
  }
}

TEST(Convention, SIPrefixes)
{
  struct cas {
    double x;
    const char* unite;
    const char* portable;
    const char* francais;
  };
  // The prefix must suit the rounded number: 999.96 rounds to 1000 and becomes 1 kHz, while 999.94
  // stays 999.9 Hz. Beyond tera and pico the number itself grows or shrinks, as in 1000 THz and
  // 0.001 ps.
  const cas table[] = {
      {1500, "Hz", "1.5 kHz", "1,5 kHz"},
      {0.0025, "s", "2.5 ms", "2,5 ms"},
      {500, "Hz", "500 Hz", "500 Hz"},
      {1, "Hz", "1 Hz", "1 Hz"},
      {0.1, "Hz", "100 mHz", "100 mHz"},
      {999.96, "Hz", "1 kHz", "1 kHz"},
      {999.94, "Hz", "999.9 Hz", "999,9 Hz"},
      {1e6, "Hz", "1 MHz", "1 MHz"},
      {11999988, "Hz", "12 MHz", "12 MHz"},
      {2.5e-6, "s", "2.5 µs", "2,5 µs"},
      {3e-9, "s", "3 ns", "3 ns"},
      {-1500, "Hz", "-1.5 kHz", "-1,5 kHz"},
      {0, "Hz", "0 Hz", "0 Hz"},
      {1e15, "Hz", "1000 THz", "1000 THz"},
      {1e-15, "s", "0.001 ps", "0,001 ps"},
  };
  for (const cas& c : table) {
    EXPECT_EQ(avecprefixe(c.x, c.unite, point), c.portable) << c.x;
    EXPECT_EQ(avecprefixe(c.x, c.unite, virgule), c.francais) << c.x;
  }
}

TEST(Convention, FullPrecision)
{
  // Seventeen significant digits are enough to tell any two doubles apart, which is why 0.1 shows
  // its trailing 1. The exponent here is a lower-case e with at least two digits, unlike the E-5
  // of significatif.
  EXPECT_EQ(exact(0.1, point), "0.10000000000000001");
  EXPECT_EQ(exact(0.1, virgule), "0,10000000000000001");
  EXPECT_EQ(exact(-0.0, point), "0");
  EXPECT_EQ(exact(100, virgule), "100");
  EXPECT_EQ(exact(-2.5, virgule), "-2,5");
  EXPECT_EQ(exact(1e-5, point), "1.0000000000000001e-05");
  // The comparison is strict equality, without tolerance, and goes through the comma form.
  for (const double x : {1 / 3.0, -1e-300, 123456.789, 1e300}) {
    EXPECT_EQ(valeur(exact(x, virgule)), x) << "read back exactly";
  }
}
