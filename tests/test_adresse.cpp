// A setup in a page's address: short, read back exactly, and refused whole when damaged or
// hostile.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "commandline/adresse.h"
#include "tests/support/reglagesauhasard.h"

using namespace harmonie;

TEST(Adresse, SetupsReadBackExactlyFromShortAddresses)
{
  // The start state and a square wave with one change say only what the preset does not.
  EXPECT_EQ(adressereglages(reglageslus{}), "v1&forme=S");
  reglageslus carre = std::get<reglageslus>(lisadresse("#v1&forme=C"));
  EXPECT_EQ(carre.amplitudes[3], 33);
  carre.amplitudes[3] = 0;
  carre.filtre = typefiltre::passebas;
  EXPECT_EQ(adressereglages(carre), "v1&forme=C&amplitude3=0&filtre=B");
  // Random setups, odd font names included, come back as they were.
  std::mt19937 g(3);
  for (int k = 0; k < 300; ++k) {
    reglageslus r = auhasard(g);
    if (k % 2 == 0) {
      intervalleauhasard(g, r); // the time span halved or doubled
    }
    if (k % 3 == 0) {
      r.police = "Comic & Co = «  é »  #%+";
    }
    const std::string a = adressereglages(r);
    const auto lu = lisadresse(a);
    ASSERT_TRUE(std::holds_alternative<reglageslus>(lu)) << a << "\n" << std::get<erreurreglages>(lu).message;
    EXPECT_EQ(std::get<reglageslus>(lu), r) << a;
    EXPECT_EQ(a.find_first_of("#\n /?"), std::string::npos) << a;
  }
}

TEST(Adresse, DamagedOrHostileAddressesAreRefusedWhole)
{
  struct cas {
    std::string adresse;
    int element;
    const char* raison;
  };
  const cas table[] = {
      {"", 0, "ne commence pas par « v1 »"},
      {"#v2&forme=C", 0, "ne commence pas par « v1 »"},
      {"v1&forme=Z", 1, "élément 1 « forme=Z »"},
      {"v1&forme=C&amplitude3=500", 2, "élément 2 « amplitude3=500 »"},
      {"v1&forme=C&amplitude3", 2, "pas une paire"},
      {"v1&forme=C&amp%ZZ=1", 2, "pas une paire"},
      {"v1&forme=C&amplitude3=5%", 2, "pas une paire"},
      // A line slipped into a value would be read as another setting.
      {"v1&police=Arial%0Aamplitude3=50", 1, "fin de ligne"},
      {"v1&police=Arial%0D", 1, "fin de ligne"},
      {"v1&forme%3DC=1", 1, "« = » dans la clé"},
      {"v1&police=" + std::string(2000, 'a'), 1, "ligne trop longue"},
      {"v1&police=%00", 1, "caractère nul"},
      {"v1&police=%FF", 1, "UTF-8"},
      {"v1&inconnue=1", 1, "inconnue"},
      {"v1&" + std::string(70000, 'x'), 0, "plus de 65536 caractères"},
  };
  for (const cas& c : table) {
    const auto lu = lisadresse(c.adresse);
    ASSERT_TRUE(std::holds_alternative<erreurreglages>(lu)) << c.adresse.substr(0, 80);
    const erreurreglages& e = std::get<erreurreglages>(lu);
    EXPECT_EQ(e.ligne, c.element) << c.adresse.substr(0, 80) << ": " << e.message;
    EXPECT_NE(e.message.find(c.raison), std::string::npos) << c.adresse.substr(0, 80) << ": " << e.message;
    EXPECT_TRUE(e.message.starts_with("Adresse refusée")) << e.message;
  }
}
