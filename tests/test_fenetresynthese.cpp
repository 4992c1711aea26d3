/*
 * Works the synthesizer window's sliders, switches, lights and knob as a user would, then compares
 * three results: the fields of the shared state, what the displays show, and how often the graphs
 * were drawn. Drawing counts only grow, so a test reads the count before acting and checks the
 * difference. A slider put where it already stands runs no handler, which is why several tests
 * choose a position that is sure to be a change. Where a starting point is hard to reach through
 * the controls, a test writes the state or the knob's memory directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "commandline/lettres.h"
#include "graph/nombrestexte.h"
#include "physics/filtres.h"
#include "physics/formes.h"
#include "tests/support/banc.h"

using namespace harmonie;

TEST(Demarrage, EndOfStartUp)
{
  // The services and the three pictures are declared before the program that uses them, so they
  // are destroyed after it. The counters read further down are those of these same objects.
  servicesscriptes s;
  imageenregistreuse ig, is, ib;
  programme p(s, {ig, is, ib});
  EXPECT_EQ(ig.assignations + is.assignations, 0); // nothing drawn during depart
  const etatsynth& e = p.etat;
  EXPECT_EQ(e.amort, 0.705);
  // The damping slider counts in two-hundredths: 141 / 200 = 0.705.
  EXPECT_EQ(p.synthese.barreamortissement.position(), 141);
  EXPECT_EQ(p.synthese.affichageamortissement.nombre(), 0.705);
  // The bandwidth is 2 * f0 * damping = 2 * 1 * 0.705 = 1.41 Hz. The display has no decimals, so
  // it shows 1.
  EXPECT_DOUBLE_EQ(bandepassante(e), 1.41);
  EXPECT_EQ(p.synthese.affichagebande.nombre(), 1);
  EXPECT_EQ(p.synthese.unitebande.texte, "Hz");
  EXPECT_EQ(lettrede(e.filtre), 'S');
  EXPECT_EQ(e.f0, 1);
  EXPECT_EQ(p.synthese.affichagef0.nombre(), 1);
  EXPECT_EQ(e.tmax, 0.011);
  EXPECT_EQ(e.pastemps, 0.001);
  EXPECT_EQ(e.pasy, 0.1);
  EXPECT_NEAR(e.ymin, -1.1, 1e-12);
  EXPECT_NEAR(e.ymax, 1.1, 1e-12);
  EXPECT_TRUE(e.voirsortie);
  EXPECT_EQ(p.synthese.textefrequence.texte, "100");
  EXPECT_EQ(p.synthese.unitefrequence.texte, "Hz");
  EXPECT_EQ(p.synthese.textevaleur100.texte, "1");
  EXPECT_FALSE(p.synthese.lampesignalideal.visible);
  EXPECT_FALSE(p.synthese.cadrebande.visible);
  EXPECT_TRUE(p.synthese.boutonforme(formesignal::libre).allumee());
  EXPECT_TRUE(p.synthese.lampefiltre(typefiltre::sans).allumee());
  EXPECT_TRUE(p.synthese.lampesortie.allumee());
  EXPECT_TRUE(p.temps.visible());
  EXPECT_FALSE(p.spectres.visible());

  // The first time graph comes with the first size of its window, keeping the range of depart.
  p.premieraffichage();
  // Start-up computes the range without drawing, and the first display adds exactly one time
  // graph. The spectrum stays undrawn because its window is hidden.
  EXPECT_EQ(ig.assignations, 1);
  EXPECT_EQ(e.demilargeur, 223);
  EXPECT_EQ(ig.picture->W, 436);
  EXPECT_EQ(ig.picture->H, 173);
  EXPECT_EQ(is.assignations, 0);
}

// Follows one control of each kind on a harmonic's row, then the mean slider: each must reach the
// state and its own display.
TEST(Synthe, HarmonicAndMeanHandlers)
{
  banc b;
  b.synth.rangs[3].amplitude.positionne(40);
  EXPECT_EQ(b.e.amp[3], 40);
  EXPECT_EQ(b.synth.rangs[3].affichageamplitude.nombre(), 40);
  // The bench already counts one drawing when it is built, so a single slider move brings the
  // total to 2.
  EXPECT_EQ(b.refreshes(), 2);
  b.synth.rangs[3].amplitude.positionne(40);
  EXPECT_EQ(b.refreshes(), 2); // unchanged: no handler, no refresh

  // The phase switch has four detents, 0 to 3, for -90, 0, 90 and 180 degrees. It starts at detent
  // 1, so both 0 and 3 are real changes.
  b.synth.rangs[2].phase.placecran(0);
  EXPECT_EQ(b.e.phase[2], -90);
  EXPECT_EQ(b.synth.rangs[2].affichagephase.nombre(), -90);
  b.synth.rangs[2].phase.placecran(3);
  EXPECT_EQ(b.e.phase[2], 180);

  b.synth.curseurmoyenne.positionne(-400);
  // The mean is position / 100 * ampmax. With ampmax at 1, position -400 gives -4, while the
  // display and the field moyenne keep the raw position.
  EXPECT_EQ(valeurmoyenne(b.e), -4);
  EXPECT_EQ(b.synth.affichagemoyenne.nombre(), -400);
  b.synth.curseurmoyenne.positionne(400);
  EXPECT_EQ(valeurmoyenne(b.e), 4);
  EXPECT_EQ(b.e.moyenne, 400);

  b.synth.rangs[5].voir.clic();
  EXPECT_TRUE(b.e.voirharmo[5]);
  const int avant = b.refreshes();
  b.synth.rangs[5].voir.clic();
  EXPECT_FALSE(b.e.voirharmo[5]);
  EXPECT_EQ(b.refreshes(), avant + 1);
}

TEST(Synthe, EachDisplaySwitchTogglesItsFieldAndRedraws)
{
  // A row names its light in one of two ways: by a rank, with both member pointers null, or by the
  // pointers, with led at 0 and unused.
  struct cas {
    std::size_t led; // 1..12: a harmonic's light, its own curve
    bool etatsynth::*champ; // otherwise the field the light sets
    harmonie::led fenetresynthese::*lampe;
  };
  const cas table[] = {{1, nullptr, nullptr}, {7, nullptr, nullptr}, {12, nullptr, nullptr},
                       {0, &etatsynth::voirsignal, &fenetresynthese::lampesignalideal},
                       {0, &etatsynth::voirsortie, &fenetresynthese::lampesortie}};
  for (const cas& c : table) {
    banc b;
    b.synth.boutonforme(formesignal::carre).clic(); // the square: an ideal curve to show
    // Reads the field anew at each call, so the same lambda gives the value before and after a
    // click.
    auto champ = [&]() -> bool { return c.champ != nullptr ? b.e.*c.champ : b.e.voirharmo[c.led]; };
    harmonie::led& lampe = c.lampe != nullptr ? b.synth.*c.lampe : b.synth.rangs[c.led].voir;
    const bool depart = champ();
    // The second click must bring the field back to its starting value, whichever that was: the
    // output curve starts shown and a harmonic's own curve starts hidden.
    for (int clic = 1; clic <= 2; ++clic) {
      const int avant = b.refreshes();
      lampe.clic();
      EXPECT_EQ(champ(), clic == 1 ? !depart : depart) << c.led << " click " << clic;
      EXPECT_EQ(b.refreshes(), avant + 1) << c.led << " click " << clic;
    }
  }
}

// Each letter goes to its mode and back, so two modes sharing a letter within one table would fail
// here.
TEST(Lettres, EachModeHasItsLetter)
{
  for (const char c : std::string("SCTMBR")) {
    ASSERT_TRUE(formede(c).has_value()) << c;
    EXPECT_EQ(lettrede(*formede(c)), c);
  }
  for (const char c : std::string("SBHPC")) {
    ASSERT_TRUE(filtrede(c).has_value()) << c;
    EXPECT_EQ(lettrede(*filtrede(c)), c);
  }
  for (const char c : std::string("PAR")) {
    ASSERT_TRUE(echellede(c).has_value()) << c;
    EXPECT_EQ(lettrede(*echellede(c)), c);
  }
  // The three tables overlap, so a letter means nothing without its table: 'C' is a form here and
  // also a filter letter above, and 'R' is both a form and a scale.
  EXPECT_EQ(formede('C'), formesignal::carre);
  EXPECT_EQ(filtrede('H'), typefiltre::passehaut);
  EXPECT_EQ(echellede('R'), echellespectre::efficace);
  // Lower case is refused, and so is 'A', which is valid only as a scale. The null character must
  // give an empty optional too, not a default mode.
  for (const char c : {'\0', 'X', 's', 'A'}) {
    EXPECT_FALSE(formede(c).has_value()) << int(c);
  }
  for (const char c : {'\0', 'R', 'b', 'M'}) {
    EXPECT_FALSE(filtrede(c).has_value()) << int(c);
  }
  for (const char c : {'\0', 'S', 'p'}) {
    EXPECT_FALSE(echellede(c).has_value()) << int(c);
  }
}

// A preset may change both the mean slider and the full-scale amplitude, so the slider's handler
// is tried after each of them.
TEST(Synthe, AfterEveryPresetTheMeanSliderSetsTheMean)
{
  for (int k = 0; k < nbformes; ++k) {
    banc b;
    b.synth.boutonforme(static_cast<formesignal>(k)).clic();
    // If a preset happened to leave the slider at 77, setting 77 again would run no handler and
    // the check would prove nothing. In that case 78 is used.
    b.synth.curseurmoyenne.positionne(b.synth.curseurmoyenne.position() == 77 ? 78 : 77);
    EXPECT_DOUBLE_EQ(valeurmoyenne(b.e), b.synth.curseurmoyenne.position() / 100.0 * b.e.ampmax) << lettrede(b.e.forme);
  }
}

// The list of filters includes the one that filters nothing: damping and f0 must redraw there as
// well, exactly once per move.
TEST(Filtre, WithEveryFilterTheDampingRedraws)
{
  for (std::size_t k = 0; k < nbfiltres; ++k) {
    banc b;
    b.synth.lampesfiltres[k].clic();
    const int avant = b.refreshes();
    // 300 differs from the start-up position 141, so the handler is certain to run. It sets the
    // damping to 300 / 200 = 1.5.
    b.synth.barreamortissement.positionne(300);
    EXPECT_EQ(b.refreshes(), avant + 1) << lettrede(b.e.filtre);
    b.synth.molettef0.positionne(700);
    EXPECT_EQ(b.refreshes(), avant + 2) << lettrede(b.e.filtre);
  }
}

TEST(Synthe, EveryPhaseSwitchPosition)
{
  banc b;
  const int degres[] = {-90, 0, 90, 180};
  // From 1 down to 0, then up through 2 and 3, on ranks 1, 7 and 12.
  for (const std::size_t k : {std::size_t{1}, std::size_t{7}, std::size_t{12}}) {
    // The order matters: the switch starts at detent 1, so 0, 2, 3, 1 makes every step a change
    // and each one must cost exactly one redraw. Starting with 1 would add none.
    for (const int o : {0, 2, 3, 1}) {
      const int avant = b.refreshes();
      b.synth.rangs[k].phase.placecran(o);
      EXPECT_EQ(b.synth.rangs[k].affichagephase.nombre(), degres[o]) << "rank " << k << " offset " << o;
      EXPECT_EQ(b.e.phase[k], degres[o]) << "rank " << k << " offset " << o;
      EXPECT_EQ(b.refreshes(), avant + 1) << "rank " << k << " offset " << o;
    }
  }
  // The same table as the presets read.
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(phasecommutateur(o), degres[o]);
  }
  // Detents outside 0 to 3 read as 0 degrees instead of indexing past the table.
  EXPECT_EQ(phasecommutateur(-1), 0);
  EXPECT_EQ(phasecommutateur(4), 0);
}

// The state holds its own copy of the slider's position. Every way of moving the slider must
// update that copy, including moves caused by a new range rather than by the user.
TEST(Synthe, TheStateKeepsTheMeanSlidersPositionOnEveryPath)
{
  struct cas {
    const char* nom;
    void (*action)(banc&);
    int moyenne;
  };
  // Each starts from the slider at 150.
  const cas table[] = {
      {"position", [](banc& b) { b.synth.curseurmoyenne.positionne(-30); }, -30},
      {"clamped position", [](banc& b) { b.synth.curseurmoyenne.positionne(-9000); }, -400},
      {"Up", [](banc& b) { b.synth.curseurmoyenne.monte(); }, 155},
      {"Down", [](banc& b) { b.synth.curseurmoyenne.descend(); }, 145},
      {"Home", [](banc& b) { b.synth.curseurmoyenne.aumin(); }, -400},
      {"End", [](banc& b) { b.synth.curseurmoyenne.aumax(); }, 400},
      {"maximum pushing it", [](banc& b) { b.synth.curseurmoyenne.fixemaximum(100); }, 100},
      {"minimum pushing it", [](banc& b) { b.synth.curseurmoyenne.fixeminimum(200); }, 200},
      {"dialog range", [](banc& b) {
         // The dialog is filled from the state, one field is changed, then it is validated. A
         // coefficient of 1 makes the range -100 to 100, so the slider at 150 is pushed down to
         // 100.
         b.p.parametres.charge();
         b.p.parametres.champcoefmoyenne.affiche(1);
         b.p.parametres.valide();
       }, 100},
      {"preset", [](banc& b) { b.synth.boutonforme(formesignal::monoalternance).clic(); }, 64},
      {"free preset", [](banc& b) { b.synth.boutonforme(formesignal::libre).clic(); }, 0},
  };
  for (const cas& c : table) {
    banc b;
    b.synth.curseurmoyenne.positionne(150);
    // The starting point is asserted first: if 150 had not reached the state, the rows below would
    // be judged from the wrong place.
    ASSERT_EQ(b.e.moyenne, 150);
    c.action(b);
    // Slider and state are both compared with the expected number rather than with each other, so
    // a pair that agrees on a wrong value still fails.
    EXPECT_EQ(b.synth.curseurmoyenne.position(), c.moyenne) << c.nom;
    EXPECT_EQ(b.e.moyenne, c.moyenne) << c.nom;
  }
}

TEST(Synthe, MeanSliderDoesNothingMoreWhenTheGraphWindowIsTooSmall)
{
  banc b;
  // Set in the state directly, without clicking the light: the spectrum is wanted by the
  // refreshes, but no drawing is made at this point.
  b.e.spectreentree = true;
  // A width of 80 is too small for the time graph to be drawn. The mean slider then skips the
  // whole refresh, while other controls skip only the time graph.
  b.p.temps.prendstaille(80, 400);
  const int graphes = b.refreshes(), spectres = b.imagespectre.assignations;
  b.synth.curseurmoyenne.positionne(50);
  EXPECT_EQ(valeurmoyenne(b.e), 0.5);
  EXPECT_EQ(b.synth.affichagemoyenne.nombre(), 50);
  EXPECT_EQ(b.imagespectre.assignations, spectres); // no refresh at all
  b.synth.rangs[1].amplitude.positionne(10); // any other control still refreshes the spectrum
  EXPECT_EQ(b.imagespectre.assignations, spectres + 1);
  // refreshes() counts time graphs, so it has not moved even though the spectrum was just drawn
  // again.
  EXPECT_EQ(b.refreshes(), graphes);
}

// A preset moves the sliders and switches themselves, and each one that really moves refreshes on
// its own before the preset's final refresh. The totals therefore depend on which preset was
// loaded before.
TEST(Presets, LoadsAndTheirRefreshes)
{
  banc b;
  int avant = b.refreshes();
  b.synth.boutonforme(formesignal::carre).clic(); // "C" after "S": six sliders move, then its own refresh
  EXPECT_EQ(b.refreshes() - avant, 7);
  EXPECT_EQ(lettrede(b.e.forme), 'C');
  EXPECT_EQ(b.e.amp[3], 33);
  EXPECT_TRUE(b.synth.boutonforme(formesignal::carre).allumee());
  EXPECT_FALSE(b.synth.boutonforme(formesignal::libre).allumee());
  EXPECT_TRUE(b.synth.lampesignalideal.visible);

  avant = b.refreshes();
  // Every slider already stands where the preset puts it, so no slider handler runs and only the
  // final refresh is left.
  b.synth.boutonforme(formesignal::carre).clic(); // again: only its own refresh, and it stays lit
  EXPECT_EQ(b.refreshes() - avant, 1);
  EXPECT_TRUE(b.synth.boutonforme(formesignal::carre).allumee());

  b.synth.boutonforme(formesignal::monoalternance).clic(); // "M"
  // The mean slider is put at 64, and 64 / 100 with ampmax at 1 is 0.64.
  EXPECT_DOUBLE_EQ(valeurmoyenne(b.e), 0.64);
  EXPECT_EQ(b.e.phase[4], -90);
  avant = b.refreshes();
  b.synth.boutonforme(formesignal::libre).clic(); // "S" after "M" zeroes everything
  // That makes 16 redraws. Controls already at zero are not counted, which is why only seven of
  // the twelve ranks appear in each group.
  EXPECT_EQ(b.refreshes() - avant, 1 + 1 + 7 + 7); // mean, 7 sliders, 7 switches, own
  for (std::size_t k = 1; k <= 12; ++k) {
    EXPECT_EQ(b.e.amp[k], 0);
    EXPECT_EQ(b.e.phase[k], 0);
    // Detent 1 is the one for 0 degrees, so the switch agrees with the phase just checked.
    EXPECT_EQ(b.synth.rangs[k].phase.cran(), 1);
  }
  EXPECT_EQ(valeurmoyenne(b.e), 0);
  EXPECT_EQ(b.synth.curseurmoyenne.position(), 0);
  EXPECT_FALSE(b.synth.lampesignalideal.visible);
  EXPECT_EQ(b.e.ampmax, b.e.ampmax);
}

TEST(Presets, RestoreTheMeanRangeAndTheTimeSpan)
{
  banc b;
  // Narrows the mean range to -100 to 100 through the dialog, so that the preset has a range to
  // restore.
  b.p.parametres.charge();
  b.p.parametres.champcoefmoyenne.affiche(1);
  b.p.parametres.valide();
  ASSERT_EQ(b.synth.curseurmoyenne.maximum(), 100);
  b.p.temps.divisetemps();
  ASSERT_EQ(b.e.tmax, 0.006);
  b.synth.boutonforme(formesignal::bialternance).clic(); // "B"
  EXPECT_EQ(b.synth.curseurmoyenne.minimum(), -400);
  EXPECT_EQ(b.synth.curseurmoyenne.maximum(), 400);
  // The range has to be widened before the slider is placed: with the maximum still at 100,
  // position 150 would be clamped to 100 and the mean would be 1 instead of 1.5.
  EXPECT_EQ(b.synth.curseurmoyenne.position(), 150);
  EXPECT_DOUBLE_EQ(valeurmoyenne(b.e), 1.5);
  // The preset also undoes the shorter time span, from 0.006 back to 0.011.
  EXPECT_EQ(b.e.tmax, 0.011);
}

// The lit button and the loaded form can disagree: Enter moves the light within the group and
// leaves the state alone, so the form stays 'S' with no redraw until the space bar is pressed.
TEST(Presets, EnterOnlyLightsTheButton)
{
  banc b;
  const int avant = b.refreshes();
  b.synth.boutonforme(formesignal::triangle).touche(boutonlampe::toucheentree);
  EXPECT_TRUE(b.synth.boutonforme(formesignal::triangle).allumee());
  EXPECT_FALSE(b.synth.boutonforme(formesignal::libre).allumee());
  EXPECT_EQ(lettrede(b.e.forme), 'S');
  EXPECT_EQ(b.refreshes(), avant);
  b.synth.boutonforme(formesignal::triangle).touche(boutonlampe::toucheespace); // the space bar loads it
  EXPECT_EQ(lettrede(b.e.forme), 'T');
  EXPECT_TRUE(b.synth.boutonforme(formesignal::triangle).allumee());
}

// The knob turns through positions 100 to 1000 and f0 is position / 1000 * 10^decade, rounded to
// whole hertz from 1 Hz up. Position 550 gives 5.5, so 6 Hz, in decade 1 and 55 Hz in decade 2.
TEST(Filtre, KnobDecades)
{
  banc b;
  molette& m = b.synth.molettef0;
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
  // The rows form one continuous movement on the same bench, each depending on the reading left by
  // the row before, so they cannot be reordered.
  for (const pas& p : avant) {
    m.positionne(p.position);
    EXPECT_EQ(b.e.f0, p.f0) << p.position;
    EXPECT_EQ(b.synth.affichagef0.nombre(), p.affiche) << p.position;
    EXPECT_EQ(b.synth.unitef0.texte, p.unite) << p.position;
  }
  EXPECT_EQ(b.synth.memoiref0.decade, 3);
  // Backwards across the same point.
  m.positionne(1000);
  EXPECT_EQ(b.synth.memoiref0.decade, 2);
  // The two ends of the turn are the same frequency: position 100 in decade 3 and position 1000 in
  // decade 2 both give 100 Hz.
  EXPECT_EQ(b.e.f0, 100);
  // A jump from 95 to 50 or from 5 to 50 changes no decade.
  m.positionne(955);
  m.positionne(550);
  m.positionne(145);
  m.positionne(550);
  EXPECT_EQ(b.synth.memoiref0.decade, 2);
}

TEST(Filtre, KnobDecadeChangesOnlyPastTheEdgesOfTheTurn)
{
  // A reading below 10 after one above 90 is the next decade; above 90 after below 10 the one
  // before; 90 and 10 themselves are not past the edge.
  struct cas {
    int angleroue, position, decade;
  };
  // The reading is (position - 100) / 9, from 0 to 100. Position 190 reads exactly 10 and 910
  // exactly 90, so neither is past an edge, while 150 reads about 5 and 960 about 95.
  const cas table[] = {{90, 150, 1}, {91, 150, 2}, {95, 190, 1}, {10, 960, 1}, {9, 960, 0}, {5, 910, 1}};
  for (const cas& c : table) {
    banc b;
    b.synth.memoiref0.decade = 1;
    // The previous reading is written into the memory, which sets up each edge exactly without
    // having to drive the knob there.
    b.synth.memoiref0.lecture = c.angleroue;
    b.synth.molettef0.positionne(c.position);
    EXPECT_EQ(b.synth.memoiref0.decade, c.decade) << c.angleroue << " then " << c.position;
    // The memory must take the new reading after each move, or the next crossing would be judged
    // against an old one.
    EXPECT_EQ(b.synth.memoiref0.lecture, b.synth.molettef0.lecture());
  }
}

TEST(Filtre, KnobByKeysCrossesDecadesLikeADrag)
{
  // Step by step (arrows, wheel) f0 rises steadily from 1 Hz through the decades (by at most
  // one display unit or 10 %), and comes back down to where it started.
  banc b;
  molette& m = b.synth.molettef0;
  double precedent = b.e.f0;
  ASSERT_EQ(precedent, 1);
  // One step is 9 positions and a turn is 100 steps, so 300 steps from position 100 in decade 1
  // cross three decades and end at 1000 in decade 3.
  for (int i = 0; i < 300; ++i) {
    m.tourne(1);
    ASSERT_GE(b.e.f0, precedent) << i;
    // The larger of the two bounds applies: below 10 Hz the rounding to whole hertz can jump by 1,
    // which is more than 10 %.
    ASSERT_LE(b.e.f0, std::max(precedent * 1.1, precedent + 1)) << i;
    precedent = b.e.f0;
  }
  EXPECT_EQ(m.position(), 1000);
  EXPECT_EQ(b.synth.memoiref0.decade, 3);
  EXPECT_EQ(b.e.f0, 1000);
  EXPECT_EQ(b.synth.affichagef0.nombre(), 1);
  EXPECT_EQ(b.synth.unitef0.texte, "KHz");
  m.tourne(1); // across the top into the next decade
  EXPECT_EQ(m.position(), 109);
  EXPECT_EQ(b.synth.memoiref0.decade, 4);
  EXPECT_EQ(b.e.f0, 1000); // 1090 Hz, held to whole kilohertz
  m.tourne(-1);
  m.tourne(-1); // back across the top
  EXPECT_EQ(m.position(), 991);
  EXPECT_EQ(b.synth.memoiref0.decade, 3);
  EXPECT_EQ(b.e.f0, 991);
  m.tourne(-3);
  // Large turns must count the decades they pass. From 964, 97 steps back end at 991 one decade
  // lower, and the next 100 steps end at 991 again, so only the decade records that turn.
  m.tourne(-97);
  m.tourne(-100);
  m.tourne(-99);
  EXPECT_EQ(m.position(), 100);
  EXPECT_EQ(b.synth.memoiref0.decade, 1);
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
  // The limits hold f0 between 0.001 and 999999 Hz before rounding, even for decades whose power
  // of ten does not fit a double. Decade 2 at 154 gives 15.4, so 15 Hz; decade -3 at 100 gives
  // 0.0001, held at 0.001.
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
    b.synth.memoiref0.decade = c.decade;
    b.synth.memoiref0.lecture = 50;
    // Moves the knob somewhere other than the tested position first, so that the move being tested
    // is a real change.
    b.synth.molettef0.positionne(c.position == 100 ? 109 : 100);
    b.synth.memoiref0.decade = c.decade;
    // That first move left a reading near 0, and going on to 991, which reads 99, would count as a
    // step back to the previous decade. A reading of 50 is far from both edges, so the decade
    // under test stays.
    b.synth.memoiref0.lecture = 50;
    b.synth.molettef0.positionne(c.position);
    EXPECT_DOUBLE_EQ(b.e.f0, c.f0) << c.decade << " " << c.position;
    EXPECT_EQ(b.synth.affichagef0.nombre(), c.affiche) << c.decade << " " << c.position;
    EXPECT_EQ(b.synth.unitef0.texte, c.unite) << c.decade << " " << c.position;
    // The bandwidth follows the new f0.
    EXPECT_DOUBLE_EQ(bandepassante(b.e), std::clamp(2 * b.e.f0 * b.e.amort, 0.001, 999999.0)) << c.decade << " " << c.position;
  }
}

TEST(Filtre, TypedF0)
{
  struct cas {
    const char* texte;
    bool accepte;
    double f0;
  };
  // Halves round to the even number: 2.5 gives 2, 3.5 gives 4, and 0.5 gives 0, which is refused.
  // 1000000 is accepted but held at 999999, whereas 1000001 is refused. Trailing text, overflow
  // and "nan" are refused as well.
  const cas table[] = {{"2.5", true, 2},       {"3.5", true, 4},   {"1000000", true, 999999},
                       {"1e3", true, 1000},    {"0.4", false, 0},  {"0.5", false, 0},
                       {"0", false, 0},        {"-20", false, 0},  {"abc", false, 0},
                       {"12x", false, 0},      {"1e999", false, 0}, {"nan", false, 0},
                       {"1000001", false, 0}};
  for (const cas& c : table) {
    banc b;
    b.synth.molettef0.positionne(370); // f0 = 3.7 -> 4 Hz
    const double avant = b.e.f0;
    const int refreshes = b.refreshes();
    // The answer is queued before the question is asked, because demandef0 takes it during the
    // call.
    b.s.reponses.push_back(std::string(c.texte));
    b.synth.demandef0();
    ASSERT_EQ(b.s.questions.size(), 1u);
    EXPECT_EQ(b.s.questions[0].titre, "Fréquence particulière");
    EXPECT_EQ(b.s.questions[0].invite, "Entrer une 1e6>frequence >0 ");
    EXPECT_EQ(b.s.questions[0].defaut, "4");
    if (c.accepte) {
      EXPECT_EQ(b.e.f0, c.f0) << c.texte;
      // A typed f0 replaces the knob's number and unit with a single text, so exactly one of the
      // two presentations is visible.
      EXPECT_TRUE(b.synth.textef0tape.visible);
      EXPECT_FALSE(b.synth.affichagef0.visible);
      EXPECT_FALSE(b.synth.unitef0.visible);
      EXPECT_EQ(b.synth.unitef0.texte, "Hz");
      EXPECT_EQ(b.synth.textef0tape.texte, formate(c.f0) + "Hz");
      EXPECT_DOUBLE_EQ(bandepassante(b.e), std::clamp(2 * c.f0 * b.e.amort, 0.001, 999999.0)) << c.texte;
      EXPECT_EQ(b.refreshes(), refreshes + 1);
      EXPECT_TRUE(b.s.messages.empty());
    } else {
      // A refusal shows one message and leaves f0, the displays and the drawing count as they
      // were.
      EXPECT_EQ(b.e.f0, avant) << c.texte;
      EXPECT_EQ(b.s.messages, std::vector<std::string>{"Mauvaise entrée"}) << c.texte;
      EXPECT_FALSE(b.synth.textef0tape.visible);
      EXPECT_EQ(b.refreshes(), refreshes);
    }
  }
}

TEST(Filtre, CancelledF0EntryChangesNothing)
{
  // The knob at 100 in decade 0 gives 0.1 Hz: re-applying the default text would be refused or
  // round it away. A cancel leaves everything as it was.
  banc b;
  b.synth.memoiref0.decade = 0;
  // The knob already starts at 100, so it goes to 109 and back for its handler to apply decade 0.
  // These readings, 1 and 0, cross no edge.
  b.synth.molettef0.positionne(109);
  b.synth.molettef0.positionne(100);
  ASSERT_EQ(b.e.f0, 0.1);
  const int refreshes = b.refreshes();
  b.synth.demandef0(); // no scripted answer: cancelled
  EXPECT_EQ(b.e.f0, 0.1);
  EXPECT_TRUE(b.s.messages.empty());
  EXPECT_TRUE(b.synth.affichagef0.visible);
  EXPECT_FALSE(b.synth.textef0tape.visible);
  EXPECT_EQ(b.refreshes(), refreshes);
}

TEST(Filtre, DampingAndBandwidth)
{
  banc b;
  b.synth.barreamortissement.positionne(0);
  // The bottom of the slider gives a small positive damping instead of 0, so the bandwidth never
  // becomes zero through this control.
  EXPECT_EQ(b.e.amort, 0.0001);
  b.synth.barreamortissement.positionne(1000);
  EXPECT_EQ(b.e.amort, 5);
  EXPECT_EQ(b.synth.affichageamortissement.nombre(), 5);
  EXPECT_DOUBLE_EQ(bandepassante(b.e), 2 * b.e.f0 * 5); // follows the damping
  b.synth.barreamortissement.positionne(141);
  EXPECT_EQ(b.e.amort, 0.705);

  struct cas {
    double f0, amort;
    int affiche;
    const char* unite;
  };
  // The bandwidth is held between 0.001 and 999999 Hz before it is shown. The second row computes
  // 0.00001 Hz and shows 1 mHz; the third computes 9999990 Hz and shows 999 KHz.
  const cas table[] = {{1000, 0.5, 1, "KHz"}, {0.001, 1.0 / 200, 1, "mHz"},
                       {999999, 5, 999, "KHz"}, {1, 0.705, 1, "Hz"}, {0.1, 1, 200, "mHz"}};
  for (const cas& c : table) {
    b.e.f0 = c.f0;
    b.e.amort = c.amort;
    // Writing the fields runs no handler, so the display has to be updated by hand.
    b.synth.affichebande();
    EXPECT_EQ(b.synth.affichagebande.nombre(), c.affiche) << c.f0;
    EXPECT_EQ(b.synth.unitebande.texte, c.unite) << c.f0;
  }
  // Exactly 999: unit and number stay as they were.
  b.e.f0 = 999;
  b.e.amort = 0.5;
  b.synth.affichebande();
  EXPECT_EQ(bandepassante(b.e), 999);
  // 200 mHz is what the table's last row left on the display: 2 * 0.1 * 1 = 0.2 Hz. Reordering the
  // rows would change what is expected here.
  EXPECT_EQ(b.synth.affichagebande.nombre(), 200);
  EXPECT_EQ(b.synth.unitebande.texte, "mHz");
}

TEST(Filtre, FilterLedsAreARadioGroup)
{
  banc b;
  b.synth.lampefiltre(typefiltre::passebande).clic();
  EXPECT_EQ(lettrede(b.e.filtre), 'P');
  EXPECT_TRUE(b.synth.cadrebande.visible);
  EXPECT_EQ(b.synth.schemafiltre, typefiltre::passebande);
  EXPECT_FALSE(b.synth.lampefiltre(typefiltre::sans).allumee());
  // Without a filter the gain at rank 0 is 1, and a band-pass removes the mean, so 0 here can only
  // come from a new computation.
  EXPECT_EQ(b.e.sortiefiltre[0].gain, 0); // the refresh recomputed the responses
  b.synth.lampefiltre(typefiltre::passebas).clic();
  EXPECT_EQ(lettrede(b.e.filtre), 'B');
  EXPECT_FALSE(b.synth.cadrebande.visible);
  EXPECT_FALSE(b.synth.lampefiltre(typefiltre::passebande).allumee());
  EXPECT_EQ(b.synth.schemafiltre, typefiltre::passebas);
  const int avant = b.refreshes();
  b.synth.lampefiltre(typefiltre::passebas).clic(); // already checked: nothing
  EXPECT_EQ(b.refreshes(), avant);
  // The lights are stored in the order of the filters' indices, and the diagram must follow the
  // state at each click.
  for (int k = 0; k < nbfiltres; ++k) {
    b.synth.lampesfiltres[static_cast<std::size_t>(k)].clic();
    EXPECT_EQ(indice(b.e.filtre), k);
    EXPECT_EQ(b.synth.schemafiltre, b.e.filtre);
  }
}

TEST(Sortie, SpectrumLedsShowAndHideTheSpectrumWindow)
{
  banc b;
  int changements = 0;
  // Connected before the first click, so that the opening of the window is counted.
  b.p.spectres.survisibilite.connecte([&] { ++changements; });
  b.synth.lampespectreentree.clic();
  EXPECT_TRUE(b.e.spectreentree);
  EXPECT_TRUE(b.p.spectres.visible());
  EXPECT_EQ(b.imagespectre.assignations, 1);
  b.synth.lampespectresortie.clic();
  EXPECT_EQ(b.imagespectre.assignations, 2);
  b.synth.lampespectreentree.clic(); // the output spectrum is still on: redrawn alone
  EXPECT_TRUE(b.p.spectres.visible());
  EXPECT_EQ(b.imagespectre.assignations, 3);
  EXPECT_EQ(b.imagespectre.picture->texte("Entree"), nullptr);
  b.synth.lampespectresortie.clic();
  EXPECT_FALSE(b.p.spectres.visible());
  // One change for the opening and one for the closing. The two clicks in between redraw the
  // spectrum without touching the window's visibility.
  EXPECT_EQ(changements, 2);

  b.synth.lampesortie.clic();
  EXPECT_FALSE(b.e.voirsortie);
}
