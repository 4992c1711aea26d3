#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <type_traits>
#include <vector>

#include "controls/afficheurs.h"
#include "controls/barre.h"
#include "controls/boutonlampe.h"
#include "controls/champs.h"
#include "controls/commutateur.h"
#include "controls/curseur.h"
#include "controls/led.h"
#include "controls/molette.h"

using namespace harmonie;

// A number is never silently a control: "curseur c = 50;" would mean a minimum of 50.
static_assert(!std::is_convertible_v<int, curseur>);
static_assert(!std::is_convertible_v<int, afficheurnum>);
static_assert(!std::is_convertible_v<int, commutateur>);
static_assert(!std::is_convertible_v<bool, led>);

TEST(Controles, SliderClampsAndRaisesOnlyOnRealChanges)
{
  curseur c(-400, 400);
  int changements = 0;
  c.surchangement.connecte([&] { ++changements; });
  c.positionne(0);
  EXPECT_EQ(changements, 0);
  c.positionne(500);
  EXPECT_EQ(c.position(), 400);
  EXPECT_EQ(changements, 1);
  c.positionne(450); // clamps to the same position
  EXPECT_EQ(changements, 1);
  // A bound passing the position moves it and raises surchangement; the handler sees the new value.
  int vu = 0;
  c.surchangement.connecte([&] { vu = c.position(); }); // beside the first listener
  c.fixemaximum(200);
  EXPECT_EQ(c.position(), 200);
  EXPECT_EQ(vu, 200);
  EXPECT_EQ(changements, 2);
  c.fixeminimum(-200);
  EXPECT_EQ(changements, 2);
  c.fixeminimum(300); // past the maximum: both move
  EXPECT_EQ(c.maximum(), 300);
  EXPECT_EQ(c.position(), 300);
  // Built with bounds the wrong way round or a position outside them: the same rules hold.
  const curseur renverse(10, 5, 50);
  EXPECT_EQ(renverse.maximum(), 10);
  EXPECT_EQ(renverse.position(), 10);
  const curseur dessous(0, 100, -7);
  EXPECT_EQ(dessous.position(), 0);
}

TEST(Controles, SliderKeys)
{
  curseur c(0, 100);
  c.monte();
  EXPECT_EQ(c.position(), 5);
  c.fixeincrement(9);
  c.monte();
  EXPECT_EQ(c.position(), 14);
  c.descend();
  c.descend();
  EXPECT_EQ(c.position(), 0);
  c.aumax();
  EXPECT_EQ(c.position(), 100);
  c.monte();
  EXPECT_EQ(c.position(), 100);
  c.aumin();
  EXPECT_EQ(c.position(), 0);
}

TEST(Controles, SliderWheel)
{
  curseur c(-400, 400, 0, 5);
  int n = 0;
  c.surchangement.connecte([&] { ++n; });
  c.roule(2);
  EXPECT_EQ(c.position(), 10);
  c.fixeincrement(9);
  c.roule(-3);
  EXPECT_EQ(c.position(), -17);
  c.roule(0);
  EXPECT_EQ(n, 2);
  c.roule(1000000000); // far past the end, without overflow
  EXPECT_EQ(c.position(), 400);
  c.roule(-1000000000);
  EXPECT_EQ(c.position(), -400);
  // A step past the int range stops at the bound.
  curseur haut(0, INT_MAX, INT_MAX - 1, 5);
  haut.monte();
  EXPECT_EQ(haut.position(), INT_MAX);
  curseur bas(INT_MIN, 0, INT_MIN + 1, 5);
  bas.descend();
  EXPECT_EQ(bas.position(), INT_MIN);
}

