/*
 * Checks the path of command line values from text to controls. The first test covers the two
 * small parsers, for harmonics and sizes; the second gives verifieoptions one bad value at a time
 * and looks at the message; the third passes a full set of good values through verifieoptions,
 * then appliqueoptions, and reads the result in the state, the controls and the dialog. A fresh
 * banc for each case keeps one case from affecting the next.
 */
#include <gtest/gtest.h>

#include "commandline/lettres.h"
#include "physics/filtres.h"
#include "tests/support/banc.h"
#include "commandline/etatcommande.h"

using namespace harmonie;

TEST(LigneCommande, HarmonicAndSizeTexts)
{
  struct cas {
    const char* texte;
    bool accepte;
    int rang, amplitude, position; // position -1: switch left as it is
  };
  // Positions 0 to 3 stand for -90, 0, 90 and 180 degrees. "3=40,0" passes because its value is
  // whole despite the decimals, while "3=33,3" does not. "3=4O" ends with the letter O, and "3=
  // 40" shows that a space is refused.
  const cas table[] = {
      {"3=40", true, 3, 40, -1},       {"3=40@-90", true, 3, 40, 0},  {"12=100@180", true, 12, 100, 3},
      {"1=0@0", true, 1, 0, 1},        {"2=33@90", true, 2, 33, 2},   {"3=40,0", true, 3, 40, -1},
      {"3=33,3", false, 0, 0, 0},     {"0=10", false, 0, 0, 0},      {"13=10", false, 0, 0, 0},
      {"3=101", false, 0, 0, 0},       {"3=-1", false, 0, 0, 0},      {"3=40@45", false, 0, 0, 0},
      {"3=40@", false, 0, 0, 0},       {"3", false, 0, 0, 0},         {"x=1", false, 0, 0, 0},
      {"3=4O", false, 0, 0, 0},        {"3= 40", false, 0, 0, 0},     {"", false, 0, 0, 0},
      {"3=41.5", false, 0, 0, 0},     {"3=1e-9", false, 0, 0, 0},
  };
  for (const cas& c : table) {
    const auto h = lisharmonique(c.texte);
    // A mismatch stops the test here; after it, h holds a value exactly when the row has numbers
    // to compare.
    ASSERT_EQ(h.has_value(), c.accepte) << c.texte;
    if (h) {
      EXPECT_EQ(h->rang, c.rang) << c.texte;
      EXPECT_EQ(h->amplitude, c.amplitude) << c.texte;
      EXPECT_EQ(h->position ? indice(*h->position) : -1, c.position) << c.texte;
    }
  }
  struct taille {
    const char* texte;
    int W, H; // 0: refused
  };
  // 51 and 1134 are the accepted ends, 50 and 1135 the first values outside. An upper-case X
  // separates as well as a lower-case one. The last row has a width too large for a 32-bit int.
  const taille tailles[] = {{"600x400", 600, 400}, {"51X1134", 51, 1134}, {"50x400", 0, 0},
                            {"600x1135", 0, 0},    {"600*400", 0, 0},     {"600x", 0, 0},
                            {"x400", 0, 0},        {"99999999999x400", 0, 0}};
  for (const taille& t : tailles) {
    const auto d = listaille(t.texte);
    ASSERT_EQ(d.has_value(), t.W != 0) << t.texte;
    if (d) {
      EXPECT_EQ(d->W, t.W);
      EXPECT_EQ(d->H, t.H);
    }
  }
}

