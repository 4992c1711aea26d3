/*
 * Exercises the settings dialog, from the texts it loads out of the state to what OK, the prompts,
 * the colour labels and the check boxes change there. A test types texts into the fields, calls
 * valide() and then reads the state b.e, the controls of the synthesis window and the messages
 * recorded in b.s. Answers to prompts, colour choices and font choices are queued in b.s before
 * the call that asks for them, and an empty queue stands for Cancel. valide() applies frequency,
 * amplitude and periods in that order before the mean coefficient and the increment, and a refusal
 * stops it without undoing the earlier steps.
 */
#include <gtest/gtest.h>

#include "commandline/lettres.h"
#include "graph/nombrestexte.h"
#include "graph/echelle.h"
#include "tests/support/banc.h"
#include "windows/fenetrespectres.h"
#include "windows/fenetretemps.h"

using namespace harmonie;

namespace {
// Opens the dialog on a fresh bench, so the tests start from 100 Hz, an amplitude of 1, one
// period, a coefficient of 4 and an increment of 5. The reference d is bound once the base is
// built, since p comes from it.
struct dialogue : banc {
  dialogueparametres& d = p.parametres;
  dialogue()
  {
    synth.ouvreparametres();
    d.charge();
  }
};
} // namespace

TEST(Parametres, FieldsLoadFromTheState)
{
  dialogue b;
  EXPECT_TRUE(b.d.visible());
  EXPECT_EQ(b.d.champfrequence.texte(), "100");
  EXPECT_EQ(b.d.champvaleur100.texte, "1");
  EXPECT_EQ(b.d.champperiodes.texte, "1");
  EXPECT_EQ(b.d.champcoefmoyenne.texte(), "4");
  EXPECT_EQ(b.d.champincrement.texte(), "5");
  EXPECT_EQ(b.d.couleurde(2), teintes::jaune); // "Couleur synthèse"
  // The index of harmonic k is k + 3, after the axes, signal, synthesis and output labels: 12 + 3
  // = 15.
  EXPECT_EQ(b.d.couleurde(15), teintes::marine); // "Couleur harmo 12"
  // Coming back to the dialog replaces what was typed and not applied.
  b.d.champvaleur100.texte = "7";
  b.d.charge();
  EXPECT_EQ(b.d.champvaleur100.texte, "1");
  // The coefficient comes from the mean slider's bounds, the increment from the harmonics'.
  b.d.champcoefmoyenne.ecrit("3");
  // OK must come first here: it turns the coefficient 3 into the mean slider's bounds, from which
  // charge() then reads it back.
  b.d.valide();
  // Set on a harmonic's slider directly, behind the dialog's back. The mean slider keeps its 5
  // from the OK above, so a 7 in the field can come from the harmonics alone.
  b.synth.rangs[1].amplitude.fixeincrement(7);
  b.d.charge();
  EXPECT_EQ(b.d.champcoefmoyenne.texte(), "3");
  EXPECT_EQ(b.d.champincrement.texte(), "7");
}

