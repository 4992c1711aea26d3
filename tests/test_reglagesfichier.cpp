#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "commandline/reglagesfichier.h"
#include "physics/formes.h"
#include "tests/support/banc.h"
#include "tests/support/reglagesauhasard.h"
#include "tests/support/invariants.h"

using namespace harmonie;

namespace harmonie {
// A setup in a failed check: its file's text.
void PrintTo(const reglageslus& r, std::ostream* os) { *os << "\n" << textereglages(r); }
} // namespace harmonie

namespace {

const std::string entete = std::string(signaturereglages) + "\nversion = 1\n";
// The end mark with its line break. Cases that need the mark without a break, or with a carriage
// return, build it from `finreglages` themselves.
const std::string fin = std::string(finreglages) + "\n";

// The state a setup stands for, compared field by field with another program's.
void memeetat(const etatsynth& a, const etatsynth& b, const std::string& cas)
{
  // Each field has its own check, so a failure names the field, and EXPECT lets the remaining ones
  // still be compared. Doubles are compared exactly, with no tolerance, because the text has to
  // carry a number back to the same bits. A field added to the state is not covered until a line
  // is added here; the time step `pastemps`, for one, is compared in the test on halving and
  // doubling instead.
  EXPECT_EQ(a.forme, b.forme) << cas;
  EXPECT_EQ(a.frequence, b.frequence) << cas;
  EXPECT_EQ(a.ampmax, b.ampmax) << cas;
  EXPECT_EQ(a.moyenne, b.moyenne) << cas;
  EXPECT_EQ(a.amp, b.amp) << cas;
  EXPECT_EQ(a.phase, b.phase) << cas;
  EXPECT_EQ(a.filtre, b.filtre) << cas;
  EXPECT_EQ(a.f0, b.f0) << cas;
  EXPECT_EQ(a.amort, b.amort) << cas;
  EXPECT_EQ(a.voirharmo, b.voirharmo) << cas;
  EXPECT_EQ(a.voirsignal, b.voirsignal) << cas;
  EXPECT_EQ(a.voirsortie, b.voirsortie) << cas;
  EXPECT_EQ(a.spectreentree, b.spectreentree) << cas;
  EXPECT_EQ(a.spectresortie, b.spectresortie) << cas;
  EXPECT_EQ(a.unitespectre, b.unitespectre) << cas;
  EXPECT_EQ(a.voirvaleurs, b.voirvaleurs) << cas;
  EXPECT_EQ(a.fondnoir, b.fondnoir) << cas;
  EXPECT_EQ(a.coulsynth, b.coulsynth) << cas;
  EXPECT_EQ(a.coulsignal, b.coulsignal) << cas;
  EXPECT_EQ(a.coulsortie, b.coulsortie) << cas;
  EXPECT_EQ(a.coulspectreentree, b.coulspectreentree) << cas;
  EXPECT_EQ(a.coulspectresortie, b.coulspectresortie) << cas;
  EXPECT_EQ(a.coulharmo, b.coulharmo) << cas;
  EXPECT_EQ(a.pargraph.axesorigine, b.pargraph.axesorigine) << cas;
  EXPECT_EQ(a.pargraph.quadrillage, b.pargraph.quadrillage) << cas;
  EXPECT_EQ(a.pargraph.pointille, b.pargraph.pointille) << cas;
  EXPECT_EQ(a.pargraph.coulaxes, b.pargraph.coulaxes) << cas;
  EXPECT_EQ(a.pargraph.taillepolice, b.pargraph.taillepolice) << cas;
  EXPECT_EQ(a.pargraph.police, b.pargraph.police) << cas;
  EXPECT_EQ(a.pargraph.longgrad, b.pargraph.longgrad) << cas;
  EXPECT_EQ(a.nbperiodes, b.nbperiodes) << cas;
  EXPECT_EQ(a.tmax, b.tmax) << cas;
  EXPECT_EQ(a.largcopie, b.largcopie) << cas;
  EXPECT_EQ(a.hautcopie, b.hautcopie) << cas;
  EXPECT_EQ(a.pourimpression, b.pourimpression) << cas;
  EXPECT_EQ(a.voirtransitoire, b.voirtransitoire) << cas;
  EXPECT_EQ(a.periodestransitoire, b.periodestransitoire) << cas;
}

// The controls that show the state agree with it.
void controlsaccord(const banc& b, const std::string& cas)
{
  // Ranks run from 1 to `nbrangs`; the element at index 0 of the rank tables is not visited by the
  // loop below.
  EXPECT_EQ(verifieinvariants(b), "") << cas;
  for (int k = 1; k <= nbrangs; ++k) {
    EXPECT_EQ(b.synth.rangs[rg(k)].amplitude.position(), b.e.amp[rg(k)]) << cas << " rank " << k;
    EXPECT_EQ(b.synth.rangs[rg(k)].affichageamplitude.nombre(), b.e.amp[rg(k)]) << cas << " rank " << k;
    // The switch holds a notch and the state a phase, so the notch is converted before the
    // comparison.
    EXPECT_EQ(phasecommutateur(b.synth.rangs[rg(k)].phase.cran()), b.e.phase[rg(k)]) << cas << " rank " << k;
  }
  EXPECT_TRUE(b.synth.lampefiltre(b.e.filtre).allumee()) << cas;
  EXPECT_TRUE(b.synth.boutonforme(b.e.forme).allumee()) << cas;
  EXPECT_EQ(b.synth.affichageamortissement.nombre(), b.e.amort) << cas;
  // Applying a setup has to be silent: a value refused by a control on the way in would show here
  // as a recorded message or error.
  EXPECT_TRUE(b.s.messages.empty() && b.s.erreurs.empty()) << cas;
}

// Writes a program's state, reads it back and applies it to a new program: the same setup, the
// same state, the same text, and controls that agree with it.
void allerretour(banc& a, const std::string& cas)
{
  // Kept for the end of the function, where the second program's text must match it byte for byte.
  const std::string texte = ecritreglages(a.p);
  const auto lu = lisreglages(texte);
  // The error is fetched only when the check fails, since the streamed part is not evaluated
  // otherwise; on success this `std::get` would throw. As the ASSERT sits in a helper, it leaves
  // this function and the caller goes on to its next case.
  ASSERT_TRUE(std::holds_alternative<reglageslus>(lu)) << cas << ": " << std::get<erreurreglages>(lu).message;
  EXPECT_EQ(std::get<reglageslus>(lu), reglagesde(a.p)) << cas;
  // A new program, on the start values: anything the text failed to carry shows as a start value
  // instead of being hidden by what `a` already held.
  banc b;
  appliquereglages(b.p, std::get<reglageslus>(lu));
  EXPECT_EQ(reglagesde(b.p), reglagesde(a.p)) << cas;
  // Writing again checks that the text is stable: a number that came back equal but was spelled
  // differently would pass the comparison of setups and fail here.
  EXPECT_EQ(ecritreglages(b.p), texte) << cas;
  memeetat(a.e, b.e, cas);
  controlsaccord(b, cas);
}

// Sets the dialog's fields and presses OK.
void dialogue(banc& b, const char* frequence, const char* valeur100, const char* periodes, int coef, int increment)
{
  // Loads the fields first, so that the writes below replace what was loaded and OK works on a
  // complete dialog.
  b.p.parametres.charge();
  b.p.parametres.champfrequence.ecrit(frequence);
  b.p.parametres.champvaleur100.texte = valeur100;
  b.p.parametres.champperiodes.texte = periodes;
  b.p.parametres.champcoefmoyenne.affiche(coef);
  b.p.parametres.champincrement.affiche(increment);
  // Whether OK accepted the fields is not checked here; the callers judge by the state that
  // results.
  b.p.parametres.valide();
}

// One way of using the program: a name for the failure messages and the action that brings a fresh
// `banc` to the state to be saved.
struct actioncas {
  std::string nom;
  std::function<void(banc&)> fais;
};

// The states the round trip is tried on, reached through the controls as a user would reach them.
// An entry must leave a setup that differs from the start one, or EveryUserActionRoundTrips stops
// on it.
std::vector<actioncas> actions()
{
  std::vector<actioncas> t;
  for (int f = 0; f < nbformes; ++f) {
    // `f` is captured by value: the action runs long after the loop variable is gone.
    t.push_back({"preset " + std::to_string(f), [f](banc& b) {
                   b.synth.boutonforme(static_cast<formesignal>(f)).clic();
                   // Moves one amplitude away from the preset, to 3 for preset 0, 10 for preset 1
                   // and so on. The file must then keep the changed amplitude together with the
                   // shape, and not fall back on the preset's own value when read.
                   b.synth.rangs[2].amplitude.positionne(f * 7 + 3);
                 }});
  }
  // Starts at 1, so the filter numbered 0 has no entry of its own here.
  for (int f = 1; f < nbfiltres; ++f) {
    t.push_back({"filter " + std::to_string(f), [f](banc& b) {
                   b.synth.lampefiltre(static_cast<typefiltre>(f)).clic();
                   // A different damping for each filter: position 37, then 74, and so on.
                   b.synth.barreamortissement.positionne(37 * f);
                 }});
  }
  // The knob is turned before the typed value, so the two disagree and both have to survive the
  // file.
  t.push_back({"typed f0", [](banc& b) {
                 b.synth.lampefiltre(typefiltre::passebande).clic();
                 b.synth.molettef0.tourne(40);
                 // The reply is queued before the call that asks for it. It is typed with a
                 // decimal comma, which the dialogue with the user takes, whereas the file refuses
                 // a comma in a number (see "valeur100 = 1,5" among the faults).
                 b.s.reponses.push_back("1234,5");
                 b.synth.demandef0();
               }});
  // The knob is saved as a position and a decade, under the keys molettef0 and decadef0. Long
  // turns such as these change the decade as well as the position, so a file that kept just the
  // position would come back on another frequency.
  t.push_back({"knob f0 three decades up", [](banc& b) {
                 b.synth.lampefiltre(typefiltre::passebas).clic();
                 for (int k = 0; k < 3; ++k) {
                   b.synth.molettef0.tourne(100);
                 }
                 b.synth.molettef0.tourne(17);
               }});
  t.push_back({"knob f0 down to millihertz", [](banc& b) {
                 b.synth.molettef0.tourne(-100);
                 b.synth.molettef0.tourne(-100);
                 b.synth.molettef0.tourne(-33);
               }});
  // The reverse order of "typed f0": the knob moves last, after a typed value. The file must show
  // which of the two sources is in force.
  t.push_back({"typed then knob", [](banc& b) {
                 b.synth.prendsf0tape(777777);
                 b.synth.molettef0.tourne(5);
               }});
  // One step of the track bar is 0.005 (position 141 is 0.705), which would make the bottom 0, a
  // value the file refuses. Position 0 stands for 0.0001 instead, so this end needs its own round
  // trip.
  t.push_back({"damping at the bottom", [](banc& b) { b.synth.barreamortissement.positionne(0); }});
  t.push_back({"dialog", [](banc& b) {
                 // 0.30000000000000004 is the double just above the one written 0.3: with too few
                 // digits in the file it would come back as 0.3 and fail the exact comparison.
                 dialogue(b, "4321", "0.30000000000000004", "2.7", 9, 3);
                 // Must follow the dialog: a coefficient of 9 widens the range of the mean to
                 // -900..900, while the start coefficient of 4 stops at -400.
                 b.synth.curseurmoyenne.positionne(-870);
               }});
  // The largest frequency and value of 100 % that are taken, and a number of periods just under
  // 10, which is itself refused.
  t.push_back({"dialog extremes", [](banc& b) { dialogue(b, "999999", "1e300", "9.99", 1, 9); }});
  // 5e-324 is the smallest positive double. If it were written as 0 the file would be refused on
  // reading, as the value of 100 % must be above 0.
  t.push_back({"small value of 100 %", [](banc& b) { dialogue(b, "1", "5e-324", "1e-5", 2, 1); }});
  t.push_back({"settings", [](banc& b) {
                 b.p.parametres.surquadrillage(true);
                 b.p.parametres.surtypegrille(false);
                 b.p.parametres.surfondnoir(false);
                 b.p.parametres.surechellespectre(echellespectre::efficace);
                 // The replies for the length, the font and the colours are queued just before the
                 // call that consumes them.
                 b.s.reponses.push_back("17");
                 b.p.parametres.demandegraduations();
                 // A name with blanks and a letter outside ASCII, which has to pass through the
                 // file's UTF-8 unchanged.
                 b.s.polices.push_back(policechoisie{"DejaVu Sans Mono é", 13});
                 b.p.parametres.surpolice();
                 for (int i = 0; i < static_cast<int>(dialogueparametres::nbcouleurs); ++i) {
                   // The red and green parts depend on `i`, so two colours exchanged between their
                   // keys would be noticed.
                   b.s.couleurs.push_back(rgb(static_cast<unsigned>(i * 13), 255 - static_cast<unsigned>(i), 7));
                   b.p.parametres.surcouleur(i);
                 }
                 // The lowest width together with the greatest height, so that both ends of the
                 // copy size are tried at once.
                 b.p.parametres.prendstaillecopie({51, dialogueparametres::taillecopiemax});
               }});
  t.push_back({"copies for paper", [](banc& b) { b.p.imprime(true); }});
  t.push_back({"lights", [](banc& b) {
                 // A click flips a light. The output is shown at the start, so its click below
                 // saves a "non", while the spectrum lights go on.
                 b.synth.rangs[3].voir.clic();
                 b.synth.rangs[12].voir.clic();
                 b.synth.lampesignalideal.clic();
                 b.synth.lampesortie.clic();
                 b.synth.lampespectreentree.clic();
                 b.synth.lampespectresortie.clic();
                 b.p.spectres.basculevaleurs();
                 b.synth.rangs[5].phase.placecran(3);
                 b.synth.rangs[6].phase.placecran(0);
               }});
  return t;
}

} // namespace

