#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "graph/nombrestexte.h"
#include "physics/formes.h"
#include "tests/support/banc.h"

using namespace harmonie;

TEST(Demarrage, EndOfStartUp)
{
  servicesscriptes s;
  imageenregistreuse ig, is;
  programme p(s, ig, is);
  EXPECT_EQ(ig.assignations + is.assignations, 0); // nothing drawn during depart
  const etatsynth& e = p.etat;
  EXPECT_EQ(e.amort, 0.705);
  EXPECT_EQ(p.fensynth.VrTrackBar1.position(), 141);
  EXPECT_EQ(p.fensynth.VrDigitGroup1.nombre(), 0.705);
  EXPECT_DOUBLE_EQ(e.bandepass, 1.41);
  EXPECT_EQ(p.fensynth.VrNum3.nombre(), 1);
  EXPECT_EQ(p.fensynth.Label13.texte, "Hz");
  EXPECT_EQ(e.typefiltre, 'S');
  EXPECT_EQ(e.f0, 1);
  EXPECT_EQ(p.fensynth.VrNum1.nombre(), 1);
  EXPECT_EQ(e.tmax, 0.011);
  EXPECT_EQ(e.pastemps, 0.001);
  EXPECT_EQ(e.pasy, 0.1);
  EXPECT_NEAR(e.ymin, -1.1, 1e-12);
  EXPECT_NEAR(e.ymax, 1.1, 1e-12);
  EXPECT_TRUE(e.voirsortie);
  EXPECT_EQ(p.fensynth.Label6.texte, "100");
  EXPECT_EQ(p.fensynth.Label2.texte, "Hz");
  EXPECT_EQ(p.fensynth.Label5.texte, "1");
  EXPECT_FALSE(p.fensynth.VrCheckLed[13].visible);
  EXPECT_FALSE(p.fensynth.GroupBox3.visible);
  EXPECT_TRUE(p.fensynth.VrPowerButton[1].allumee());
  EXPECT_TRUE(p.fensynth.VrCheckLed[14].allumee());
  EXPECT_TRUE(p.fensynth.VrCheckLed[19].allumee());
  EXPECT_TRUE(p.fengraphe.visible());
  EXPECT_FALSE(p.fenspectres.visible());

  // The first time graph comes with the first size of its window, keeping the range of depart.
  p.premieraffichage();
  EXPECT_EQ(ig.assignations, 1);
  EXPECT_EQ(e.demilargeur, 223);
  EXPECT_EQ(ig.picture->W, 436);
  EXPECT_EQ(ig.picture->H, 173);
  EXPECT_EQ(is.assignations, 0);
}

TEST(Synthe, HarmonicAndMeanHandlers)
{
  banc b;
  b.synth.Vramp[3].positionne(40);
  EXPECT_EQ(b.e.amp[3], 40);
  EXPECT_EQ(b.synth.VrNumamp[3].nombre(), 40);
  EXPECT_EQ(b.refreshes(), 2);
  b.synth.Vramp[3].positionne(40);
  EXPECT_EQ(b.refreshes(), 2); // unchanged: no handler, no refresh

  b.synth.VrSwitch[2].placecran(0);
  EXPECT_EQ(b.e.phase[2], -90);
  EXPECT_EQ(b.synth.VrNumph[2].nombre(), -90);
  b.synth.VrSwitch[2].placecran(3);
  EXPECT_EQ(b.e.phase[2], 180);

  b.synth.VrSlidermoy.positionne(-400);
  EXPECT_EQ(b.e.valmoy, -4);
  EXPECT_EQ(b.synth.VrNummoy.nombre(), -400);
  b.synth.VrSlidermoy.positionne(400);
  EXPECT_EQ(b.e.valmoy, 4);
  EXPECT_EQ(b.e.P, 400);

  b.synth.VrCheckLed[5].clic();
  EXPECT_TRUE(b.e.voirharmo[5]);
  const int avant = b.refreshes();
  b.synth.VrCheckLed[5].clic();
  EXPECT_FALSE(b.e.voirharmo[5]);
  EXPECT_EQ(b.refreshes(), avant + 1);
}