TEST(Controles, TrackBarAndSwitchSteps)
{
  struct cas {
    const char* nom;
    void (barre::*pas)();
    int depart, arrivee;
  };
  const cas table[] = {
      {"Up", &barre::monte, 500, 501},       {"Down", &barre::descend, 500, 499},
      {"PageUp", &barre::montepage, 500, 550}, {"PageDown", &barre::descendpage, 500, 450},
      {"Home", &barre::aumin, 500, 0},     {"End", &barre::aumax, 500, 1000},
      {"Up at the top", &barre::monte, 1000, 1000}, {"Down at the bottom", &barre::descend, 0, 0},
      {"PageUp near the top", &barre::montepage, 980, 1000},
      {"PageDown near the bottom", &barre::descendpage, 20, 0},
  };
  for (const cas& c : table) {
    barre b;
    b.positionne(c.depart);
    int n = 0;
    b.surchangement.connecte([&] { ++n; });
    (b.*c.pas)();
    EXPECT_EQ(b.position(), c.arrivee) << c.nom;
    EXPECT_EQ(n, c.arrivee != c.depart ? 1 : 0) << c.nom;
  }
  barre b;
  b.positionne(500);
  b.roule(3);
  EXPECT_EQ(b.position(), 530);
  b.roule(-1);
  EXPECT_EQ(b.position(), 520);
  b.roule(2000000000);
  EXPECT_EQ(b.position(), 1000);
  b.roule(-2000000000);
  EXPECT_EQ(b.position(), 0);

  commutateur s;
  std::vector<int> vus;
  s.surchangement.connecte([&] { vus.push_back(s.cran()); });
  s.monte();
  s.monte();
  s.monte(); // stays at 3
  s.descend();
  s.descend();
  s.descend();
  s.descend(); // stays at 0
  EXPECT_EQ(vus, (std::vector<int>{2, 3, 2, 1, 0}));
  // Built outside its four positions, it stands at the nearest end.
  EXPECT_EQ(commutateur(7).cran(), 3);
  EXPECT_EQ(commutateur(-2).cran(), 0);
}

TEST(Controles, SwitchTrackBarAndDisplays)
{
  commutateur s;
  int n = 0;
  s.surchangement.connecte([&] { ++n; });
  EXPECT_EQ(s.cran(), 1);
  s.placecran(1);
  s.placecran(7);
  EXPECT_EQ(s.cran(), 3);
  s.placecran(-2);
  EXPECT_EQ(s.cran(), 0);
  EXPECT_EQ(n, 2);

  barre b;
  b.surchangement.connecte([&] { ++n; });
  b.positionne(1001);
  EXPECT_EQ(b.position(), 1000);
  b.positionne(1000);
  EXPECT_EQ(n, 3);

  afficheurnum a(-200, 9999);
  a.affiche(-500);
  EXPECT_EQ(a.nombre(), -200);
  a.affiche(1LL << 40);
  EXPECT_EQ(a.nombre(), 9999);
  afficheurdecimal d;
  d.affiche(0.705);
  EXPECT_EQ(d.texte(), "0.70");
  d.affiche(5);
  EXPECT_EQ(d.texte(), "5.00");
}

TEST(Controles, LedsAndRadioGroup)
{
  led seule;
  int n = 0;
  seule.surchangement.connecte([&] { ++n; });
  seule.clic();
  seule.clic();
  seule.allume(false);
  EXPECT_EQ(n, 2);

  std::array<led, 3> leds;
  groupeled g;
  std::vector<int> ordre;
  for (int i = 0; i < 3; ++i) {
    g.ajoute(leds[static_cast<std::size_t>(i)]);
    leds[static_cast<std::size_t>(i)].surchangement.connecte([&, i] { ordre.push_back(leds[static_cast<std::size_t>(i)].allumee() ? i : -1 - i); });
  }
  leds[0].allume(true);
  leds[2].clic();
  leds[2].clic(); // a checked radio LED stays checked
  EXPECT_FALSE(leds[0].allumee());
  EXPECT_TRUE(leds[2].allumee());
  EXPECT_EQ(ordre, (std::vector<int>{0, -1, 2})); // the old one goes out, then the new one
}

