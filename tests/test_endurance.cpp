// Soak: tens of thousands of random user actions on the whole program without widgets, with
// hostile entries, checking after each one that nothing broke.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/invariants.h"

using namespace harmonie;

namespace {

// Entries that number parsing has to survive, mixed with ordinary values. 1e999 is beyond the
// range of a double, 1e-320 is subnormal, "0x10" and "inf" are forms some parsers take, and the
// two long strings test sheer length. Entries are drawn by index, so adding or moving one changes
// what every seed plays.
std::vector<std::string> textes()
{
  return {"",       "-",     "+",     ".",      "1e999",    "-1e999",        "nan",
          "inf",    "0x10",  "1,5",   "  3",    "3  ",      "1e-320",        std::string(400, '9'),
          std::string(10000, '7'), "é€漢字", "\x01\x02\t\n", "2",  "150",  "0.5",  "9.5",
          "15",     "29.9",  "30",    "1",      "4",        "1e300",         "1e-300", "-5",
          "999999", "1000000", "0.0001", "7"};
}

// The kinds of action the soak draws from, in the order agit numbers them.
constexpr std::array<const char*, 31> sortes{
    "mean slider",
    "amplitude slider",
    "phase switch",
    "harmonic or signal LED",
    "preset",
    "key on a preset button",
    "knob",
    "track bar",
    "filter LED",
    "output or spectrum LED",
    "typed f0",
    "Valeurs",
    "/ 2 many times",
    "x 2 many times",
    "copy",
    "resize time graph",
    "resize spectrum",
    "dialog OK with entries",
    "dialog OK, value of 100 %",
    "typing in the frequency field",
    "graduation length",
    "copy size",
    "colour",
    "font",
    "grid and background",
    "spectrum scale",
    "slider keys",
    "close and reopen",
    "track bar keys and wheel",
    "switch keys",
    "slider wheel or knob turn",
};

// Plays a random user. Every draw comes from the single generator alea_, so a seed replays the
// same sequence with the same standard library; adding or removing one draw anywhere shifts all
// the draws after it.
class soak {
public:
  explicit soak(unsigned graine) : alea_(graine), textes_(textes()) {}