TEST(FichierReglages, StartValuesAreTheProgramsAndReadBack)
{
  banc b;
  // The default setup and a fresh program state the start values separately; a start value changed
  // in one place alone fails here.
  EXPECT_EQ(reglagesde(b.p), reglageslus{});
  const auto lu = lisreglages(textereglages(reglageslus{}));
  ASSERT_TRUE(std::holds_alternative<reglageslus>(lu));
  EXPECT_EQ(std::get<reglageslus>(lu), reglageslus{});
  // A file with only its signature, its version and its end mark opens on the start values.
  const auto vide = lisreglages(entete + fin);
  // The end mark is what allows keys to be left out: the same header followed by keys but no mark
  // is refused as cut short.
  ASSERT_TRUE(std::holds_alternative<reglageslus>(vide));
  EXPECT_EQ(std::get<reglageslus>(vide), reglageslus{});
}

TEST(FichierReglages, EveryUserActionRoundTrips)
{
  for (const actioncas& c : actions()) {
    banc a;
    c.fais(a);
    // An action without effect would pass the round trip while proving nothing, since a fresh
    // program would already agree.
    ASSERT_NE(reglagesde(a.p), reglageslus{}) << c.nom << " changed nothing";
    allerretour(a, c.nom);
  }
}

TEST(FichierReglages, RandomSetupsRoundTripAndApplyExactly)
{
  // The seed is in the failure message, and each seed has its own generator, so a failing setup
  // can be rebuilt alone without running those before it.
  for (unsigned graine = 1; graine <= 200; ++graine) {
    std::mt19937 g(graine);
    reglageslus r = auhasard(g);
    // Draws from the same generator, after the setup it completes. Swapping the two calls would
    // change what a given seed produces.
    intervalleauhasard(g, r);
    const std::string cas = "seed " + std::to_string(graine);
    const auto lu = lisreglages(textereglages(r));
    ASSERT_TRUE(std::holds_alternative<reglageslus>(lu)) << cas << ": " << std::get<erreurreglages>(lu).message;
    EXPECT_EQ(std::get<reglageslus>(lu), r) << cas;
    banc b;
    // Applies `r` itself and not the setup just read, so a fault in applying is told apart from a
    // fault in reading.
    appliquereglages(b.p, r);
    EXPECT_EQ(reglagesde(b.p), r) << cas;
    controlsaccord(b, cas);
    // The random setup has now become a program's state, and goes through the whole trip from
    // there.
    allerretour(b, cas);
  }
}