TEST(Parametres, OkAppliesEverythingAndRedraws)
{
  dialogue b;
  // Positions are hundredths of the full amplitude: 50 with an amplitude of 1 gives 0.5. Once OK
  // raises the amplitude to 2, the same position must give 1.0.
  b.synth.curseurmoyenne.positionne(50);
  ASSERT_EQ(valeurmoyenne(b.e), 0.5);
  // Counted after the slider has moved, so that the difference below holds just what OK redraws.
  const int avant = b.refreshes();
  b.d.champfrequence.ecrit("2000");
  b.d.champvaleur100.texte = "2";
  b.d.champincrement.ecrit("9");
  b.d.valide();
  EXPECT_TRUE(b.s.erreurs.empty());
  EXPECT_FALSE(b.d.visible());
  EXPECT_EQ(b.e.frequence, 2000);
  EXPECT_EQ(b.e.ampmax, 2);
  EXPECT_EQ(b.e.ampmax, 2);
  EXPECT_EQ(valeurmoyenne(b.e), 1.0);
  EXPECT_EQ(b.synth.textevaleur100.texte, "2");
  EXPECT_EQ(b.synth.textefrequence.texte, "2");
  EXPECT_EQ(b.synth.unitefrequence.texte, "kHz");
  EXPECT_EQ(b.synth.curseurmoyenne.increment(), 9);
  EXPECT_EQ(b.synth.rangs[12].amplitude.increment(), 9);
  // Three fields changed, yet one redraw: the steps of valide() must not refresh one by one.
  EXPECT_EQ(b.refreshes(), avant + 1);
  // Moving the mean slider afterwards gives the same value for the same position.
  b.synth.curseurmoyenne.positionne(51);
  // Passing through 51 makes the return to 50 a real change of position, so the mean is worked out
  // again from the slider and not just left over from OK.
  b.synth.curseurmoyenne.positionne(50);
  EXPECT_EQ(valeurmoyenne(b.e), 1.0);
}

TEST(Parametres, FrequencyShownInHertzUpTo1000)
{
  struct cas {
    int frequence;
    const char *nombre, *unite;
  };
  // The unit changes above 1000, not at it: 1000 stays in hertz while 1001 becomes 1.001 kHz.
  // 999999 Hz is 999.999 kHz, which the display rounds to 1E3. The leading space belongs to the
  // expected text.
  const cas table[] = {{999, " 9.99E2", "Hz"}, {1000, " 1E3", "Hz"}, {1001, "1.001", "kHz"}, {1, "1", "Hz"},
                       {999999, " 1E3", "kHz"}};
  for (const cas& c : table) {
    dialogue b;
    b.d.champfrequence.affiche(c.frequence);
    b.d.valide();
    EXPECT_EQ(b.synth.textefrequence.texte, c.nombre) << c.frequence;
    EXPECT_EQ(b.synth.unitefrequence.texte, c.unite) << c.frequence;
  }
}

TEST(Parametres, CoefficientMovesTheMeanSlider)
{
  dialogue b;
  // This is the end of the slider's range under the coefficient 4. With 2 the bounds shrink to
  // -200 and 200, so the position is brought back to 200 and the mean follows it, 200 / 100 = 2
  // times the amplitude.
  b.synth.curseurmoyenne.positionne(400);
  b.d.champcoefmoyenne.ecrit("2");
  b.d.valide();
  EXPECT_EQ(b.synth.curseurmoyenne.minimum(), -200);
  EXPECT_EQ(b.synth.curseurmoyenne.maximum(), 200);
  EXPECT_EQ(b.synth.curseurmoyenne.position(), 200);
  EXPECT_EQ(valeurmoyenne(b.e), 2 * b.e.ampmax);
  // The largest coefficient and the smallest increment are accepted.
  b.d.champcoefmoyenne.ecrit("9");
  b.d.champincrement.ecrit("1");
  b.d.valide();
  EXPECT_TRUE(b.s.erreurs.empty());
  EXPECT_EQ(b.synth.curseurmoyenne.maximum(), 900);
  EXPECT_EQ(b.synth.curseurmoyenne.increment(), 1);
  EXPECT_EQ(b.synth.rangs[1].amplitude.increment(), 1);
}