TEST(Synthe, EachDisplaySwitchTogglesItsFieldAndRedraws)
{
  struct cas {
    std::size_t led;
    bool etatsynth::*champ; // nullptr: a harmonic's own curve
  };
  const cas table[] = {{1, nullptr}, {7, nullptr}, {12, nullptr}, {13, &etatsynth::voirsignal},
                       {19, &etatsynth::voirsortie}};
  for (const cas& c : table) {
    banc b;
    b.synth.VrPowerButton[2].clic(); // the square: an ideal curve to show
    auto champ = [&]() -> bool { return c.champ != nullptr ? b.e.*c.champ : b.e.voirharmo[c.led]; };
    const bool depart = champ();
    for (int clic = 1; clic <= 2; ++clic) {
      const int avant = b.refreshes();
      b.synth.VrCheckLed[c.led].clic();
      EXPECT_EQ(champ(), clic == 1 ? !depart : depart) << c.led << " click " << clic;
      EXPECT_EQ(b.refreshes(), avant + 1) << c.led << " click " << clic;
    }
  }
}

TEST(Etat, LettersOfEachKind)
{
  for (const char c : std::string("SCTMBR")) {
    EXPECT_TRUE(estlettresignal(c)) << c;
  }
  for (const char c : std::string("SBHPC")) {
    EXPECT_TRUE(estlettrefiltre(c)) << c;
  }
  for (const char c : std::string("PAR")) {
    EXPECT_TRUE(estlettrespectre(c)) << c;
  }
  for (const char c : {'\0', 'X', 's', 'A'}) {
    EXPECT_FALSE(estlettresignal(c)) << int(c);
  }
  for (const char c : {'\0', 'R', 'b', 'M'}) {
    EXPECT_FALSE(estlettrefiltre(c)) << int(c);
  }
  for (const char c : {'\0', 'S', 'p'}) {
    EXPECT_FALSE(estlettrespectre(c)) << int(c);
  }
}

TEST(Synthe, AfterEveryPresetTheMeanSliderSetsTheMean)
{
  for (std::size_t k = 1; k <= 6; ++k) {
    banc b;
    b.synth.VrPowerButton[k].clic();
    b.synth.VrSlidermoy.positionne(b.synth.VrSlidermoy.position() == 77 ? 78 : 77);
    EXPECT_DOUBLE_EQ(b.e.valmoy, b.synth.VrSlidermoy.position() / 100.0 * b.e.ampmax) << b.e.typesignal;
  }
}

TEST(Filtre, WithEveryFilterTheDampingRedraws)
{
  for (std::size_t k = 14; k <= 18; ++k) {
    banc b;
    b.synth.VrCheckLed[k].clic();
    const int avant = b.refreshes();
    b.synth.VrTrackBar1.positionne(300);
    EXPECT_EQ(b.refreshes(), avant + 1) << b.e.typefiltre;
    b.synth.VrWheel1.positionne(700);
    EXPECT_EQ(b.refreshes(), avant + 2) << b.e.typefiltre;
  }
}

TEST(Synthe, EveryPhaseSwitchPosition)
{
  banc b;
  const int degres[] = {-90, 0, 90, 180};
  // From 1 down to 0, then up through 2 and 3, on ranks 1, 7 and 12.
  for (const std::size_t k : {std::size_t{1}, std::size_t{7}, std::size_t{12}}) {
    for (const int o : {0, 2, 3, 1}) {
      const int avant = b.refreshes();
      b.synth.VrSwitch[k].placecran(o);
      EXPECT_EQ(b.synth.VrNumph[k].nombre(), degres[o]) << "rank " << k << " offset " << o;
      EXPECT_EQ(b.e.phase[k], degres[o]) << "rank " << k << " offset " << o;
      EXPECT_EQ(b.refreshes(), avant + 1) << "rank " << k << " offset " << o;
    }
  }
  // The same table as the presets read.
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(phasecommutateur(o), degres[o]);
  }
  EXPECT_EQ(phasecommutateur(-1), 0);
  EXPECT_EQ(phasecommutateur(4), 0);
}