namespace {

struct fautecas {
  std::string texte;
  int ligne;
  std::vector<std::string> mots; // each in the message
};

// A hand-written file: these lines, whole.
std::string avec(const std::string& lignes) { return entete + lignes + fin; }

std::vector<fautecas> fautes()
{
  // With the "# " put before it the line has 1003 bytes: the length limit holds for comments too.
  // In the table, the text with a null character is built with its length, 14 + 15 = 29 bytes,
  // since a string made from the bare literal would stop at the null.
  const std::string longue(1001, 'a');
  return {
      {"", 1, {"Ligne 1 :", "première ligne", "# harmonie et filtre : réglages"}},
      {"bonjour\nversion = 1\n", 1, {"Ligne 1 :", "pas un fichier de réglages"}},
      {"# harmonie et filtre\nversion = 1\n", 1, {"Ligne 1 :"}},
      {std::string(signaturereglages) + "\nfrequence = 100\n", 2, {"Ligne 2 :", "« version = 1 » attendu"}},
      {std::string(signaturereglages) + "\n# rien\nversion = 2\n", 3, {"Ligne 3 :", "version « 2 » inconnue"}},
      {std::string(signaturereglages) + "\n", 2, {"Ligne 2 :", "« version = 1 » manquant"}},
      {avec("couleur = rouge\n"), 3, {"Ligne 3 :", "clé inconnue « couleur »"}},
      {avec("= 5\n"), 3, {"clé inconnue «  »"}},
      {avec("amplitude13 = 5\n"), 3, {"clé inconnue « amplitude13 »"}},
      {avec("Frequence = 5\n"), 3, {"clé inconnue « Frequence »"}},
      {avec("frequence = 5\n\nfrequence = 6\n"), 5, {"Ligne 5 :", "« frequence » déjà donnée ligne 3"}},
      {avec("frequence 100\n"), 3, {"Ligne 3 :", "« = » manquant", "« frequence 100 »"}},
      {avec("frequence = 0\n"),
       3,
       {"Ligne 3 : valeur refusée pour frequence : « 0 ». Attendu : un nombre entier de 1 à 999999."}},
      {avec("frequence = 12.5\n"), 3, {"frequence", "« 12.5 »"}},
      {avec("frequence = 1e3\n"), 3, {"frequence"}},
      {avec("frequence = 99999999999999999999999999\n"), 3, {"frequence", "1 à 999999"}},
      {avec("frequence =\n"), 3, {"frequence", "«  »"}},
      {avec("valeur100 = nan\n"), 3, {"valeur100", "« nan »", "supérieur à 0"}},
      {avec("valeur100 = inf\n"), 3, {"valeur100"}},
      {avec("valeur100 = 1e309\n"), 3, {"valeur100", "1e+300"}},
      {avec("valeur100 = 0\n"), 3, {"valeur100"}},
      {avec("valeur100 = -1\n"), 3, {"valeur100"}},
      {avec("valeur100 = 1,5\n"), 3, {"valeur100", "« 1,5 »"}},
      {avec("valeur100 = 1.5 V\n"), 3, {"valeur100"}},
      {avec("periodes = 10\n"), 3, {"periodes", "inférieur à 10"}},
      {avec("coefmoyenne = 0\n"), 3, {"coefmoyenne", "1 à 9"}},
      {avec("increment = 10\n"), 3, {"increment", "1 à 9"}},
      {avec("moyenne = 401\n"), 3, {"Ligne 3 :", "moyenne", "« 401 »", "-400 à 400"}},
      {avec("moyenne = 150\ncoefmoyenne = 1\n"), 3, {"moyenne", "-100 à 100", "coefmoyenne = 1"}},
      {avec("moyenne = 901\n"), 3, {"moyenne"}},
      {avec("amplitude3 = 101\n"), 3, {"amplitude3", "0 à 100"}},
      {avec("amplitude3 = -1\n"), 3, {"amplitude3"}},
      {avec("phase3 = 45\n"), 3, {"phase3", "-90, 0, 90 ou 180"}},
      {avec("forme = X\n"), 3, {"forme", "S, C, T, M, B, R"}},
      {avec("forme = SC\n"), 3, {"forme"}},
      {avec("filtre = s\n"), 3, {"filtre", "S, B, H, P, C"}},
      {avec("echellespectre = Q\n"), 3, {"echellespectre", "P, A, R"}},
      {avec("molettef0 = 99\n"), 3, {"molettef0", "100 à 1000"}},
      {avec("decadef0 = 2147483648\n"), 3, {"decadef0"}},
      {avec("f0tape = 0.5\n"), 3, {"f0tape", "supérieur à 0.5"}},
      {avec("f0tape = oui\n"), 3, {"f0tape"}},
      {avec("amortissement = 0\n"), 3, {"amortissement", "0.0001 à 5"}},
      {avec("amortissement = 5.1\n"), 3, {"amortissement"}},
      {avec("voirsortie = vrai\n"), 3, {"voirsortie", "oui ou non"}},
      {avec("fondnoir = 1\n"), 3, {"fondnoir"}},
      {avec("couleuraxes = #12345\n"), 3, {"couleuraxes", "#RRGGBB"}},
      {avec("couleurharmonique11 = #GG0000\n"), 3, {"couleurharmonique11"}},
      {avec("couleursortie = 123456\n"), 3, {"couleursortie"}},
      {avec("police =\n"), 3, {"police"}},
      {avec("police = " + std::string(201, 'x') + "\n"), 3, {"police", "200 octets"}},
      {avec("taillepolice = 0\n"), 3, {"taillepolice", "1 à 200"}},
      {avec("longueurgraduations = 31\n"), 3, {"longueurgraduations", "1 à 30"}},
      {avec("largeurcopie = 50\n"), 3, {"largeurcopie", "51 à"}},
      {avec(std::string("frequence = 5\nfrequence\0 = 6\n", 29)), 4, {"Ligne 4 :", "caractère nul"}},
      {avec("police = Arial\xC3\x28\n"), 3, {"Ligne 3 :", "UTF-8"}},
      {avec("police = \xC0\xAF\n"), 3, {"UTF-8"}},
      {avec("police = \xED\xA0\x80\n"), 3, {"UTF-8"}},
      {avec("police = \xF4\x90\x80\x80\n"), 3, {"UTF-8"}},
      {avec("police = Arial\xE2\x82\n"), 3, {"UTF-8"}},
      {avec("police = Ar\x01ial\n"), 3, {"contrôle"}},
      {avec("# " + longue + "\n"), 3, {"Ligne 3 :", "trop longue"}},
      {std::string(signaturereglages) + "\n" + std::string(10 << 20, 'j'), 0, {"Fichier refusé", "octets"}},
      // Cut short: without its end mark, a file that announces it, or one that lacks a key
      // every version wrote.
      {entete + "frequence = 5\n", 4, {"Ligne 4 :", "semble coupé", "clés manquent, dont « forme »", "« # fin des réglages »"}},
      {std::string(signaturereglages) + "\n" + std::string(annoncefinreglages) + "\nversion = 1\nforme = C\n",
       5,
       {"Ligne 5 :", "s'arrête avant sa dernière ligne « # fin des réglages »", "coupé"}},
      {entete + fin + "frequence = 5\n", 4, {"Ligne 4 :", "« frequence = 5 » après la dernière ligne", "(ligne 3)"}},
  };
}

} // namespace

