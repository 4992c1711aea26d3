// Soak: tens of thousands of random user actions on the whole program without widgets, with
// hostile entries, checking after each one that nothing broke.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/invariants.h"

namespace {

std::vector<std::string> textes()
{
  return {"",       "-",     "+",     ".",      "1e999",    "-1e999",        "nan",
          "inf",    "0x10",  "1,5",   "  3",    "3  ",      "1e-320",        std::string(400, '9'),
          std::string(10000, '7'), "é€漢字", "\x01\x02\t\n", "2",  "150",  "0.5",  "9.5",
          "15",     "29.9",  "30",    "1",      "4",        "1e300",         "1e-300", "-5",
          "999999", "1000000", "0.0001", "7"};
}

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

  // One random action; its name for the report.
  std::string agit(banc& b)
  {
    Tfensynth& s = b.synth;
    TForm2& d = b.p.Form2;
    switch (entier(0, 27)) {
    case 0:
      s.VrSlidermoy.setPosition(entier(-1200, 1200));
      return "mean slider";
    case 1: {
      const auto k = static_cast<std::size_t>(entier(1, 12));
      s.Vramp[k].setPosition(entier(-20, 120));
      return "amplitude slider";
    }
    case 2:
      s.VrSwitch[static_cast<std::size_t>(entier(1, 12))].setOffset(entier(-1, 4));
      return "phase switch";
    case 3:
      s.VrCheckLed[static_cast<std::size_t>(entier(1, 13))].Click();
      return "harmonic or signal LED";
    case 4:
      s.VrPowerButton[static_cast<std::size_t>(entier(1, 6))].Click();
      return "preset";
    case 5:
      s.VrPowerButton[static_cast<std::size_t>(entier(1, 6))].KeyDown(pile() ? 13 : entier(0, 300));
      return "key on a preset button";
    case 6:
      s.VrWheel1.setPosition(molette::positiondetour(entier(0, 1000) / 1000.0));
      return "knob";
    case 7:
      s.VrTrackBar1.setPosition(entier(-10, 1010));
      return "track bar";
    case 8:
      s.VrCheckLed[static_cast<std::size_t>(entier(14, 18))].Click();
      return "filter LED";
    case 9:
      s.VrCheckLed[static_cast<std::size_t>(entier(19, 21))].Click();
      return "output or spectrum LED";
    case 10:
      b.s.reponses.push_back(reponse());
      s.entrefrqmanu();
      return "typed f0";
    case 11:
      b.p.fenspectres.XiButton2Click();
      return "Valeurs";
    case 12:
      for (int i = entier(1, 40); i > 0; --i) {
        b.p.fengraphe.XiButton2Click();
      }
      return "/ 2 many times";
    case 13:
      for (int i = entier(1, 40); i > 0; --i) {
        b.p.fengraphe.XiButton3Click();
      }
      return "x 2 many times";
    case 14:
      (pile() ? std::function<void()>([&] { b.p.fengraphe.XiButton1Click(); })
              : std::function<void()>([&] { b.p.fenspectres.XiButton1Click(); }))();
      if (b.s.copies.size() > 4) {
        b.s.copies.erase(b.s.copies.begin());
      }
      return "copy";
    case 15:
      b.p.fengraphe.setSize(taille(4000), taille(3000));
      b.p.fengraphe.FormResize();
      return "resize time graph";
    case 16:
      b.p.fenspectres.setSize(taille(4000), taille(3000));
      b.p.fenspectres.retaille();
      return "resize spectrum";
    case 17:
      d.initparamsignal();
      d.VrNumEdit1.setText(texte());
      d.VrStrEdit1.Text = texte();
      d.VrStrEdit2.Text = texte();
      d.VrNumEdit2.setText(pile() ? texte() : std::to_string(entier(-2, 12)));
      d.VrNumEdit3.setText(pile() ? texte() : std::to_string(entier(-2, 12)));
      d.OKbuttClick();
      return "dialog OK with entries";
    case 18:
      d.initparamsignal();
      d.VrStrEdit1.Text = texte();
      d.OKbuttClick();
      return "dialog OK, value of 100 %";
    case 19:
      for (int i = entier(1, 8); i > 0; --i) {
        d.VrNumEdit1.tape(static_cast<char>(entier(32, 126)));
      }
      d.OKbuttClick();
      return "typing in the frequency field";
    case 20:
      b.s.reponses.push_back(reponse());
      d.Label6Click();
      return "graduation length";
    case 21:
      b.s.reponses.push_back(reponse());
      (pile() ? std::function<void()>([&] { d.Label25Click(); }) : std::function<void()>([&] { d.Label27Click(); }))();
      return "copy size";
    case 22:
      b.s.couleurs.push_back(pile() ? std::optional<couleur>(static_cast<couleur>(entier(0, 0xFFFFFF))) : std::nullopt);
      d.couleurclic(entier(0, 17));
      return "colour";
    case 23:
      b.s.polices.push_back(pile() ? std::optional<policechoisie>(policechoisie{texte().substr(0, 40), entier(-5, 200)}) : std::nullopt);
      d.VrDemoButton2Click();
      return "font";
    case 24:
      d.choixquadClick(pile());
      d.RadioGroup1Click(entier(0, 1));
      d.CheckBox1Click(pile());
      return "grid and background";
    case 25:
      d.RadioButtonClick(entier(1, 3));
      return "spectrum scale";
    case 26: {
      curseur& c = pile() ? s.VrSlidermoy : s.Vramp[static_cast<std::size_t>(entier(1, 12))];
      switch (entier(0, 3)) {
      case 0: c.Up(); break;
      case 1: c.Down(); break;
      case 2: c.Home(); break;
      default: c.End(); break;
      }
      return "slider keys";
    }
    default:
      b.p.fengraphe.FormClose();
      b.p.fenspectres.FormClose();
      s.VrDemoButton2Click();
      return "close and reopen";
    }
  }

private:
  std::mt19937 alea_;
  std::vector<std::string> textes_;
};

} // namespace

TEST(Endurance, TwentyThousandRandomActionsBreakNothing)
{
  int actions = 0;
  for (const unsigned graine : {1u, 2u, 3u, 4u}) {
    banc b;
    soak s(graine);
    ASSERT_EQ(verifieinvariants(b), "");
    for (int i = 0; i < 5000; ++i, ++actions) {
      const std::string action = s.agit(b);
      const std::string probleme = verifieinvariants(b);
      ASSERT_EQ(probleme, "") << "seed " << graine << ", action " << i << ": " << action;
    }
  }
  EXPECT_EQ(actions, 20000);
}