TEST(Synthe, TheStateKeepsTheMeanSlidersPositionOnEveryPath)
{
  struct cas {
    const char* nom;
    void (*action)(banc&);
    int P;
  };
  // Each starts from the slider at 150.
  const cas table[] = {
      {"position", [](banc& b) { b.synth.VrSlidermoy.positionne(-30); }, -30},
      {"clamped position", [](banc& b) { b.synth.VrSlidermoy.positionne(-9000); }, -400},
      {"Up", [](banc& b) { b.synth.VrSlidermoy.monte(); }, 155},
      {"Down", [](banc& b) { b.synth.VrSlidermoy.descend(); }, 145},
      {"Home", [](banc& b) { b.synth.VrSlidermoy.aumin(); }, -400},
      {"End", [](banc& b) { b.synth.VrSlidermoy.aumax(); }, 400},
      {"maximum pushing it", [](banc& b) { b.synth.VrSlidermoy.fixemaximum(100); }, 100},
      {"minimum pushing it", [](banc& b) { b.synth.VrSlidermoy.fixeminimum(200); }, 200},
      {"dialog range", [](banc& b) {
         b.p.Form2.initparamsignal();
         b.p.Form2.VrNumEdit2.affiche(1);
         b.p.Form2.OKbuttClick();
       }, 100},
      {"preset", [](banc& b) { b.synth.VrPowerButton[4].clic(); }, 64},
      {"free preset", [](banc& b) { b.synth.VrPowerButton[1].clic(); }, 0},
  };
  for (const cas& c : table) {
    banc b;
    b.synth.VrSlidermoy.positionne(150);
    ASSERT_EQ(b.e.P, 150);
    c.action(b);
    EXPECT_EQ(b.synth.VrSlidermoy.position(), c.P) << c.nom;
    EXPECT_EQ(b.e.P, c.P) << c.nom;
  }
}

TEST(Synthe, MeanSliderDoesNothingMoreWhenTheGraphWindowIsTooSmall)
{
  banc b;
  b.e.spectreentree = true;
  b.p.fengraphe.setSize(80, 400);
  const int graphes = b.refreshes(), spectres = b.imagespectre.assignations;
  b.synth.VrSlidermoy.positionne(50);
  EXPECT_EQ(b.e.valmoy, 0.5);
  EXPECT_EQ(b.synth.VrNummoy.nombre(), 50);
  EXPECT_EQ(b.imagespectre.assignations, spectres); // no refresh at all
  b.synth.Vramp[1].positionne(10); // any other control still refreshes the spectrum
  EXPECT_EQ(b.imagespectre.assignations, spectres + 1);
  EXPECT_EQ(b.refreshes(), graphes);
}

TEST(Presets, LoadsAndTheirRefreshes)
{
  banc b;
  int avant = b.refreshes();
  b.synth.VrPowerButton[2].clic(); // "C" after "S": six sliders move, then its own refresh
  EXPECT_EQ(b.refreshes() - avant, 7);
  EXPECT_EQ(b.e.typesignal, 'C');
  EXPECT_EQ(b.e.amp[3], 33);
  EXPECT_TRUE(b.synth.VrPowerButton[2].allumee());
  EXPECT_FALSE(b.synth.VrPowerButton[1].allumee());
  EXPECT_TRUE(b.synth.VrCheckLed[13].visible);

  avant = b.refreshes();
  b.synth.VrPowerButton[2].clic(); // again: only its own refresh, and it stays lit
  EXPECT_EQ(b.refreshes() - avant, 1);
  EXPECT_TRUE(b.synth.VrPowerButton[2].allumee());

  b.synth.VrPowerButton[4].clic(); // "M"
  EXPECT_DOUBLE_EQ(b.e.valmoy, 0.64);
  EXPECT_EQ(b.e.phase[4], -90);
  avant = b.refreshes();
  b.synth.VrPowerButton[1].clic(); // "S" after "M" zeroes everything
  EXPECT_EQ(b.refreshes() - avant, 1 + 1 + 7 + 7); // mean, 7 sliders, 7 switches, own
  for (std::size_t k = 1; k <= 12; ++k) {
    EXPECT_EQ(b.e.amp[k], 0);
    EXPECT_EQ(b.e.phase[k], 0);
    EXPECT_EQ(b.synth.VrSwitch[k].cran(), 1);
  }
  EXPECT_EQ(b.e.valmoy, 0);
  EXPECT_EQ(b.synth.VrSlidermoy.position(), 0);
  EXPECT_FALSE(b.synth.VrCheckLed[13].visible);
  EXPECT_EQ(b.e.ampref, b.e.ampmax);
}

