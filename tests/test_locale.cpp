// Number texts do not depend on the C library's locale. Qt sets that locale from the user's
// environment, and a French one would write "0,5" and read "0,5" as 0.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "controls/afficheurs.h"
#include "graph/nombrestexte.h"
#include "tests/support/banc.h"

using namespace harmonie;

namespace {

class LocaleVirgule : public ::testing::Test {
protected:
  void SetUp() override
  {
    const char* actuelle = std::setlocale(LC_ALL, nullptr);
    ancienne_ = actuelle != nullptr ? actuelle : "C";
    for (const char* nom : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR", "de_DE.UTF-8", "de_DE.utf8"}) {
      if (std::setlocale(LC_ALL, nom) != nullptr && *std::localeconv()->decimal_point == ',') {
        return;
      }
    }
    std::setlocale(LC_ALL, ancienne_.c_str());
    // The French pass of scripts/test.sh asks for the locale: there, its absence is a failure.
    if (std::getenv("HF_LOCALE_VIRGULE") != nullptr) {
      FAIL() << "HF_LOCALE_VIRGULE is set but no locale with a decimal comma can be loaded";
    }
    GTEST_SKIP() << "no locale with a decimal comma on this machine (scripts/test.sh makes fr_FR.UTF-8 "
                    "and runs the suite in it)";
  }
  void TearDown() override { std::setlocale(LC_ALL, ancienne_.c_str()); }

private:
  std::string ancienne_;
};

} // namespace

TEST_F(LocaleVirgule, FormsAndReadingsStayThoseOfThePoint)
{
  const std::pair<double, const char*> formes[] = {
      {0.5, ".5"}, {0.8, ".8"}, {1, "1"}, {100, "100"}, {-0.5, "-0.5"}, {2.25, "2.25"},
      {1500, " 1.5E3"}, {0.0099, " 9.9E-3"}, {999, " 9.99E2"}, {123.456, "123.456"}};
  for (const auto& [x, texte] : formes) {
    EXPECT_EQ(formate(x), texte) << x;
  }
  EXPECT_EQ(formefixe(-0.5), "    -0.5000");
  EXPECT_EQ(formesci(1500), " 1.50E+0003");
  EXPECT_EQ(arrondichiffres(2, 567 * 0.02644), 15);
  EXPECT_DOUBLE_EQ(arrondichiffres(2, 1131 * 0.02644), 29.9);
  EXPECT_EQ(valeur("2.5"), 2.5);
  EXPECT_EQ(valeur("2,5"), 2.5);
  // The texts written for files and addresses, by the desktop's library and the browser's alike.
  EXPECT_EQ(imprime(2.675, std::chars_format::fixed, 2), "2.67");
  EXPECT_EQ(imprime(-6.02e23, std::chars_format::scientific, 2), "-6.02e+23");
  EXPECT_EQ(imprime(0.1, std::chars_format::general, 17), "0.10000000000000001");
  EXPECT_EQ(pluscourt(1.5e-7), "1.5e-07");
  EXPECT_EQ(pluscourt(-2.5), "-2.5");
  EXPECT_EQ(pluscourtfixe(1.0 / 3), "0.3333333333333333");
  afficheurdecimal m;
  m.affiche(0.705);
  EXPECT_EQ(m.texte(), "0.70");
  m.affiche(5);
  EXPECT_EQ(m.texte(), "5.00");
}

TEST_F(LocaleVirgule, DialogValuesSurviveOkAfterOk)
{
  // The dialog reloads its fields from the state and OK reads them back: a value of 100 % of 2.5
  // stays 2.5 however often OK is pressed, and a typed comma is read as the point.
  banc b;
  dialogueparametres& d = b.p.parametres;
  b.synth.ouvreparametres();
  d.charge();
  d.champvaleur100.texte = "2,5";
  d.champperiodes.texte = "1,5";
  d.valide();
  ASSERT_TRUE(b.s.erreurs.empty());
  EXPECT_EQ(b.e.ampmax, 2.5);
  EXPECT_EQ(b.e.nbperiodes, 1.5);
  for (int fois = 0; fois < 2; ++fois) {
    b.synth.ouvreparametres();
    d.charge();
    EXPECT_EQ(d.champvaleur100.texte, "2.5");
    d.valide();
  }
  EXPECT_EQ(b.e.ampmax, 2.5);
  EXPECT_EQ(b.synth.textevaleur100.texte, "2.5");
  EXPECT_EQ(b.synth.textefrequence.texte, "100");
  EXPECT_EQ(b.synth.affichageamortissement.texte(), "0.70");
}