TEST(Parametres, RefusedFieldsStopWhereTheyAre)
{
  // The first five members are what is typed. The last three are the state after the refusal: a
  // value typed before the refused field is kept, one typed in the refused field or after it is
  // not.
  struct cas {
    const char* frequence;
    const char* amplitude;
    const char* periodes;
    const char* coeff;
    const char* increment;
    const char* message;
    int frequenceapres;
    double ampmaxapres;
    double nbperiodesapres;
  };
  // In the first row the coefficient 10 is refused once frequency, amplitude and periods are in,
  // hence 200, 3 and 2. In the second the periods are refused, so their number stays at 1 while
  // 200 and 3 are kept.
  const cas table[] = {
      {"200", "3", "2", "10", "5", "Entrer à nouveau le coeff max de la valeur moyenne", 200, 3, 2},
      {"200", "3", "10", "4", "5", "Entrer à nouveau le nombre de périodes", 200, 3, 1},
      {"0", "3", "2", "4", "5", "Entrer à nouveau la fréquence", 100, 1, 1},
      {"", "3", "2", "4", "5", "Entrer à nouveau la fréquence", 100, 1, 1},
      {"1000000", "3", "2", "4", "5", "Entrer à nouveau la fréquence", 100, 1, 1},
      {"200", "0", "2", "4", "5", "Entrer à nouveau l amplitude", 200, 1, 1},
      {"200", "1e999", "2", "4", "5", "Entrer à nouveau l amplitude", 200, 1, 1},
      {"200", "nan", "2", "4", "5", "Entrer à nouveau l amplitude", 200, 1, 1},
      {"200", "inf", "2", "4", "5", "Entrer à nouveau l amplitude", 200, 1, 1},
      {"200", "1e301", "2", "4", "5", "Entrer à nouveau l amplitude", 200, 1, 1},
      {"200", "3", "1e999", "4", "5", "Entrer à nouveau le nombre de périodes", 200, 3, 1},
      {"200", "3", "nan", "4", "5", "Entrer à nouveau le nombre de périodes", 200, 3, 1},
      // So few periods that the span would leave the bounds "/ 2" and "x 2" keep.
      {"200", "3", "1e-320", "4", "5", "Entrer à nouveau le nombre de périodes", 200, 3, 1},
      {"200", "3", "9e-295", "4", "5", "Entrer à nouveau le nombre de périodes", 200, 3, 1},
      {"200", "3", "2", "4", "10", "Entrer à nouveau le % incrémental", 200, 3, 2},
      {"200", "3", "2", "4", "0", "Entrer à nouveau le % incrémental", 200, 3, 2},
      {"200", "3", "2", "-3", "5", "Entrer à nouveau le coeff max de la valeur moyenne", 200, 3, 2},
      // Digits beyond the number type meet the field's own bounds, not a conversion error.
      {"99999999999999999999", "3", "2", "4", "5", "Entrer à nouveau la fréquence", 100, 1, 1},
      {"-99999999999999999999", "3", "2", "4", "5", "Entrer à nouveau la fréquence", 100, 1, 1},
      {"200", "3", "2", "99999999999999999999", "5", "Entrer à nouveau le coeff max de la valeur moyenne", 200, 3, 2},
      {"200", "3", "2", "4", "-99999999999999999999", "Entrer à nouveau le % incrémental", 200, 3, 2},
  };
  for (const cas& c : table) {
    dialogue b;
    const int avant = b.refreshes();
    b.d.champfrequence.ecrit(c.frequence);
    b.d.champvaleur100.texte = c.amplitude;
    b.d.champperiodes.texte = c.periodes;
    b.d.champcoefmoyenne.ecrit(c.coeff);
    b.d.champincrement.ecrit(c.increment);
    b.d.valide();
    // A value out of bounds gives exactly one entry in erreurs; messages is for texts that cannot
    // be converted, and must stay empty here.
    EXPECT_EQ(b.s.erreurs, std::vector<std::string>{c.message}) << c.message;
    EXPECT_TRUE(b.s.messages.empty()) << c.frequence << " " << c.coeff << " " << c.increment;
    EXPECT_TRUE(b.d.visible());
    EXPECT_EQ(b.refreshes(), avant); // nothing redrawn
    EXPECT_EQ(b.e.frequence, c.frequenceapres) << c.message;
    EXPECT_EQ(b.e.ampmax, c.ampmaxapres) << c.message;
    EXPECT_EQ(b.e.ampmax, b.e.ampmax);
    EXPECT_EQ(b.e.nbperiodes, c.nbperiodesapres) << c.message;
    // The time span follows every step applied before the refusal.
    double pas = 0, debut = 0, fin = c.nbperiodesapres / c.frequenceapres;
    // echelle() widens fin in place to whole steps, so the expected span needs the same call. Two
    // periods at 200 Hz last 0.01, exactly ten steps of 0.001, and gain one more: 0.011. The
    // comparison below is exact because both sides go through the same arithmetic.
    echelle(pas, debut, fin, false);
    EXPECT_EQ(b.e.tmax, fin) << c.message;
    EXPECT_EQ(b.synth.textefrequence.texte, "100"); // the displays change only at a successful OK
    EXPECT_EQ(b.synth.textevaleur100.texte, "1");
    EXPECT_EQ(b.synth.curseurmoyenne.maximum(), 400);
    EXPECT_EQ(b.synth.curseurmoyenne.increment(), 5);
  }
}