TEST(Controles, LampButton)
{
  boutonlampe b;
  int clics = 0;
  std::vector<int> touches;
  b.surclic.connecte([&] { ++clics; });
  b.surtouche.connecte([&](int t) { touches.push_back(t); });
  b.allume(true);
  EXPECT_EQ(clics, 0);
  b.clic();
  EXPECT_FALSE(b.allumee()); // toggled, then surclic
  EXPECT_EQ(clics, 1);
  b.touche(boutonlampe::toucheentree);
  EXPECT_EQ(clics, 1);
  b.touche(boutonlampe::toucheespace);
  EXPECT_EQ(clics, 2);
  EXPECT_EQ(touches, (std::vector<int>{13, 32}));
}

TEST(Controles, KnobReadingAndTurn)
{
  molette m;
  EXPECT_EQ(m.lecture(), 0);
  m.positionne(1000);
  EXPECT_EQ(m.lecture(), 100);
  m.positionne(154);
  EXPECT_EQ(m.lecture(), 6);
  m.positionne(991);
  EXPECT_EQ(m.lecture(), 99);
  EXPECT_EQ(molette::positiondetour(0), 100);
  EXPECT_EQ(molette::positiondetour(0.5), 550);
  EXPECT_EQ(molette::positiondetour(0.999), 1000);
  EXPECT_EQ(molette::positiondetour(1.004), 100); // past the start of the turn: the other end
  EXPECT_EQ(molette::positiondetour(-0.01), 991);
  for (int p = 100; p < 1000; p += 9) { // 1000 and 100 share the start of the turn
    EXPECT_EQ(molette::positiondetour(molette::tourde(p)), p);
  }
  // Keys and wheel turn by whole steps and go on across the top, each step reported.
  std::vector<int> vues;
  m.surchangement.connecte([&] { vues.push_back(m.position()); });
  m.tourne(1);
  m.tourne(1);
  m.tourne(-2);
  m.tourne(3);
  m.tourne(0);
  EXPECT_EQ(vues, (std::vector<int>{1000, 109, 100, 991, 1000, 109, 118}));
  m.positionne(550);
  vues.clear();
  m.tourne(100000); // one turn at most
  EXPECT_EQ(vues.size(), 100u);
  EXPECT_EQ(m.position(), 550);
}

TEST(Controles, NumericField)
{
  champnum c(0);
  EXPECT_EQ(c.nombre(), 0); // empty reads as the number given for it
  for (char t : std::string("12a.,5")) {
    c.tape(t);
  }
  EXPECT_EQ(c.texte(), "125");
  c.tape('-');
  EXPECT_EQ(c.texte(), "-125");
  EXPECT_EQ(c.nombre(), -125);
  c.tape('-');
  EXPECT_EQ(c.texte(), "125");
  c.retour();
  EXPECT_EQ(c.nombre(), 12);
  c.ecrit("-");
  EXPECT_FALSE(c.nombre().has_value()); // a lone minus is not a number
  c.ecrit("12-3");
  EXPECT_FALSE(c.nombre().has_value());
  // Digits beyond long long read as the nearest end of its range.
  const struct {
    std::string texte;
    long long valeur;
  } grands[] = {{"9223372036854775807", LLONG_MAX}, {"9223372036854775808", LLONG_MAX},
                {std::string(400, '9'), LLONG_MAX}, {"-9223372036854775808", LLONG_MIN},
                {"-9223372036854775809", LLONG_MIN}, {"-" + std::string(400, '9'), LLONG_MIN}};
  for (const auto& g : grands) {
    c.ecrit(g.texte);
    EXPECT_EQ(c.nombre(), g.valeur) << g.texte;
  }
  c.affiche(100);
  EXPECT_EQ(c.texte(), "100");
  for (const char* t : {"", "-", "0", "-120", "0042"}) {
    EXPECT_TRUE(champnum::forme(t)) << t;
  }
  for (const char* t : {"--1", "1-", "1-2", " 1", "1.5", "1,5", "+3", "a"}) {
    EXPECT_FALSE(champnum::forme(t)) << t;
  }
}