TEST(Presets, RestoreTheMeanRangeAndTheTimeSpan)
{
  banc b;
  b.p.Form2.initparamsignal();
  b.p.Form2.VrNumEdit2.affiche(1);
  b.p.Form2.OKbuttClick();
  ASSERT_EQ(b.synth.VrSlidermoy.maximum(), 100);
  b.p.fengraphe.XiButton2Click();
  ASSERT_EQ(b.e.tmax, 0.006);
  b.synth.VrPowerButton[5].clic(); // "B"
  EXPECT_EQ(b.synth.VrSlidermoy.minimum(), -400);
  EXPECT_EQ(b.synth.VrSlidermoy.maximum(), 400);
  EXPECT_EQ(b.synth.VrSlidermoy.position(), 150);
  EXPECT_DOUBLE_EQ(b.e.valmoy, 1.5);
  EXPECT_EQ(b.e.tmax, 0.011);
}

TEST(Presets, EnterOnlyLightsTheButton)
{
  banc b;
  const int avant = b.refreshes();
  b.synth.VrPowerButton[3].touche(boutonlampe::toucheentree);
  EXPECT_TRUE(b.synth.VrPowerButton[3].allumee());
  EXPECT_FALSE(b.synth.VrPowerButton[1].allumee());
  EXPECT_EQ(b.e.typesignal, 'S');
  EXPECT_EQ(b.refreshes(), avant);
  b.synth.VrPowerButton[3].touche(boutonlampe::toucheespace); // the space bar loads it
  EXPECT_EQ(b.e.typesignal, 'T');
  EXPECT_TRUE(b.synth.VrPowerButton[3].allumee());
}

TEST(Filtre, KnobDecades)
{
  banc b;
  molette& m = b.synth.VrWheel1;
  struct pas {
    int position;
    double f0;
    int affiche;
    const char* unite;
  };
  // Forwards across the start of the turn: 1 Hz to 10 Hz, then on to 100 Hz, then into the
  // next decade.
  const pas avant[] = {{550, 6, 6, " Hz"},   {919, 9, 9, " Hz"},   {1000, 10, 10, " Hz"},
                       {109, 11, 11, " Hz"}, {550, 55, 55, " Hz"}, {991, 99, 99, " Hz"},
                       {100, 100, 100, " Hz"}};
  for (const pas& p : avant) {
    m.positionne(p.position);
    EXPECT_EQ(b.e.f0, p.f0) << p.position;
    EXPECT_EQ(b.synth.VrNum1.nombre(), p.affiche) << p.position;
    EXPECT_EQ(b.synth.Label11.texte, p.unite) << p.position;
  }
  EXPECT_EQ(b.e.decade, 3);
  // Backwards across the same point.
  m.positionne(1000);
  EXPECT_EQ(b.e.decade, 2);
  EXPECT_EQ(b.e.f0, 100);
  // A jump from 95 to 50 or from 5 to 50 changes no decade.
  m.positionne(955);
  m.positionne(550);
  m.positionne(145);
  m.positionne(550);
  EXPECT_EQ(b.e.decade, 2);
}