TEST(Parametres, PeriodsAndConversionErrors)
{
  dialogue b;
  b.d.champperiodes.texte = "9.5";
  b.d.valide();
  EXPECT_EQ(b.e.nbperiodes, 9.5);
  EXPECT_DOUBLE_EQ(b.e.tmax, 0.1); // 0.095 widened to whole steps of 0.01
  EXPECT_DOUBLE_EQ(b.e.pastemps, 0.01);

  // A second bench, because the successful OK above has already changed the first one's state.
  dialogue c;
  c.d.champvaleur100.texte = "4";
  // A lone sign can stand in the field but is no number, so it ends in messages and not in
  // erreurs, unlike a number out of bounds.
  c.d.champcoefmoyenne.ecrit("-");
  c.d.valide();
  ASSERT_EQ(c.s.messages.size(), 1u); // the field is not a number
  EXPECT_NE(c.s.messages[0].find("-"), std::string::npos);
  EXPECT_TRUE(c.s.erreurs.empty());
  EXPECT_EQ(c.e.ampmax, 4); // the steps before it stay applied
  EXPECT_EQ(c.synth.curseurmoyenne.maximum(), 400);
}

TEST(Parametres, HugeThenTinyAmplitudeKeepsTheMeanFinite)
{
  dialogue b;
  b.synth.curseurmoyenne.positionne(300);
  b.d.champvaleur100.texte = "1e-300";
  b.d.valide();
  // Reloading has to come before typing, since charge() overwrites the fields.
  b.d.charge();
  // From 1e-300 to 1e300 the ratio would be 1e600, beyond the largest double (about 1.8e308).
  // Scaling the old mean by it would give infinity, so the mean has to come from the slider: 300 /
  // 100 x 1e300 = 3e300.
  b.d.champvaleur100.texte = "1e300";
  b.d.valide();
  EXPECT_TRUE(b.s.erreurs.empty());
  EXPECT_DOUBLE_EQ(valeurmoyenne(b.e), 3e300);
  EXPECT_TRUE(std::isfinite(b.e.ymax));
  EXPECT_GT(b.e.pasy, 0);
  // And back: the ratio underflows, the mean still follows the slider (3 x 1e-300, not 0).
  b.d.charge();
  b.d.champvaleur100.texte = "1e-300";
  b.d.valide();
  EXPECT_TRUE(b.s.erreurs.empty());
  EXPECT_DOUBLE_EQ(valeurmoyenne(b.e), 3e-300);
}

TEST(Parametres, FewestPeriodsKeepTheSpanWithinItsBounds)
{
  // The fewest periods OK takes, at the highest frequency, still give a span "/ 2" and "x 2"
  // accept; and the time graph then works from it.
  dialogue b;
  b.d.champfrequence.ecrit("999999");
  // At 999999 Hz this is a span of about 1e-300. The limit bears on the number of periods and not
  // on the span at the current frequency: 9e-295 is refused at 200 Hz in the table above, although
  // its span, 4.5e-297, is longer.
  b.d.champperiodes.texte = "1e-294";
  b.d.valide();
  ASSERT_TRUE(b.s.erreurs.empty());
  EXPECT_GE(b.e.tmax, fenetretemps::tmaxmin);
  const double avant = b.e.tmax;
  b.p.temps.doubletemps();
  EXPECT_DOUBLE_EQ(b.e.tmax, 2 * avant);
}

