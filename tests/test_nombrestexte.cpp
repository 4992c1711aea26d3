/*
 * Checks the conversions between doubles and texts in both directions. Most tests run a table of
 * exact expected texts or values, and two others push 20000 pseudo-random doubles through writing
 * and reading back. valeur serves there as the judge of what formate, pluscourt and pluscourtfixe
 * write, so a reading error shows up as failures in those tests too. The imprime and pluscourt
 * tests also pin exact characters, because builds with different number-writing code must agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "graph/nombrestexte.h"

using namespace harmonie;

namespace {
struct casformate {
  double x;
  const char* texte;
};
} // namespace

TEST(Formate, FixedAndScientificTexts)
{
  // The rows around 0.01 and 400 hold the bounds of the fixed form, both included. 0.00996 rounds
  // to 0.0100 and stays fixed, while 0.0099 falls below and turns scientific. 400.0001 is already
  // past 400, and its three digits then leave only " 4E2". A positive fraction loses its leading
  // zero, a negative one keeps it.
  const casformate table[] = {
      // Fixed-point texts, trimmed on both sides.
      {0, "0"},
      {5, "5"},
      {10, "10"},
      {400, "400"},
      {-400, "-400"},
      {2.25, "2.25"},
      {0.5, ".5"},
      {-0.5, "-0.5"},
      {0.01, ".01"},
      {-0.01, "-0.01"},
      {0.1234, ".1234"},
      {-123.4567, "-123.4567"},
      {100.5, "100.5"},
      {1.41, "1.41"},
      {0.705, ".705"},
      {105, "105"},
      {0.12345678, ".1235"},
      // The switch depends on the value rounded to 4 decimals.
      {400.00004, "400"},
      {400.0001, " 4E2"},
      {0.00996, ".01"},
      {0.0099, " 9.9E-3"},
      {-0.0099, "-9.9E-3"},
      // Scientific texts keep a leading blank for positive numbers.
      {1500, " 1.5E3"},
      {1000, " 1E3"},
      {1001, " 1E3"},
      {123456, " 1.23E5"},
      {999999, " 1E6"},
      {0.001, " 1E-3"},
      {-0.0025, "-2.5E-3"},
      {1e-10, " 1E-10"},
      {1.05e7, " 1.05E7"},
      {-1e-300, "-1E-300"},
      {1e100, " 1E100"},
      {3.14e12, " 3.14E12"},
  };
  for (const casformate& c : table) {
    EXPECT_EQ(formate(c.x), c.texte) << c.x;
  }
}

TEST(Formate, NonFiniteAndSubnormalGiveDefinedTexts)
{
  EXPECT_EQ(formate(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(formate(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(formate(std::nan("")), "nan");
  EXPECT_EQ(formate(std::numeric_limits<double>::denorm_min()), " 4.94E-324");
  // The sign of a negative zero is dropped here, whereas imprime and pluscourt keep it.
  EXPECT_EQ(formate(-0.0), "0");
}

TEST(Formate, IntermediateForms)
{
  // The raw scientific form has a sign or blank, two decimals and a signed exponent of four
  // digits. The fixed form is right-aligned on 11 characters with four decimals.
  EXPECT_EQ(formesci(1500), " 1.50E+0003");
  EXPECT_EQ(formesci(-0.0001), "-1.00E-0004");
  EXPECT_EQ(formesci(0), " 0.00E+0000");
  EXPECT_EQ(formefixe(5), "     5.0000");
  EXPECT_EQ(formefixe(-0.5), "    -0.5000");
}

TEST(Nettoiexp, ShortensScientificForms)
{
  // Trailing zeros, the exponent's plus sign and its leading zeros go, and a zero exponent
  // disappears with its E. The leading blank stays, except for zero. The work is on text alone, so
  // an exponent of 1000, beyond a double's range, is still shortened.
  const std::pair<const char*, const char*> table[] = {
      {" 1.50E+0003", " 1.5E3"},   {"-1.00E-0004", "-1E-4"},    {" 0.00E+0000", "0"},
      {" 5.00E+0000", " 5"},       {" 3.14E+0012", " 3.14E12"}, {" 1.05E+0000", " 1.05"},
      {" 1.00E+0100", " 1E100"},   {"-2.50E-0003", "-2.5E-3"},  {" 9.90E-0310", " 9.9E-310"},
      {" 1.20E+1000", " 1.2E1000"}};
  for (const auto& [forme, court] : table) {
    EXPECT_EQ(nettoiexp(forme), court) << forme;
  }
}

TEST(Valeur, ReadsNumbersWithAPointOrAComma)
{
  // Reading stops at the first character that cannot continue the number and keeps what came
  // before: "1e+" gives 1 and "0x10" gives 0. With no digit read, the result is 0.
  const std::pair<const char*, double> table[] = {
      {".5", 0.5},       {" 1.5E3", 1500},  {"-2.5E-3", -0.0025}, {"   7", 7},  {"", 0},
      {"+3", 3},         {"-0.5", -0.5},    {"1e2", 100},         {"5.", 5},   {"12abc", 12},
      {"1,5", 1.5},      {"1e", 1},         {"1e+", 1},           {"-", 0},    {"+", 0},
      {".", 0},          {"nan", 0},        {"inf", 0},           {"0x10", 0}, {"abc", 0},
      {"3  ", 3},        {" 1E-3", 0.001},  {"400", 400},         {"-.25", -0.25},
      // A French keyboard's decimal comma reads as the point; one separator at most.
      {"14,9", 14.9},    {"-,25", -0.25},   {"1,5E3", 1500},      {"2,", 2},   {"1,2,3", 1.2},
      {"1.5,3", 1.5},    {",", 0},          {" 0,705", 0.705},
      // A lone separator still lets the exponent follow.
      {"5.E3", 5000},    {"2,e1", 20}};
  for (const auto& [texte, v] : table) {
    EXPECT_EQ(valeur(texte), v) << '"' << texte << '"';
  }
  // Too large a number becomes an infinity of its sign and too small a one becomes 0; 400 nines
  // overflow without any exponent.
  EXPECT_EQ(valeur("1e999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(valeur("-1e999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(valeur("1e-999"), 0.0);
  EXPECT_EQ(valeur(std::string(400, '9')), std::numeric_limits<double>::infinity());
}

TEST(Valeur, WholeTextNumbers)
{
  // estnombre is stricter than valeur: the whole text must be the number, so "12abc" and "3  " are
  // refused although valeur reads 12 and 3.
  for (const char* oui : {"1", " 2.5", "-3e4", ".5", "1E-3", "+7", "1,5", "14,9", "-,5", "2,5e3", "5.", "5,"}) {
    EXPECT_TRUE(estnombre(oui)) << oui;
  }
  // Only blanks lead: a pasted tab or line break is not part of a number.
  for (const char* non : {"", " ", "-", "1,5,", "1.5,3", "3  ", "12abc", "nan", "1e", "0x10", ".", ",",
                          "\t5", "\n5"}) {
    EXPECT_FALSE(estnombre(non)) << non;
  }
}

TEST(Valeur, ReadsBackEveryFormattedText)
{
  // Trimming loses nothing: valeur reads each text formate writes as exactly the value of the
  // untrimmed form it came from (4 decimals, or 3 significant digits), within the shown precision.
  std::mt19937_64 alea(12345);
  std::uniform_real_distribution<double> mantisse(-10, 10);
  std::uniform_int_distribution<int> exposant(-12, 12);
  for (int i = 0; i < 20000; ++i) {
    const double x = mantisse(alea) * std::pow(10.0, exposant(alea));
    const std::string texte = formate(x);
    // "0" has no E to recognise it by, but both untrimmed forms of zero read as 0, so either
    // branch would do.
    const bool scientifique = texte.find('E') != std::string::npos || texte == "0";
    const double forme = scientifique ? valeur(formesci(x)) : valeur(formefixe(x));
    EXPECT_EQ(valeur(texte), forme) << x << " -> '" << texte << "'";
    // Two decimals on a mantissa of at least 1 err by at most 0.005, hence about 0.5 % of x; four
    // fixed decimals err by half of the last one. The small excess absorbs binary rounding.
    const double tolerance = scientifique ? std::fabs(x) * 0.0051 : 0.5e-4 + 1e-12;
    EXPECT_NEAR(valeur(texte), x, tolerance) << x << " -> " << texte;
  }
}

TEST(Arrondi, ThreeSignificantDigitsForCopySizes)
{
  // The first argument counts the digits after the leading one, so 2 keeps three: 14.99148 becomes
  // 15.0.
  EXPECT_EQ(arrondichiffres(2, 567 * 0.02644), 15);
  EXPECT_EQ(arrondichiffres(2, 416 * 0.02644), 11);
  EXPECT_DOUBLE_EQ(arrondichiffres(2, 1131 * 0.02644), 29.9);
  EXPECT_EQ(formate(arrondichiffres(2, 567 * 0.02644)), "15");
  EXPECT_DOUBLE_EQ(arrondichiffres(2, -0.0123456), -0.0123);
  // The number of significant digits is held between 2 and 18.
  EXPECT_EQ(arrondichiffres(0, 1234), 1200);
  EXPECT_DOUBLE_EQ(arrondichiffres(40, 1.0 / 3), 1.0 / 3);
}

// The texts every build must write alike: the desktop writes them with std::to_chars, the
// browser's build with its own code (its library has no floating-point std::to_chars).
TEST(Imprime, SameTextsInEveryBuild)
{
  struct cas {
    double x;
    std::chars_format forme;
    // Digits after the point for fixed and scientific, but significant digits for general, where
    // trailing zeros are not written.
    int decimales;
    const char* texte;
  };
  const cas table[] = {
      {0.125, std::chars_format::fixed, 2, "0.12"}, // a tie: to even
      {2.675, std::chars_format::fixed, 2, "2.67"}, // 2.67499999...
      {-1.5, std::chars_format::fixed, 0, "-2"},
      {1e21, std::chars_format::fixed, 1, "1000000000000000000000.0"},
      {1.0 / 3, std::chars_format::scientific, 4, "3.3333e-01"},
      {-6.02e23, std::chars_format::scientific, 2, "-6.02e+23"},
      {5e-324, std::chars_format::scientific, 3, "4.941e-324"},
      {0.1, std::chars_format::general, 17, "0.10000000000000001"},
      {1e-5, std::chars_format::general, 17, "1.0000000000000001e-05"},
      {123456, std::chars_format::general, 17, "123456"},
      {-0.0, std::chars_format::fixed, 1, "-0.0"},
  };
  for (const cas& c : table) {
    EXPECT_EQ(imprime(c.x, c.forme, c.decimales), c.texte) << c.x;
  }
}

TEST(Imprime, ShortestTextsReadBackAndMatchEveryBuild)
{
  struct cas {
    double x;
    const char* fixe;
    const char* general;
  };
  // The general text is the shorter of the two notations: "1e-04" beats "0.0001", but
  // 123456789012345683968 takes 21 characters against 22 in scientific form. Large fixed texts
  // give the double's exact integer value, not zeros after the shortest digits.
  const cas table[] = {
      {0, "0", "0"},
      {-0.0, "-0", "-0"},
      {0.1, "0.1", "0.1"},
      {-2.5, "-2.5", "-2.5"},
      {1.0 / 3, "0.3333333333333333", "0.3333333333333333"},
      {150, "150", "150"},
      {1e-5, "0.00001", "1e-05"},
      {0.0001, "0.0001", "1e-04"},
      {1.5e-7, "0.00000015", "1.5e-07"},
      {1e15, "1000000000000000", "1e+15"},
      {123456789012345680000.0, "123456789012345683968", "123456789012345683968"},
      {1e23, "99999999999999991611392", "1e+23"},
      {-4.5e15, "-4500000000000000", "-4.5e+15"},
      {12345678, "12345678", "12345678"},
      {5e-324, nullptr, "5e-324"},
      {1.7976931348623157e308, nullptr, "1.7976931348623157e+308"},
  };
  for (const cas& c : table) {
    // A null fixed text skips that check, for extremes whose fixed form would run to hundreds of
    // characters.
    if (c.fixe != nullptr) {
      EXPECT_EQ(pluscourtfixe(c.x), c.fixe) << c.x;
    }
    EXPECT_EQ(pluscourt(c.x), c.general) << c.x;
  }
  // Random doubles over the whole range read back exactly, and their texts are the desktop's:
  // the digest below is what std::to_chars writes for them.
  std::uint64_t empreinte = 14695981039346656037ULL;
  const auto ajoute = [&empreinte](const std::string& t) {
    for (char ch : t) {
      // The cast keeps the digest the same whether char is signed or not, and the unsigned product
      // wraps modulo 2^64.
      empreinte = (empreinte ^ static_cast<unsigned char>(ch)) * 1099511628211ULL;
    }
  };
  // The standard fixes this engine's raw output, so each build draws the same doubles. A standard
  // distribution could differ between libraries and change the digest.
  std::mt19937_64 alea(7);
  for (int k = 0; k < 20000; ++k) {
    double x = 0;
    // Infinities and NaNs are drawn again; a NaN would fail the equality below even if read back
    // correctly.
    do {
      const std::uint64_t bits = alea();
      std::memcpy(&x, &bits, sizeof x);
    } while (!std::isfinite(x));
    EXPECT_EQ(valeur(pluscourt(x)), x) << pluscourt(x);
    ajoute(pluscourt(x));
    if (std::fabs(x) < 1e30 && std::fabs(x) > 1e-30) {
      EXPECT_EQ(valeur(pluscourtfixe(x)), x) << pluscourtfixe(x);
      ajoute(pluscourtfixe(x));
    }
  }
  // The digest depends on the seed, the count, the bounds for fixed texts and the order of the
  // calls to ajoute; changing one of them calls for a new constant.
  EXPECT_EQ(empreinte, 2308382378164896126ULL);
}