TEST(FichierReglages, DamagedFilesAreRefusedByLineAndLeaveTheProgramAsItWas)
{
  const std::vector<fautecas> table = fautes();
  // A control on the frame: with a valid line in it the text is read, so the refusals below come
  // from the damaged line.
  ASSERT_TRUE(std::holds_alternative<reglageslus>(lisreglages(avec("frequence = 5\n"))));
  for (const fautecas& c : table) {
    // The start of the text is enough to recognise a case, and one of them holds over ten million
    // bytes.
    const std::string cas = c.texte.substr(0, 80);
    banc b;
    // Leaves the start state before the attempt; otherwise a refused file that had reset the
    // program to its start would go unnoticed.
    b.synth.boutonforme(formesignal::triangle).clic();
    b.synth.lampefiltre(typefiltre::passehaut).clic();
    const std::string avant = ecritreglages(b.p);
    // A copy, taken before the attempt, because `b.e` is the live state.
    const etatsynth etatavant = b.e;
    // Gives an error, or nothing when the file was opened.
    const auto faute = ouvrereglages(b.p, c.texte);
    ASSERT_TRUE(faute.has_value()) << cas;
    EXPECT_EQ(faute->ligne, c.ligne) << cas << ": " << faute->message;
    for (const std::string& mot : c.mots) {
      EXPECT_NE(faute->message.find(mot), std::string::npos) << cas << ": " << faute->message << " lacks " << mot;
    }
    // Compares the text and then the state's fields. A file applied up to its bad line would fail
    // here, so all the lines must be judged before the program is touched.
    EXPECT_EQ(ecritreglages(b.p), avant) << cas;
    memeetat(etatavant, b.e, cas);
  }
}