TEST(Parametres, CopySizes)
{
  // The width expected is in pixels of 0.02644 cm, rounded to the nearest: 10 / 0.02644 = 378.2
  // gives 378. A refused entry keeps the initial 567, without a message.
  struct cas {
    const char* texte;
    int largeur;
  };
  // More than 50 whole pixels and less than 30 cm: 1.335 cm is 50.49 pixels, 1.35 cm 51.06.
  const cas table[] = {{"15", 567}, {"1.3", 567}, {"29.9", 1131}, {"30", 567}, {"1e999", 567},
                       {"-5", 567}, {"abc", 567}, {"nan", 567},   {"10", 378}, {"1.335", 567},
                       {"1.35", 51}, {"29.99", 1134}};
  for (const cas& c : table) {
    dialogue b;
    b.s.reponses.push_back(std::string(c.texte));
    b.d.demandelargeurcopie();
    ASSERT_EQ(b.s.questions.size(), 1u);
    EXPECT_EQ(b.s.questions[0].titre, "Entrer la largeur");
    EXPECT_EQ(b.s.questions[0].invite, "Largeur en cm < 30");
    EXPECT_EQ(b.s.questions[0].defaut, "15");
    EXPECT_EQ(b.e.largcopie, c.largeur) << c.texte;
    // The label is worked out from the stored pixels, not from the text typed: 567 x 0.02644 =
    // 14.99, shown as 15.
    EXPECT_EQ(b.d.textelargeurcopie.texte, formate(arrondichiffres(2, c.largeur * 0.02644)) + " cm");
    EXPECT_TRUE(b.s.messages.empty());
  }
  // From the start the same text as after a change: "15 cm" and "11 cm", not "14,9" and "11".
  dialogue b;
  EXPECT_EQ(b.d.textelargeurcopie.texte, "15 cm");
  EXPECT_EQ(b.d.textehauteurcopie.texte, "11 cm");
  b.d.demandehauteurcopie(); // cancelled
  EXPECT_EQ(b.s.questions[0].defaut, "11");
  EXPECT_EQ(b.s.questions[0].titre, "Entrer la hauteur");
  EXPECT_EQ(b.e.hautcopie, 416);
  EXPECT_EQ(b.d.textehauteurcopie.texte, "11 cm");
  // 11 / 0.02644 = 416.04, so typing the proposed value gives back the 416 pixels already there.
  b.s.reponses.push_back(std::string("11"));
  b.d.demandehauteurcopie();
  EXPECT_EQ(b.d.textehauteurcopie.texte, "11 cm");
}

TEST(Parametres, GraduationLength)
{
  struct cas {
    std::optional<std::string> texte;
    int longueur;
    bool message;
  };
  // Two kinds of refusal keep the 3: an integer out of range, such as 0 or 31, is dropped
  // silently, while a text that is no integer brings a message. A leading space passes, a trailing
  // one does not. An empty answer is a conversion error, whereas nullopt is Cancel and says
  // nothing. Twenty digits count as a conversion error here, unlike in the dialog's numeric
  // fields.
  const cas table[] = {{"30", 30, false}, {"31", 3, false}, {"0", 3, false}, {" 7", 7, false},
                       {"abc", 3, true},  {"", 3, true},    {"2.5", 3, true}, {std::nullopt, 3, false},
                       {"   ", 3, true},  {"7 ", 3, true},   {"99999999999999999999", 3, true}};
  for (const cas& c : table) {
    dialogue b;
    b.s.reponses.push_back(c.texte);
    b.d.demandegraduations();
    EXPECT_EQ(b.s.questions.at(0).defaut, "3");
    EXPECT_EQ(b.s.questions.at(0).titre, "Longueur des graduations");
    EXPECT_EQ(b.s.questions.at(0).invite, "Entrer la longueur des graduations < 30");
    EXPECT_EQ(b.e.pargraph.longgrad, c.longueur) << c.texte.value_or("(cancel)");
    EXPECT_EQ(b.s.messages.size(), c.message ? 1u : 0u) << c.texte.value_or("(cancel)");
    EXPECT_EQ(b.d.textegraduations(), "Longueur graduations:  " + std::to_string(c.longueur)) << c.texte.value_or("(cancel)");
  }
}