  // Both bounds are included, and a must not exceed b.
  int entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea_); }
  bool pile() { return entier(0, 1) == 1; }
  std::string texte() { return textes_[static_cast<std::size_t>(entier(0, static_cast<int>(textes_.size()) - 1))]; }
  // One draw in ten gives no answer at all, which differs from an empty text, itself one of the
  // entries.
  std::optional<std::string> reponse()
  {
    if (entier(0, 9) == 0) {
      return std::nullopt; // cancel
    }
    return texte();
  }
  // Three sizes in four stay within 700 and the fourth ranges up to grand. With grand at 4000,
  // about one side in five exceeds 700. Zero is not drawn.
  int taille(int grand)
  {
    return entier(0, 3) == 0 ? entier(1, grand) : entier(1, 700);
  }

  // One random action; its kind (an index into sortes).
  int agit(banc& b)
  {
    fenetresynthese& s = b.synth;
    dialogueparametres& d = b.p.parametres;
    // The upper bound is included, hence the - 1: 31 names give 0 to 30. A name added to sortes
    // without its case here ends in the default branch and fails the test.
    const int sorte = entier(0, static_cast<int>(sortes.size()) - 1);
    switch (sorte) {
    case 0:
      // Goes three times past the 400 either way that --moyenne accepts, so the slider also
      // receives positions outside its range.
      s.curseurmoyenne.positionne(entier(-1200, 1200));
      break;
    case 1: {
      // Harmonics are numbered from 1, so index 0 of rangs is left out.
      const auto k = static_cast<std::size_t>(entier(1, 12));
      s.rangs[k].amplitude.positionne(entier(-20, 120));
      break;
    }
    case 2:
      // The switch has positions 0 to 3; -1 and 4 lie one step outside.
      s.rangs[static_cast<std::size_t>(entier(1, 12))].phase.placecran(entier(-1, 4));
      break;
    case 3:
    {
      const int k = entier(1, 13);
      (k <= nbrangs ? s.rangs[rg(k)].voir : s.lampesignalideal).clic();
    }
      break;
    case 4:
      s.boutonsformes[static_cast<std::size_t>(entier(0, nbformes - 1))].clic();
      break;
    case 5:
      // Half of the draws send key 13; the others take a code from 0 to 300.
      s.boutonsformes[static_cast<std::size_t>(entier(0, nbformes - 1))].touche(pile() ? 13 : entier(0, 300));
      break;
    case 6:
      // Dividing by 1000.0 keeps the fraction. An integer division would give 0 for every draw
      // except 1000.
      s.molettef0.positionne(molette::positiondetour(entier(0, 1000) / 1000.0));
      break;
    case 7:
      s.barreamortissement.positionne(entier(-10, 1010));
      break;
    case 8:
      s.lampesfiltres[static_cast<std::size_t>(entier(0, nbfiltres - 1))].clic();
      break;
    case 9:
    {
      harmonie::led* sorties[] = {&s.lampesortie, &s.lampespectreentree, &s.lampespectresortie};
      sorties[entier(0, 2)]->clic();
    }
      break;
    case 10:
      // The answer is queued before the call that asks for it; the other prompts below follow the
      // same order.
      b.s.reponses.push_back(reponse());
      s.demandef0();
      break;
    case 11:
      b.p.spectres.basculevaleurs();
      break;
    case 12:
      // The count is drawn once, when the loop starts. Forty halvings in a row would be a factor
      // of about 1E12.
      for (int i = entier(1, 40); i > 0; --i) {
        b.p.temps.divisetemps();
      }
      break;
    case 13:
      for (int i = entier(1, 40); i > 0; --i) {
        b.p.temps.doubletemps();
      }
      break;
    case 14:
      (pile() ? std::function<void()>([&] { b.p.temps.copie(); })
              : std::function<void()>([&] { b.p.spectres.copie(); }))();
      // Drops the oldest copy beyond four, so the pictures don't pile up in memory over thousands
      // of actions.
      if (b.s.copies.size() > 4) {
        b.s.copies.erase(b.s.copies.begin());
      }
      break;
    case 15:
      // The size is set first, then the resize handler runs on it.
      b.p.temps.prendstaille(taille(4000), taille(3000));
      b.p.temps.surtaille();
      break;
    case 16:
      b.p.spectres.prendstaille(taille(4000), taille(3000));
      b.p.spectres.surtaille();
      break;
    case 17:
      // charge comes before the entries and valide after them, as when a user opens the dialog,
      // fills it in and presses OK.
      d.charge();
      d.champfrequence.ecrit(texte());
      d.champvaleur100.texte = texte();
      d.champperiodes.texte = texte();
      d.champcoefmoyenne.ecrit(pile() ? texte() : std::to_string(entier(-2, 12)));
      d.champincrement.ecrit(pile() ? texte() : std::to_string(entier(-2, 12)));
      d.valide();
      break;
    case 18:
      d.charge();
      d.champvaleur100.texte = texte();
      d.valide();
      break;
    case 19:
      // No charge here: the keys, all printable ASCII, go into the field as earlier actions left
      // it.
      for (int i = entier(1, 8); i > 0; --i) {
        d.champfrequence.tape(static_cast<char>(entier(32, 126)));
      }
      d.valide();
      break;
    case 20:
      b.s.reponses.push_back(reponse());
      d.demandegraduations();
      break;
    case 21:
      b.s.reponses.push_back(reponse());
      (pile() ? std::function<void()>([&] { d.demandelargeurcopie(); }) : std::function<void()>([&] { d.demandehauteurcopie(); }))();
      break;
    case 22:
      b.s.couleurs.push_back(pile() ? std::optional<couleur>(static_cast<couleur>(entier(0, 0xFFFFFF))) : std::nullopt);
      d.surcouleur(entier(0, 17));
      break;
    case 23:
      // The cut at 40 counts bytes, but splits no character: the accented entry is only 11 bytes
      // long and the longer ones are plain digits. Sizes from -5 include zero and negatives.
      b.s.polices.push_back(pile() ? std::optional<policechoisie>(policechoisie{texte().substr(0, 40), entier(-5, 200)}) : std::nullopt);
      d.surpolice();
      break;
    case 24:
      d.surquadrillage(pile());
      d.surtypegrille(entier(0, 1) == 1);
      d.surfondnoir(pile());
      break;
    case 25:
      d.surechellespectre(static_cast<echellespectre>(entier(0, 2)));
      break;
    case 26: {
      // Both branches are existing sliders, so c refers to the real control and not to a copy.
      curseur& c = pile() ? s.curseurmoyenne : s.rangs[static_cast<std::size_t>(entier(1, 12))].amplitude;
      switch (entier(0, 3)) {
      case 0: c.monte(); break;
      case 1: c.descend(); break;
      case 2: c.aumin(); break;
      default: c.aumax(); break;
      }
      break;
    }
    case 27:
      b.p.spectres.surfermeture();
      s.ouvreparametres();
      break;
    case 28:
      switch (entier(0, 6)) {
      case 0: s.barreamortissement.monte(); break;
      case 1: s.barreamortissement.descend(); break;
      case 2: s.barreamortissement.montepage(); break;
      case 3: s.barreamortissement.descendpage(); break;
      case 4: s.barreamortissement.aumin(); break;
      case 5: s.barreamortissement.aumax(); break;
      default: s.barreamortissement.roule(entier(-300, 300)); break;
      }
      break;
    case 29: {
      commutateur& c = s.rangs[static_cast<std::size_t>(entier(1, 12))].phase;
      pile() ? c.monte() : c.descend();
      break;
    }
    case 30:
      if (pile()) {
        (pile() ? s.curseurmoyenne : s.rangs[static_cast<std::size_t>(entier(1, 12))].amplitude).roule(entier(-200, 200));
      } else {
        s.molettef0.tourne(entier(-150, 150));
      }
      break;
    default:
      ADD_FAILURE() << "no action for the kind number " << sorte;
    }
    // The caller counts this kind and names it when an invariant fails.
    return sorte;
  }

private:
  std::mt19937 alea_;
  std::vector<std::string> textes_;
};

} // namespace

// Four seeds of 5000 actions, each on a fresh banc. The invariants are checked before the first
// action and after each one, so a failure names the very action that caused it, with the seed
// needed to replay it. An empty string means that nothing is broken.
TEST(Endurance, TwentyThousandRandomActionsBreakNothing)
{
  std::array<int, sortes.size()> tirages{};
  for (const unsigned graine : {1u, 2u, 3u, 4u}) {
    banc b;
    soak s(graine);
    ASSERT_EQ(verifieinvariants(b), "");
    for (int i = 0; i < 5000; ++i) {
      const auto sorte = static_cast<std::size_t>(s.agit(b));
      ++tirages[sorte];
      const std::string probleme = verifieinvariants(b);
      ASSERT_EQ(probleme, "") << "seed " << graine << ", action " << i << ": " << sortes[sorte];
    }
  }
  // Every kind of action took its part in the soak.
  for (std::size_t k = 0; k < sortes.size(); ++k) {
    // About 645 draws are expected for each kind (20000 / 31), so a count of zero points to a kind
    // that can't be reached rather than to bad luck.
    EXPECT_GT(tirages[k], 0) << "never drawn: " << sortes[k];
  }
}