TEST(FichierReglages, TolerableFormsAreRead)
{
  // A text and the changes it should make to the default setup; whatever `attendu` leaves alone
  // must come out at its start value.
  struct cas {
    std::string texte;
    std::function<void(reglageslus&)> attendu; // from the start values
  };
  const std::string signature(signaturereglages);
  // Covers carriage returns, a byte order mark, missing or extra blanks and tabs, comments before
  // and after the mark, a mark with no line break, and lines in an unusual order.
  const cas table[] = {
      {signature + "\r\nversion = 1\r\nfrequence = 50\r\n" + std::string(finreglages) + "\r\n",
       [](reglageslus& r) { r.frequence = 50; }},
      {"\xEF\xBB\xBF" + signature + "\nversion=1\nfrequence=50\n  " + std::string(finreglages),
       [](reglageslus& r) { r.frequence = 50; }},
      {signature + "\n\n# un commentaire\n  \t\nversion = 1\n\t frequence \t=  50  \n# fin\n" + fin +
           "\n# après la fin\n\t\n",
       [](reglageslus& r) { r.frequence = 50; }},
      {avec("moyenne = -850\ncoefmoyenne = 9\n"), [](reglageslus& r) {
         // Valid though it stands before its coefficient: 9 x 100 gives -900..900. Checked against
         // the start coefficient of 4, the mean of -850 would be refused.
         r.moyenne = -850;
         r.coefmoyenne = 9;
       }},
      {avec("couleuraxes = #a0b1c2\nvaleur100 = 2.5E-3\n"), [](reglageslus& r) {
         // Lower-case digits are read as upper-case ones; the file itself is compared as values,
         // not as text.
         r.couleurs[0] = rgb(0xA0, 0xB1, 0xC2);
         r.valeur100 = 0.0025;
       }},
      {avec("police = Noto Sans  Mono\n"), [](reglageslus& r) { r.police = "Noto Sans  Mono"; }},
      // Both kept as their controls keep them: the track bar's position, f0 to the hertz.
      {avec("amortissement = 0.7051\nf0tape = 1234.5\n"), [](reglageslus& r) {
         // 0.7051 / 0.005 = 141.02, which becomes position 141, that is 0.705.
         r.positionamortissement = 141;
         r.f0tape = 1234;
       }},
      {avec("amortissement = 0.0001\nf0tape = 1000000\n"), [](reglageslus& r) {
         // Both numbers are at the ends of what is accepted: the damping goes to the bottom
         // position, and the frequency comes down to 999999.
         r.positionamortissement = 0;
         r.f0tape = 999999;
       }},
      // A preset without its values: the preset's own, the mean pushed within the range.
      {avec("forme = C\n"), [](reglageslus& r) {
         r.forme = formesignal::carre;
         for (int k = 1; k <= nbrangs; ++k) {
           // The preset's tables begin at 0 for rank 1, the setup's at 1, hence `k - 1`. The
           // phases and the mean are not set here, so the square preset is expected to agree with
           // the start values on them.
           r.amplitudes[rg(k)] = presetde(formesignal::carre).amplitudes[rg(k - 1)];
         }
       }},
      {avec("forme = M\ncoefmoyenne = 1\namplitude1 = 7\nphase2 = 180\n"), [](reglageslus& r) {
         const preset& p = presetde(formesignal::monoalternance);
         r.forme = formesignal::monoalternance;
         r.coefmoyenne = 1;
         // The preset's mean is brought within -100..100, the range for a coefficient of 1. A mean
         // given explicitly outside that range is refused instead.
         r.moyenne = std::clamp(p.moyenne, -100, 100);
         for (int k = 1; k <= nbrangs; ++k) {
           r.amplitudes[rg(k)] = p.amplitudes[rg(k - 1)];
           // The setup keeps phases in degrees, so the preset's are converted.
           r.phases[rg(k)] = degres(p.phases[rg(k - 1)]);
         }
         // After the loop, as a value given in the file takes precedence over the preset's.
         r.amplitudes[1] = 7;
         r.phases[2] = 180;
       }},
  };
  for (const cas& c : table) {
    reglageslus attendu;
    c.attendu(attendu);
    // Comes after `c.attendu`, since the span is derived from the periods and the frequency, which
    // the case may have changed.
    attendu.intervalletemps = intervalledes(attendu.periodes, attendu.frequence); // left out: OK's
    // Ensures that the case expects a change: a reader that ignored the line would otherwise pass.
    ASSERT_NE(attendu, reglageslus{}) << c.texte;
    const auto lu = lisreglages(c.texte);
    ASSERT_TRUE(std::holds_alternative<reglageslus>(lu)) << c.texte << ": " << std::get<erreurreglages>(lu).message;
    EXPECT_EQ(std::get<reglageslus>(lu), attendu) << c.texte;
  }
}