TEST(Filtre, KnobDecadeChangesOnlyPastTheEdgesOfTheTurn)
{
  // A reading below 10 after one above 90 is the next decade; above 90 after below 10 the one
  // before; 90 and 10 themselves are not past the edge.
  struct cas {
    int angleroue, position, decade;
  };
  const cas table[] = {{90, 150, 1}, {91, 150, 2}, {95, 190, 1}, {10, 960, 1}, {9, 960, 0}, {5, 910, 1}};
  for (const cas& c : table) {
    banc b;
    b.e.decade = 1;
    b.e.angleroue = c.angleroue;
    b.synth.VrWheel1.positionne(c.position);
    EXPECT_EQ(b.e.decade, c.decade) << c.angleroue << " then " << c.position;
    EXPECT_EQ(b.e.angleroue, b.synth.VrWheel1.lecture());
  }
}

TEST(Filtre, KnobByKeysCrossesDecadesLikeADrag)
{
  // Step by step (arrows, wheel) f0 rises steadily from 1 Hz through the decades (by at most
  // one display unit or 10 %), and comes back down to where it started.
  banc b;
  molette& m = b.synth.VrWheel1;
  double precedent = b.e.f0;
  ASSERT_EQ(precedent, 1);
  for (int i = 0; i < 300; ++i) {
    m.tourne(1);
    ASSERT_GE(b.e.f0, precedent) << i;
    ASSERT_LE(b.e.f0, std::max(precedent * 1.1, precedent + 1)) << i;
    precedent = b.e.f0;
  }
  EXPECT_EQ(m.position(), 1000);
  EXPECT_EQ(b.e.decade, 3);
  EXPECT_EQ(b.e.f0, 1000);
  EXPECT_EQ(b.synth.VrNum1.nombre(), 1);
  EXPECT_EQ(b.synth.Label11.texte, "KHz");
  m.tourne(1); // across the top into the next decade
  EXPECT_EQ(m.position(), 109);
  EXPECT_EQ(b.e.decade, 4);
  EXPECT_EQ(b.e.f0, 1000); // 1090 Hz, held to whole kilohertz
  m.tourne(-1);
  m.tourne(-1); // back across the top
  EXPECT_EQ(m.position(), 991);
  EXPECT_EQ(b.e.decade, 3);
  EXPECT_EQ(b.e.f0, 991);
  m.tourne(-3);
  m.tourne(-97);
  m.tourne(-100);
  m.tourne(-99);
  EXPECT_EQ(m.position(), 100);
  EXPECT_EQ(b.e.decade, 1);
  EXPECT_EQ(b.e.f0, 1);
}

TEST(Filtre, KnobRangesAndRounding)
{
  struct cas {
    int decade, position;
    double f0;
    int affiche;
    const char* unite;
  };
  const cas table[] = {
      {6, 1000, 1000000, 999, "KHz"}, {6, 991, 991000, 991, "KHz"}, {0, 100, 0.1, 100, "mHz"},
      {-3, 100, 0.001, 1, "mHz"},     {2, 154, 15, 15, " Hz"},       {400, 500, 1000000, 999, "KHz"},
      {-400, 500, 0.001, 1, "mHz"},
      // Ten to the third formed as e^(3 ln 10) is just above 1000: 999 on the knob is past 999 Hz.
      {3, 999, 1000, 1, "KHz"},
      // Exactly 0.999 Hz: the number and unit keep what they showed before (the start-up's).
      {0, 999, 0.999, 1, "Hz"},
      // Above 999999 Hz: held there, then rounded to whole kilohertz.
      {7, 500, 1000000, 999, "KHz"},
  };
  for (const cas& c : table) {
    banc b;
    b.e.decade = c.decade;
    b.e.angleroue = 50;
    b.synth.VrWheel1.positionne(c.position == 100 ? 109 : 100);
    b.e.decade = c.decade;
    b.e.angleroue = 50;
    b.synth.VrWheel1.positionne(c.position);
    EXPECT_DOUBLE_EQ(b.e.f0, c.f0) << c.decade << " " << c.position;
    EXPECT_EQ(b.synth.VrNum1.nombre(), c.affiche) << c.decade << " " << c.position;
    EXPECT_EQ(b.synth.Label11.texte, c.unite) << c.decade << " " << c.position;
    // The bandwidth follows the new f0.
    EXPECT_DOUBLE_EQ(b.e.bandepass, std::clamp(2 * b.e.f0 * b.e.amort, 0.001, 999999.0)) << c.decade << " " << c.position;
  }
}

