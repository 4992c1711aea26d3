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

class soak {
public:
  explicit soak(unsigned graine) : alea_(graine), textes_(textes()) {}

  int entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea_); }
  bool pile() { return entier(0, 1) == 1; }
  std::string texte() { return textes_[static_cast<std::size_t>(entier(0, static_cast<int>(textes_.size()) - 1))]; }
  std::optional<std::string> reponse()
  {
    if (entier(0, 9) == 0) {
      return std::nullopt; // cancel
    }
    return texte();
  }
  int taille(int grand)
  {
    return entier(0, 3) == 0 ? entier(1, grand) : entier(1, 700);
  }

  // One random action; its kind (an index into sortes).
  int agit(banc& b)
  {
    Tfensynth& s = b.synth;
    TForm2& d = b.p.Form2;
    const int sorte = entier(0, static_cast<int>(sortes.size()) - 1);
    switch (sorte) {
    case 0:
      s.VrSlidermoy.positionne(entier(-1200, 1200));
      break;
    case 1: {
      const auto k = static_cast<std::size_t>(entier(1, 12));
      s.Vramp[k].positionne(entier(-20, 120));
      break;
    }
    case 2:
      s.VrSwitch[static_cast<std::size_t>(entier(1, 12))].placecran(entier(-1, 4));
      break;
    case 3:
      s.VrCheckLed[static_cast<std::size_t>(entier(1, 13))].clic();
      break;
    case 4:
      s.VrPowerButton[static_cast<std::size_t>(entier(1, 6))].clic();
      break;
    case 5:
      s.VrPowerButton[static_cast<std::size_t>(entier(1, 6))].touche(pile() ? 13 : entier(0, 300));
      break;
    case 6:
      s.VrWheel1.positionne(molette::positiondetour(entier(0, 1000) / 1000.0));
      break;
    case 7:
      s.VrTrackBar1.positionne(entier(-10, 1010));
      break;
    case 8:
      s.VrCheckLed[static_cast<std::size_t>(entier(14, 18))].clic();
      break;
    case 9:
      s.VrCheckLed[static_cast<std::size_t>(entier(19, 21))].clic();
      break;
    case 10:
      b.s.reponses.push_back(reponse());
      s.entrefrqmanu();
      break;
    case 11:
      b.p.fenspectres.XiButton2Click();
      break;
    case 12:
      for (int i = entier(1, 40); i > 0; --i) {
        b.p.fengraphe.XiButton2Click();
      }
      break;
    case 13:
      for (int i = entier(1, 40); i > 0; --i) {
        b.p.fengraphe.XiButton3Click();
      }
      break;
    case 14:
      (pile() ? std::function<void()>([&] { b.p.fengraphe.XiButton1Click(); })
              : std::function<void()>([&] { b.p.fenspectres.XiButton1Click(); }))();
      if (b.s.copies.size() > 4) {
        b.s.copies.erase(b.s.copies.begin());
      }
      break;
    case 15:
      b.p.fengraphe.setSize(taille(4000), taille(3000));
      b.p.fengraphe.FormResize();
      break;
    case 16:
      b.p.fenspectres.setSize(taille(4000), taille(3000));
      b.p.fenspectres.retaille();
      break;
    case 17:
      d.initparamsignal();
      d.VrNumEdit1.ecrit(texte());
      d.VrStrEdit1.texte = texte();
      d.VrStrEdit2.texte = texte();
      d.VrNumEdit2.ecrit(pile() ? texte() : std::to_string(entier(-2, 12)));
      d.VrNumEdit3.ecrit(pile() ? texte() : std::to_string(entier(-2, 12)));
      d.OKbuttClick();
      break;
    case 18:
      d.initparamsignal();
      d.VrStrEdit1.texte = texte();
      d.OKbuttClick();
      break;
    case 19:
      for (int i = entier(1, 8); i > 0; --i) {
        d.VrNumEdit1.tape(static_cast<char>(entier(32, 126)));
      }
      d.OKbuttClick();
      break;
    case 20:
      b.s.reponses.push_back(reponse());
      d.Label6Click();
      break;
    case 21:
      b.s.reponses.push_back(reponse());
      (pile() ? std::function<void()>([&] { d.Label25Click(); }) : std::function<void()>([&] { d.Label27Click(); }))();
      break;
    case 22:
      b.s.couleurs.push_back(pile() ? std::optional<couleur>(static_cast<couleur>(entier(0, 0xFFFFFF))) : std::nullopt);
      d.couleurclic(entier(0, 17));
      break;
    case 23:
      b.s.polices.push_back(pile() ? std::optional<policechoisie>(policechoisie{texte().substr(0, 40), entier(-5, 200)}) : std::nullopt);
      d.VrDemoButton2Click();
      break;
    case 24:
      d.choixquadClick(pile());
      d.RadioGroup1Click(entier(0, 1));
      d.CheckBox1Click(pile());
      break;
    case 25:
      d.RadioButtonClick(entier(1, 3));
      break;
    case 26: {
      curseur& c = pile() ? s.VrSlidermoy : s.Vramp[static_cast<std::size_t>(entier(1, 12))];
      switch (entier(0, 3)) {
      case 0: c.monte(); break;
      case 1: c.descend(); break;
      case 2: c.aumin(); break;
      default: c.aumax(); break;
      }
      break;
    }
    case 27:
      b.p.fengraphe.FormClose();
      b.p.fenspectres.FormClose();
      s.VrDemoButton2Click();
      break;
    case 28:
      switch (entier(0, 6)) {
      case 0: s.VrTrackBar1.monte(); break;
      case 1: s.VrTrackBar1.descend(); break;
      case 2: s.VrTrackBar1.montepage(); break;
      case 3: s.VrTrackBar1.descendpage(); break;
      case 4: s.VrTrackBar1.aumin(); break;
      case 5: s.VrTrackBar1.aumax(); break;
      default: s.VrTrackBar1.roule(entier(-300, 300)); break;
      }
      break;
    case 29: {
      commutateur& c = s.VrSwitch[static_cast<std::size_t>(entier(1, 12))];
      pile() ? c.monte() : c.descend();
      break;
    }
    case 30:
      if (pile()) {
        (pile() ? s.VrSlidermoy : s.Vramp[static_cast<std::size_t>(entier(1, 12))]).roule(entier(-200, 200));
      } else {
        s.VrWheel1.tourne(entier(-150, 150));
      }
      break;
    default:
      ADD_FAILURE() << "no action for the kind number " << sorte;
    }
    return sorte;
  }

private:
  std::mt19937 alea_;
  std::vector<std::string> textes_;
};

} // namespace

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
    EXPECT_GT(tirages[k], 0) << "never drawn: " << sortes[k];
  }
}