TEST(Parametres, ColoursAndFontsOpenOnTheCurrentChoiceAndCancelKeepsIt)
{
  dialogue b;
  b.s.couleurs.push_back(teintes::rouge);
  b.d.surcouleur(2); // "Couleur synthèse"
  EXPECT_EQ(b.s.couleursouvertes.back(), teintes::jaune);
  EXPECT_EQ(b.e.coulsynth, teintes::rouge);
  EXPECT_EQ(b.d.couleurde(2), teintes::rouge);
  // The queue was emptied by the first call, so this one is cancelled. The chooser must still have
  // opened on the red just chosen.
  b.d.surcouleur(2); // cancelled: stays red, never black
  EXPECT_EQ(b.s.couleursouvertes.back(), teintes::rouge);
  EXPECT_EQ(b.e.coulsynth, teintes::rouge);
  b.s.couleurs.push_back(teintes::vertvif);
  b.d.surcouleur(6); // "Couleur harmo 3"
  EXPECT_EQ(b.s.couleursouvertes.back(), teintes::cyan);
  EXPECT_EQ(b.e.coulharmo[3], teintes::vertvif);
  b.s.couleurs.push_back(teintes::blanc);
  b.d.surcouleur(0);
  EXPECT_EQ(b.e.pargraph.coulaxes, teintes::blanc);
  b.s.couleurs.push_back(teintes::bleu);
  b.d.surcouleur(17);
  EXPECT_EQ(b.e.coulspectresortie, teintes::bleu);

  // With no font queued the call is cancelled, but the font it opened on is recorded all the same.
  b.d.surpolice(); // cancelled
  EXPECT_EQ(b.s.policesouvertes.back().nom, "Arial");
  EXPECT_EQ(b.s.policesouvertes.back().taille, 8);
  EXPECT_EQ(b.e.pargraph.police, "Arial");
  b.s.polices.push_back(policechoisie{"DejaVu Sans", 12});
  b.d.surpolice();
  EXPECT_EQ(b.e.pargraph.police, "DejaVu Sans");
  EXPECT_EQ(b.e.pargraph.taillepolice, 12);
}

TEST(Parametres, EachColourLabelSetsItsOwnColourOnly)
{
  // The 18 labels in order: axes, signal, synthesis, output, harmonics 1 to 12, input and output
  // spectra.
  auto couleurs = [](const etatsynth& e) {
    std::vector<couleur> c{e.pargraph.coulaxes, e.coulsignal, e.coulsynth, e.coulsortie};
    // Starts at 1 because the harmonics' colours are indexed by rank, and there is no label for
    // index 0.
    for (std::size_t k = 1; k <= 12; ++k) {
      c.push_back(e.coulharmo[k]);
    }
    c.push_back(e.coulspectreentree);
    c.push_back(e.coulspectresortie);
    return c;
  };
  for (std::size_t i = 0; i < dialogueparametres::nbcouleurs; ++i) {
    dialogue b;
    const std::vector<couleur> avant = couleurs(b.e);
    ASSERT_EQ(b.d.couleurde(static_cast<int>(i)), avant[i]) << dialogueparametres::couleurs()[i].texte;
    // A different colour for each label, from rgb(1, 2, 3) to rgb(1, 2, 20).
    const couleur choisie = rgb(1, 2, 3 + static_cast<unsigned>(i));
    b.s.couleurs.push_back(choisie);
    b.d.surcouleur(static_cast<int>(i));
    const std::vector<couleur> apres = couleurs(b.e);
    // Looks at all 18 colours after a single change, so a label wired to a neighbour's colour
    // fails twice: its own is unchanged and the other has moved.
    for (std::size_t j = 0; j < dialogueparametres::nbcouleurs; ++j) {
      EXPECT_EQ(apres[j], j == i ? choisie : avant[j]) << dialogueparametres::couleurs()[i].texte << " changed " << j;
      EXPECT_EQ(b.d.couleurde(static_cast<int>(j)), apres[j]) << j;
    }
  }
}