namespace {

// The lesson's values, in every kept file.
void voitlalecon(const banc& b)
{
  // Holds what the kept files have in common; the settings in which they differ are checked by the
  // caller from its table.
  const etatsynth& e = b.e;
  EXPECT_EQ(e.forme, formesignal::carre);
  EXPECT_EQ(e.frequence, 2500);
  EXPECT_EQ(e.ampmax, 2.5);
  EXPECT_EQ(e.nbperiodes, 3);
  // The coefficient is seen through the slider: 6 x 100.
  EXPECT_EQ(b.synth.curseurmoyenne.maximum(), 600);
  EXPECT_EQ(b.synth.rangs[7].amplitude.increment(), 2);
  EXPECT_EQ(e.moyenne, -150);
  // The first element belongs to no rank, so 100 is the amplitude of rank 1 and 45 that of rank
  // 12.
  const tablerang amplitudes{0, 100, 0, 33, 0, 20, 0, 14, 0, 11, 0, 9, 45};
  const tablerang phases{0, 0, 0, 180, 0, -90, 0, 90, 0, 0, 0, 0, 0};
  EXPECT_EQ(e.amp, amplitudes);
  EXPECT_EQ(e.phase, phases);
  EXPECT_EQ(e.filtre, typefiltre::passebande);
  EXPECT_EQ(e.f0, 1500); // typed
  // The knob does not follow the typed 1500: its position and decade are kept beside it, and must
  // come back too.
  EXPECT_EQ(b.synth.molettef0.position(), 460);
  EXPECT_EQ(b.synth.memoiref0.decade, 3);
  EXPECT_EQ(e.amort, 0.25);
  // Elements not listed are false, so the harmonics shown are those of ranks 1 and 3.
  const std::array<bool, nbrangs + 1> voir{false, true, false, true};
  EXPECT_EQ(e.voirharmo, voir);
  EXPECT_TRUE(e.voirsignal);
  EXPECT_FALSE(e.voirsortie);
  EXPECT_TRUE(e.spectreentree);
  EXPECT_TRUE(e.spectresortie);
  EXPECT_TRUE(e.voirvaleurs);
  EXPECT_EQ(e.unitespectre, echellespectre::amplitude);
  EXPECT_FALSE(e.fondnoir);
  EXPECT_TRUE(e.pargraph.quadrillage);
  EXPECT_FALSE(e.pargraph.pointille);
  EXPECT_FALSE(e.pargraph.axesorigine);
  EXPECT_EQ(e.pargraph.longgrad, 5);
  EXPECT_EQ(e.pargraph.police, "DejaVu Sans");
  EXPECT_EQ(e.pargraph.taillepolice, 10);
  EXPECT_EQ(e.pargraph.coulaxes, rgb(0x10, 0x20, 0x30));
  EXPECT_EQ(e.coulsignal, rgb(0xFF, 0x80, 0x00));
  EXPECT_EQ(e.coulharmo[11], rgb(0x01, 0x02, 0x03));
  EXPECT_EQ(e.coulspectresortie, rgb(0x00, 0xFF, 0x7F));
  EXPECT_EQ(e.coulsynth, affichage{}.coulsynth); // not in the file: its start value
  EXPECT_EQ(e.largcopie, 800);
  EXPECT_EQ(e.hautcopie, 600);
  // The lights are part of the state, but the window must really have been opened by applying the
  // setup.
  EXPECT_TRUE(b.p.spectres.visible());
}

} // namespace

// One lesson as each writer of version 1 wrote it, kept as it was (the first writer's keys, then
// the print switch, then the switch-on), and written by hand (keys left out, the end mark): every
// later version must open each on this state.
TEST(FichierReglages, KeptVersionOneFilesOpenOnTheirState)
{
  // The settings in which the kept files differ. A file that lacks their keys must give false,
  // false and 10.
  struct cas {
    const char* fichier;
    bool impression, transitoire;
    double periodestransitoire;
  };
  const cas table[] = {{"lecon-v1", false, false, 10},
                       {"lecon-v1-impression", true, false, 10},
                       {"lecon-v1-transitoire", false, true, 25},
                       {"lecon-main", false, false, 10}};
  for (const cas& c : table) {
    SCOPED_TRACE(c.fichier);
    // Binary, so that the bytes reach the reader as they are on disk, line ends included.
    // `HF_REGLAGES` must be defined by the build as the directory of the kept files.
    std::ifstream f(std::string(HF_REGLAGES) + "/" + c.fichier + ".txt", std::ios::binary);
    ASSERT_TRUE(f.good());
    std::ostringstream contenu;
    contenu << f.rdbuf();
    banc b;
    b.p.imprime(true); // a file without the key sets copies as the windows again
    // 50 is in none of the expected results, so a value left over from before the opening cannot
    // pass for the file's.
    b.p.temps.periodestransitoire(50);
    const auto faute = ouvrereglages(b.p, contenu.str());
    ASSERT_FALSE(faute.has_value()) << faute->message;
    EXPECT_EQ(b.e.pourimpression, c.impression);
    EXPECT_EQ(b.e.voirtransitoire, c.transitoire);
    EXPECT_EQ(b.e.periodestransitoire, c.periodestransitoire);
    // 3 / 2500 = 0.0012, compared with the tolerance of a few last digits because the division
    // need not give the literal's exact bits.
    EXPECT_DOUBLE_EQ(b.e.tmax, 0.0012); // 3 periods at 2500 Hz
    voitlalecon(b);
    controlsaccord(b, c.fichier);
  }
}