// Each refusal must name the option, say what is accepted and leave the amplitudes as they were.
TEST(LigneCommande, ValuesNoControlCouldTakeAreRefusedByName)
{
  struct cas {
    optionsetat o;
    const char* option;
    const char* attendu;
  };
  // Builds options with a single field set, given as a pointer to member. It suits the fields that
  // hold one text; harmoniques is a list, so its two cases are built by hand below.
  auto avec = [](auto champ, const char* v) {
    optionsetat o;
    o.*champ = std::string(v);
    return o;
  };
  optionsetat harmo;
  // The first harmonic is valid, so the check has to go through the whole list and quote the
  // second.
  harmo.harmoniques = {"2=50", "13=50"};
  optionsetat fraction;
  fraction.harmoniques = {"3=33,3"};
  // Both texts are fragments searched for in the message. Several rows sit just past a limit: 401
  // for 400, 1000000 for 999999, 5.01 for 5. For f0 the limit itself, 0.5, is refused.
  const cas table[] = {
      {avec(&optionsetat::preset, "X"), "--preset : « X »", "S (synthèse libre)"},
      {avec(&optionsetat::preset, "SC"), "--preset", "R (redressement triphasé)"},
      {harmo, "--harmonique : « 13=50 »", "N de 1 à 12"},
      {fraction, "--harmonique : « 3=33,3 »", "l'amplitude AMP, nombre entier de 0 à 100 (%)"},
      {avec(&optionsetat::moyenne, "401"), "--moyenne : « 401 »", "de -400 à 400"},
      {avec(&optionsetat::moyenne, "-400.5"), "--moyenne", "de -400 à 400"},
      {avec(&optionsetat::moyenne, "12.5"), "--moyenne : « 12.5 »", "un nombre entier de -400 à 400"},
      {avec(&optionsetat::frequence, "0"), "--frequence : « 0 »", "de 1 à 999999"},
      {avec(&optionsetat::frequence, "1000000"), "--frequence", "de 1 à 999999"},
      {avec(&optionsetat::frequence, "100.5"), "--frequence", "entier"},
      {avec(&optionsetat::val100, "0"), "--val100 : « 0 »", "supérieur à 0 et au plus 1E300"},
      {avec(&optionsetat::val100, "2e301"), "--val100", "au plus 1E300"},
      {avec(&optionsetat::val100, "deux"), "--val100", "supérieur à 0"},
      {avec(&optionsetat::periodes, "10"), "--periodes : « 10 »", "inférieur à 10"},
      {avec(&optionsetat::periodes, "0"), "--periodes", "supérieur à 0"},
      {avec(&optionsetat::filtre, "b"), "--filtre : « b »", "B (passe-bas)"},
      {avec(&optionsetat::f0, "0.5"), "--f0 : « 0.5 »", "supérieur à 0,5 et au plus 1000000"},
      {avec(&optionsetat::f0, "1000001"), "--f0", "au plus 1000000"},
      {avec(&optionsetat::m, "0.00009"), "--m : « 0.00009 »", "de 0,0001 à 5"},
      {avec(&optionsetat::m, "5.01"), "--m", "de 0,0001 à 5"},
      {avec(&optionsetat::m, "1e"), "--m", "de 0,0001 à 5"},
      {avec(&optionsetat::taille, "50x400"), "--taille : « 50x400 »", "de 51 à 1134"},
  };
  for (const cas& c : table) {
    banc b;
    // A copy taken before the call, to be compared with the state after it.
    const etatsynth avant = b.e;
    const auto message = verifieoptions(b.p, c.o);
    ASSERT_TRUE(message) << c.option;
    EXPECT_NE(message->find(c.option), std::string::npos) << *message;
    EXPECT_NE(message->find(c.attendu), std::string::npos) << *message;
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(message->rfind("Valeur refusée pour ", 0), 0u) << *message;
    EXPECT_EQ(b.e.amp, avant.amp);
  }
  // With no option set there is nothing to refuse, and no message comes back.
  banc b;
  EXPECT_FALSE(verifieoptions(b.p, {}));
}