TEST(Filtre, TypedF0)
{
  struct cas {
    const char* texte;
    bool accepte;
    double f0;
  };
  const cas table[] = {{"2.5", true, 2},       {"3.5", true, 4},   {"1000000", true, 999999},
                       {"1e3", true, 1000},    {"0.4", false, 0},  {"0.5", false, 0},
                       {"0", false, 0},        {"-20", false, 0},  {"abc", false, 0},
                       {"12x", false, 0},      {"1e999", false, 0}, {"nan", false, 0},
                       {"1000001", false, 0}};
  for (const cas& c : table) {
    banc b;
    b.synth.VrWheel1.positionne(370); // f0 = 3.7 -> 4 Hz
    const double avant = b.e.f0;
    const int refreshes = b.refreshes();
    b.s.reponses.push_back(std::string(c.texte));
    b.synth.entrefrqmanu();
    ASSERT_EQ(b.s.questions.size(), 1u);
    EXPECT_EQ(b.s.questions[0].titre, "Fréquence particulière");
    EXPECT_EQ(b.s.questions[0].invite, "Entrer une 1e6>frequence >0 ");
    EXPECT_EQ(b.s.questions[0].defaut, "4");
    if (c.accepte) {
      EXPECT_EQ(b.e.f0, c.f0) << c.texte;
      EXPECT_TRUE(b.synth.Label12.visible);
      EXPECT_FALSE(b.synth.VrNum1.visible);
      EXPECT_FALSE(b.synth.Label11.visible);
      EXPECT_EQ(b.synth.Label11.texte, "Hz");
      EXPECT_EQ(b.synth.Label12.texte, formate(c.f0) + "Hz");
      EXPECT_DOUBLE_EQ(b.e.bandepass, std::clamp(2 * c.f0 * b.e.amort, 0.001, 999999.0)) << c.texte;
      EXPECT_EQ(b.refreshes(), refreshes + 1);
      EXPECT_TRUE(b.s.messages.empty());
    } else {
      EXPECT_EQ(b.e.f0, avant) << c.texte;
      EXPECT_EQ(b.s.messages, std::vector<std::string>{"Mauvaise entrée"}) << c.texte;
      EXPECT_FALSE(b.synth.Label12.visible);
      EXPECT_EQ(b.refreshes(), refreshes);
    }
  }
}

TEST(Filtre, CancelledF0EntryChangesNothing)
{
  // The knob at 100 in decade 0 gives 0.1 Hz: re-applying the default text would be refused or
  // round it away. A cancel leaves everything as it was.
  banc b;
  b.e.decade = 0;
  b.synth.VrWheel1.positionne(109);
  b.synth.VrWheel1.positionne(100);
  ASSERT_EQ(b.e.f0, 0.1);
  const int refreshes = b.refreshes();
  b.synth.entrefrqmanu(); // no scripted answer: cancelled
  EXPECT_EQ(b.e.f0, 0.1);
  EXPECT_TRUE(b.s.messages.empty());
  EXPECT_TRUE(b.synth.VrNum1.visible);
  EXPECT_FALSE(b.synth.Label12.visible);
  EXPECT_EQ(b.refreshes(), refreshes);
}