namespace {

std::vector<std::string> lignesde(const std::string& texte)
{
  std::vector<std::string> l;
  std::istringstream f(texte);
  // `getline` drops the line break, and a last line without one still counts as a line.
  for (std::string ligne; std::getline(f, ligne);) {
    l.push_back(ligne);
  }
  return l;
}

std::string texteavec(const std::vector<std::string>& lignes)
{
  std::string t;
  for (const std::string& l : lignes) {
    // Each line gets a break, the last one included, so splitting a text and joining it again ends
    // it with a break even if it had none.
    t += l + "\n";
  }
  return t;
}

// The keys added to version 1 after its first writer (commit a6e553b wrote all the others):
// files saved before them lack them, and must keep opening.
const std::vector<std::string> ajoutees{"impression", "transitoire", "periodestransitoire", "intervalletemps"};

bool ajoutee(const std::string& ligne)
{
  // `rfind` from position 0 asks whether the line starts with the key. The " = " completes the
  // match, and the anchor keeps "transitoire" from matching the line of "periodestransitoire".
  return std::any_of(ajoutees.begin(), ajoutees.end(), [&](const std::string& c) { return ligne.rfind(c + " = ", 0) == 0; });
}

// A file as the writers before the end mark wrote it: the lines of this version's file without
// the mark, its announcement and the keys added since (those of `gardees` kept).
std::string avantlamarque(const std::string& texte, const std::vector<std::string>& gardees = {})
{
  // Filters the current text instead of keeping old samples, so a key that is written now but was
  // absent from the first files has to be listed in `ajoutees`.
  std::vector<std::string> l;
  for (const std::string& ligne : lignesde(texte)) {
    // Naming added keys in `gardees` rebuilds the files of the writers in between, which knew some
    // of them.
    const bool gardee = std::any_of(gardees.begin(), gardees.end(),
                                    [&](const std::string& c) { return ligne.rfind(c + " = ", 0) == 0; });
    if (ligne != finreglages && ligne != annoncefinreglages && (!ajoutee(ligne) || gardee)) {
      l.push_back(ligne);
    }
  }
  return texteavec(l);
}

} // namespace

TEST(FichierReglages, EveryCutOfASavedFileIsRefused)
{
  for (unsigned graine : {3u, 8u}) {
    std::mt19937 g(graine);
    reglageslus r = auhasard(g);
    intervalleauhasard(g, r);
    const std::string texte = textereglages(r);
    // The cuts below rely on the text ending with the mark and its line break.
    ASSERT_EQ(texte.substr(texte.size() - fin.size()), fin);
    ASSERT_TRUE(std::holds_alternative<reglageslus>(lisreglages(texte)));
    // Every length short of the whole, at each line's end and within each line (the last line
    // break alone may go: the mark is whole without it).
    for (std::size_t n = 0; n + 1 < texte.size(); ++n) {
      // A cut inside a number can leave another valid one, as 1234 cut to 12; what gives such a
      // file away is that the end mark is gone.
      const auto lu = lisreglages(texte.substr(0, n));
      ASSERT_TRUE(std::holds_alternative<erreurreglages>(lu)) << "cut after " << n << " bytes:\n" << texte.substr(0, n);
      const erreurreglages& e = std::get<erreurreglages>(lu);
      // The number in the message must be the one in `ligne`, so a cut file is reported at a line
      // and not as a refusal of the whole.
      EXPECT_EQ(e.message.rfind("Ligne " + std::to_string(e.ligne) + " : ", 0), 0u) << e.message;
      // Cut within the key lines, it is said to be cut.
      if (n > texte.find("version = 1\n") + 13 && texte[n - 1] == '\n') {
        // Asked only of cuts that fall just after a line break, past the version line. A cut
        // inside a line can be reported for that broken line instead, as an unknown key or a
        // refused value.
        EXPECT_NE(e.message.find("coupé"), std::string::npos) << n << ": " << e.message;
      }
    }
    EXPECT_TRUE(std::holds_alternative<reglageslus>(lisreglages(texte.substr(0, texte.size() - 1))));
  }
}