TEST(Parametres, ColourLabelsReadAndSitAsTheDialogShowsThem)
{
  struct place {
    const char* texte;
    int x, y;
  };
  const place attendues[] = {
      {"Couleur axes", 172, 8},         {"Couleur signal", 168, 40},      {"Couleur synthèse", 168, 56},
      {"Couleur sortie", 168, 72},      {"Couleur harmo 1", 168, 88},     {"Couleur harmo 2", 168, 104},
      {"Couleur harmo 3", 168, 120},    {"Couleur harmo 4", 168, 136},    {"Couleur harmo 5", 168, 152},
      {"Couleur harmo 6", 168, 168},    {"Couleur harmo 7", 168, 184},    {"Couleur harmo 8", 168, 200},
      {"Couleur harmo 9", 168, 216},    {"Couleur harmo 10", 168, 232},   {"Couleur harmo11", 168, 248},
      {"Couleur harmo 12", 168, 264},   {"Couleur spectre Entrée", 16, 272}, {"Couleur spectre Sortie", 16, 288}};
  const auto& couleurs = dialogueparametres::couleurs();
  // Must stop the test on a mismatch, as the loop indexes attendues up to the size of the other
  // table.
  ASSERT_EQ(std::size(attendues), couleurs.size());
  for (std::size_t i = 0; i < couleurs.size(); ++i) {
    EXPECT_EQ(couleurs[i].texte, attendues[i].texte) << i;
    EXPECT_EQ(couleurs[i].x, attendues[i].x) << attendues[i].texte;
    EXPECT_EQ(couleurs[i].y, attendues[i].y) << attendues[i].texte;
  }
}

TEST(Parametres, SettingsApplyAtOnceButRedrawOnlyTheSpectrumScale)
{
  dialogue b;
  b.synth.lampespectreentree.clic();
  // Taken after the click that shows the spectrum, so its own drawing is not counted.
  const int graphes = b.refreshes(), spectres = b.imagespectre.assignations;
  b.d.surquadrillage(true);
  b.d.surtypegrille(false);
  b.d.surfondnoir(false);
  EXPECT_TRUE(b.e.pargraph.quadrillage);
  EXPECT_FALSE(b.e.pargraph.pointille);
  EXPECT_FALSE(b.e.fondnoir);
  EXPECT_EQ(b.refreshes(), graphes);
  EXPECT_EQ(b.imagespectre.assignations, spectres);
  b.d.surechellespectre(echellespectre::efficace);
  EXPECT_EQ(lettrede(b.e.unitespectre), 'R');
  // One new picture, while the three settings above gave none; the legend "RMS" shows it was drawn
  // with the new scale.
  EXPECT_EQ(b.imagespectre.assignations, spectres + 1);
  EXPECT_NE(b.imagespectre.picture->texte("RMS"), nullptr);
  // Even with the spectrum window hidden.
  b.synth.lampespectreentree.clic();
  b.d.surechellespectre(echellespectre::amplitude);
  EXPECT_FALSE(b.p.spectres.visible());
  // Two in all since the start, one per change of scale: hiding the window adds no drawing, and
  // being hidden does not prevent the second one.
  EXPECT_EQ(b.imagespectre.assignations, spectres + 2);
  EXPECT_EQ(lettrede(b.e.unitespectre), 'A');
}