TEST(Filtre, DampingAndBandwidth)
{
  banc b;
  b.synth.VrTrackBar1.positionne(0);
  EXPECT_EQ(b.e.amort, 0.0001);
  b.synth.VrTrackBar1.positionne(1000);
  EXPECT_EQ(b.e.amort, 5);
  EXPECT_EQ(b.synth.VrDigitGroup1.nombre(), 5);
  EXPECT_DOUBLE_EQ(b.e.bandepass, 2 * b.e.f0 * 5); // follows the damping
  b.synth.VrTrackBar1.positionne(141);
  EXPECT_EQ(b.e.amort, 0.705);

  struct cas {
    double f0, amort;
    int affiche;
    const char* unite;
  };
  const cas table[] = {{1000, 0.5, 1, "KHz"}, {0.001, 1.0 / 200, 1, "mHz"},
                       {999999, 5, 999, "KHz"}, {1, 0.705, 1, "Hz"}, {0.1, 1, 200, "mHz"}};
  for (const cas& c : table) {
    b.e.f0 = c.f0;
    b.e.amort = c.amort;
    b.synth.affichebande();
    EXPECT_EQ(b.synth.VrNum3.nombre(), c.affiche) << c.f0;
    EXPECT_EQ(b.synth.Label13.texte, c.unite) << c.f0;
  }
  // Exactly 999: unit and number stay as they were.
  b.e.f0 = 999;
  b.e.amort = 0.5;
  b.synth.affichebande();
  EXPECT_EQ(b.e.bandepass, 999);
  EXPECT_EQ(b.synth.VrNum3.nombre(), 200);
  EXPECT_EQ(b.synth.Label13.texte, "mHz");
}

TEST(Filtre, FilterLedsAreARadioGroup)
{
  banc b;
  b.synth.VrCheckLed[17].clic();
  EXPECT_EQ(b.e.typefiltre, 'P');
  EXPECT_TRUE(b.synth.GroupBox3.visible);
  EXPECT_EQ(b.synth.VrBitmapImage1, 3);
  EXPECT_FALSE(b.synth.VrCheckLed[14].allumee());
  EXPECT_EQ(b.e.gain[0], 0); // the refresh recomputed the responses
  b.synth.VrCheckLed[15].clic();
  EXPECT_EQ(b.e.typefiltre, 'B');
  EXPECT_FALSE(b.synth.GroupBox3.visible);
  EXPECT_FALSE(b.synth.VrCheckLed[17].allumee());
  EXPECT_EQ(b.synth.VrBitmapImage1, 1);
  const int avant = b.refreshes();
  b.synth.VrCheckLed[15].clic(); // already checked: nothing
  EXPECT_EQ(b.refreshes(), avant);
  for (int k = 14; k <= 18; ++k) {
    b.synth.VrCheckLed[static_cast<std::size_t>(k)].clic();
    EXPECT_EQ(b.e.typefiltre, Tfensynth::lettresfiltre[k - 13]);
  }
}

TEST(Sortie, SpectrumLedsShowAndHideTheSpectrumWindow)
{
  banc b;
  int changements = 0;
  b.p.fenspectres.survisibilite = [&] { ++changements; };
  b.synth.VrCheckLed[20].clic();
  EXPECT_TRUE(b.e.spectreentree);
  EXPECT_TRUE(b.p.fenspectres.visible());
  EXPECT_EQ(b.imagespectre.assignations, 1);
  b.synth.VrCheckLed[21].clic();
  EXPECT_EQ(b.imagespectre.assignations, 2);
  b.synth.VrCheckLed[20].clic(); // the output spectrum is still on: redrawn alone
  EXPECT_TRUE(b.p.fenspectres.visible());
  EXPECT_EQ(b.imagespectre.assignations, 3);
  EXPECT_EQ(b.imagespectre.picture->texte("Entree"), nullptr);
  b.synth.VrCheckLed[21].clic();
  EXPECT_FALSE(b.p.fenspectres.visible());
  EXPECT_EQ(changements, 2);

  b.synth.VrCheckLed[19].clic();
  EXPECT_FALSE(b.e.voirsortie);
}