TEST(FichierReglages, AFileWithoutTheEndMarkHoldsEveryKeyOfTheFirstVersion)
{
  std::mt19937 g(5);
  reglageslus r = auhasard(g);
  intervalleauhasard(g, r);
  const std::string texte = textereglages(r);
  // As each earlier writer wrote it: the first, then with the print switch, then the switch-on.
  const std::string anciens[] = {avantlamarque(texte), avantlamarque(texte, {"impression"}),
                                 avantlamarque(texte, {"impression", "transitoire", "periodestransitoire"})};
  for (const std::string& ancien : anciens) {
    const auto lu = lisreglages(ancien);
    ASSERT_TRUE(std::holds_alternative<reglageslus>(lu)) << std::get<erreurreglages>(lu).message << "\n" << ancien;
  }
  // The richest of the old forms, so that leaving out a required key and leaving out an added one
  // are both tried.
  const std::vector<std::string> lignes = lignesde(anciens[2]);
  int refuses = 0;
  // Starts after the signature and the version, which are not keys that can be left out.
  for (std::size_t i = 2; i < lignes.size(); ++i) {
    std::vector<std::string> sans = lignes;
    sans.erase(sans.begin() + static_cast<std::ptrdiff_t>(i));
    const std::string cle = lignes[i].substr(0, lignes[i].find(" = "));
    // Without the mark: refused, naming the key; with it, a hand-written file that leaves a key out.
    const auto lu = lisreglages(texteavec(sans));
    // Absent from the earliest files, so its absence says nothing about a cut.
    if (ajoutee(lignes[i])) {
      EXPECT_TRUE(std::holds_alternative<reglageslus>(lu)) << cle;
    } else {
      ++refuses;
      ASSERT_TRUE(std::holds_alternative<erreurreglages>(lu)) << cle;
      const erreurreglages& e = std::get<erreurreglages>(lu);
      // The error is placed one line past the last, where the missing text would have continued.
      EXPECT_EQ(e.ligne, static_cast<int>(sans.size()) + 1) << cle;
      // One missing key is named in the singular; several give "clés manquent, dont", as in the
      // table of faults.
      EXPECT_NE(e.message.find("la clé « " + cle + " » manque"), std::string::npos) << e.message;
      EXPECT_NE(e.message.find("semble coupé"), std::string::npos) << e.message;
    }
    sans.push_back(std::string(finreglages));
    EXPECT_TRUE(std::holds_alternative<reglageslus>(lisreglages(texteavec(sans)))) << cle;
  }
  // Guards the loop itself: a key that is no longer written, or a new one not listed in
  // `ajoutees`, changes the count.
  EXPECT_EQ(refuses, 81); // the first writer's keys, "forme" to "hauteurcopie"
}

TEST(FichierReglages, OnlyBlankAndCommentLinesMayFollowTheEndMark)
{
  const std::string texte = textereglages(reglageslus{});
  // The last line added is the mark behind another "# ", which makes it an ordinary comment and
  // not a second mark.
  EXPECT_TRUE(std::holds_alternative<reglageslus>(lisreglages(texte + "\n  \n# une note\n\t# " + fin)));
  // Even keys that would be valid higher up are refused, after blank lines as well and without a
  // final line break.
  for (const char* apres : {"frequence = 5\n", "version = 1\n", "rien\n", "\n\nfrequence = 100"}) {
    const auto lu = lisreglages(texte + apres);
    ASSERT_TRUE(std::holds_alternative<erreurreglages>(lu)) << apres;
    EXPECT_NE(std::get<erreurreglages>(lu).message.find("après la dernière ligne « # fin des réglages »"),
              std::string::npos)
        << std::get<erreurreglages>(lu).message;
  }
}

TEST(FichierReglages, TheSteadySpanOfHalfAndDoubleIsSavedAndOkKeepsIt)
{
  // A setting of the dialog followed by presses. In each row of the table halvings and doublings
  // do not cancel out, so the span ends away from the one the periods give and has to be saved.
  struct cas {
    const char* frequence;
    const char* periodes;
    std::vector<bool> doubles; // the presses, "x 2" (true) or "/ 2"
  };
  const cas table[] = {{"100", "1", {false}},
                       {"100", "1", {false, false, false}},
                       {"2500", "3", {true, true}},
                       {"7", "9.5", {false, true, false}},
                       {"999999", "0.001", {true, false, true, true, true}},
                       {"333", "2.7", {false, false, false, false, false, false, false}}};
  for (const cas& c : table) {
    const std::string quoi = std::string(c.frequence) + " Hz, " + c.periodes + " periods, " +
                             std::to_string(c.doubles.size()) + " presses";
    banc a;
    // 4 and 5 are the start values of the coefficient and the increment, which leaves the
    // frequency and the periods as what the case changes.
    dialogue(a, c.frequence, "1", c.periodes, 4, 5);
    for (bool d : c.doubles) {
      d ? a.p.temps.doubletemps() : a.p.temps.divisetemps();
    }
    // A copy, to be compared after OK, which would change the span if it recomputed it from the
    // periods.
    const etatsynth avant = a.e;
    // OK without a change keeps the span; the file keeps it, with its step.
    a.p.parametres.charge();
    a.p.parametres.valide();
    EXPECT_EQ(a.e.tmax, avant.tmax) << quoi;
    EXPECT_EQ(a.e.pastemps, avant.pastemps) << quoi;
    const std::string texte = ecritreglages(a.p);
    // The line break before the key ties the match to the start of a line.
    EXPECT_NE(texte.find("\nintervalletemps = "), std::string::npos) << quoi;
    banc b;
    // Gives the second program a span of its own, so that the file has to replace it and not
    // merely leave the start one.
    b.p.temps.doubletemps();
    ASSERT_EQ(ouvrereglages(b.p, texte), std::nullopt) << quoi;
    EXPECT_EQ(b.e.tmax, avant.tmax) << quoi;
    EXPECT_EQ(b.e.pastemps, avant.pastemps) << quoi;
    EXPECT_EQ(ecritreglages(b.p), texte) << quoi;
    // A changed number of periods sets the span back to what the periods give, as at start.
    b.p.parametres.charge();
    // No row of the table uses 4 periods, so OK sees a change every time.
    b.p.parametres.champperiodes.texte = "4";
    b.p.parametres.valide();
    EXPECT_EQ(b.e.tmax, intervalledes(4, b.e.frequence)) << quoi;
    // Once the span is again what the periods give, the key is left out, and a reader derives the
    // span from the periods and the frequency.
    EXPECT_EQ(ecritreglages(b.p).find("\nintervalletemps = "), std::string::npos) << quoi;
  }
}