// One set of options touches the preset, harmonics, dialog, mean, filter and copy size together,
// so an order of application that let one overwrite another would show. Commas and points are
// mixed in the entries on purpose of coverage: "5=12,0", "2,5" and "12.0" must all be read.
TEST(LigneCommande, AcceptedValuesGoThroughTheControls)
{
  banc b;
  optionsetat o;
  o.preset = "M";
  o.harmoniques = {"2=40@180", "5=12,0"};
  o.moyenne = "12.0";
  o.frequence = "250";
  o.val100 = "2,5";
  o.periodes = "3";
  o.filtre = "P";
  o.f0 = "2.5";
  o.m = "0.123";
  o.taille = "600x400";
  // Checked first, then applied, so appliqueoptions receives only values that passed.
  ASSERT_FALSE(verifieoptions(b.p, o));
  appliqueoptions(b.p, o);
  // The preset's row, then the harmonics over it.
  EXPECT_EQ(lettrede(b.e.forme), 'M');
  EXPECT_EQ(b.e.amp[1], 100);
  EXPECT_EQ(b.e.amp[2], 40);
  EXPECT_EQ(b.e.phase[2], 180);
  EXPECT_EQ(b.synth.rangs[2].phase.cran(), 3);
  EXPECT_EQ(b.e.amp[5], 12);
  EXPECT_EQ(b.synth.rangs[5].affichageamplitude.nombre(), 12);
  EXPECT_EQ(b.e.phase[4], -90) << "the preset's phase, untouched";
  // The dialog's values through its OK.
  EXPECT_EQ(b.e.frequence, 250);
  EXPECT_EQ(b.e.ampmax, 2.5);
  EXPECT_EQ(b.e.ampmax, 2.5);
  EXPECT_EQ(b.e.nbperiodes, 3);
  // Entered as "2,5", shown with a point.
  EXPECT_EQ(b.synth.textevaleur100.texte, "2.5");
  EXPECT_FALSE(b.p.parametres.visible());
  EXPECT_TRUE(b.s.messages.empty());
  EXPECT_TRUE(b.s.erreurs.empty());
  // The mean slider at 12, in percent of the new value of 100 %.
  EXPECT_EQ(b.synth.curseurmoyenne.position(), 12);
  EXPECT_EQ(b.e.moyenne, 12);
  // 12 % of 2.5, that is 0.3.
  EXPECT_DOUBLE_EQ(valeurmoyenne(b.e), 0.12 * 2.5);
  // Filter, f0 as typed (2.5 Hz rounds to 2), m on the track bar (0.123 -> position 25).
  EXPECT_EQ(lettrede(b.e.filtre), 'P');
  EXPECT_TRUE(b.synth.lampefiltre(typefiltre::passebande).allumee());
  EXPECT_FALSE(b.synth.lampefiltre(typefiltre::sans).allumee());
  EXPECT_TRUE(b.synth.cadrebande.visible);
  EXPECT_EQ(b.e.f0, 2);
  EXPECT_TRUE(b.synth.textef0tape.visible);
  EXPECT_EQ(b.synth.barreamortissement.position(), 25);
  // One position is worth 0.005 here: 0.123 / 0.005 = 24.6, rounded to 25, and 25 x 0.005 = 0.125.
  EXPECT_EQ(b.e.amort, 0.125);
  // The bandwidth is 2 x m x f0 with the values kept in the state, 0.125 and 2, not those typed;
  // it comes to 0.5.
  EXPECT_DOUBLE_EQ(bandepassante(b.e), 2 * 2 * 0.125);
  EXPECT_EQ(b.e.largcopie, 600);
  EXPECT_EQ(b.e.hautcopie, 400);
  // Both lengths agree with 96 pixels an inch: 600 / 96 x 2.54 = 15.875 and 400 / 96 x 2.54 =
  // 10.58.
  EXPECT_EQ(b.p.parametres.textelargeurcopie.texte, "15.9 cm");
  EXPECT_EQ(b.p.parametres.textehauteurcopie.texte, "10.6 cm");
  // The last refresh saw all of it.
  EXPECT_EQ(b.e.sortiefiltre[2].amplitude, 40 * b.e.sortiefiltre[2].gain);
  EXPECT_EQ(b.e.sortiefiltre[1].gain, reponsefiltre(typefiltre::passebande, b.e, 1).gain);

  // m = 0.0001 is the track bar's position 0.
  banc c;
  optionsetat m;
  m.m = "0.0001";
  appliqueoptions(c.p, m);
  // Position 0 is a case apart: 0 x 0.005 would give 0, but the state holds 0.0001, the smallest m
  // accepted.
  EXPECT_EQ(c.synth.barreamortissement.position(), 0);
  EXPECT_EQ(c.e.amort, 0.0001);
}
