// Every text of every graph fits: inside its picture, and no two texts' boxes overlap. Over a
// table of graphs and setups (spans, frequencies, scales, values, switched on, print copies), of
// picture sizes (the windows at a desk, a copy, a projected screen's windows at 1366 x 768 and
// 1024 x 768 and smaller) and in both languages; the target measures its texts at their font's
// size, so that a projected drawing's large labels take their real room.
#include <gtest/gtest.h>

#include <algorithm>

#include "graph/langue.h"
#include "tests/support/miseenpage.h"
#include "traductions/catalogueanglais.h"

using namespace harmonie;
using namespace miseenpage;

namespace {

std::unique_ptr<enregistreur> proportionnel(int W, int H)
{
  auto r = std::make_unique<enregistreur>(W, H);
  r->proportionnel = true;
  return r;
}

} // namespace

class Miseenpage : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override { installecatalogue(GetParam() ? &catalogueanglais() : nullptr); }
  void TearDown() override { installecatalogue(nullptr); }
};

TEST_P(Miseenpage, EveryTextFitsItsPictureWithoutTouchingAnother)
{
  int pictures = 0;
  for (const graphe& g : graphes()) {
    for (const reglage& r : g.reglages) {
      etatsynth e = carrefiltre();
      r.faire(e);
      for (const taillecas& t : tailles) {
        const std::unique_ptr<enregistreur> x = dessine(g, e, t, proportionnel);
        ++pictures;
        EXPECT_FALSE(x->textes.empty());
        const std::string d = defauts(*x, e.pargraph.coulaxes);
        EXPECT_TRUE(d.empty()) << g.nom << ", " << r.nom << ", " << t.W << " x " << t.H
                               << (t.projete ? " projected" : "") << (t.s == support::copie ? " copy" : "") << ":" << d;
      }
    }
  }
  EXPECT_EQ(pictures, 18 * std::ssize(tailles));
}

// Every second graduation labelled where they leave room (the rule as it always was); one in
// two of those in a low window, the gap kept; the last time label moved in rather than cut.
TEST_P(Miseenpage, TheGraduationRuleHoldsWhereItLeavesRoom)
{
  etatsynth e = carrefiltre();
  e.voirharmo.fill(false);
  recalcule(e);
  auto etiquettes = [&](int W, int H) {
    imageenregistreuse img;
    dessinefenetre(graphetemps{}, e, img, W, H);
    return img.picture->chaines();
  };
  auto ecrite = [](const std::vector<std::string>& l, const char* t) { return std::find(l.begin(), l.end(), t) != l.end(); };
  const std::vector<std::string> hautes = etiquettes(500, 300);
  for (const char* t : {" 1E-3", " 3E-3", " 5E-3", " 7E-3", " 9E-3", ".8", ".6", ".4", ".2", "0", "-0.2", "-0.4", "-0.6", "-0.8"}) {
    EXPECT_TRUE(ecrite(hautes, t)) << t;
  }
  // 137 pixels high: the labels 0.2 apart would touch; one in two, from 0.
  const std::vector<std::string> basses = etiquettes(500, 137);
  for (const char* t : {".8", ".4", "0", "-0.4", "-0.8", " 1E-3", " 9E-3"}) {
    EXPECT_TRUE(ecrite(basses, t)) << t;
  }
  for (const char* t : {".6", ".2", "-0.2", "-0.6"}) {
    EXPECT_FALSE(ecrite(basses, t)) << t;
  }
  // 150 pixels wide: the time labels would run into each other; one in two.
  const std::vector<std::string> etroites = etiquettes(150, 300);
  for (const char* t : {" 1E-3", " 5E-3", " 9E-3"}) {
    EXPECT_TRUE(ecrite(etroites, t)) << t;
  }
  for (const char* t : {" 3E-3", " 7E-3"}) {
    EXPECT_FALSE(ecrite(etroites, t)) << t;
  }
}

INSTANTIATE_TEST_SUITE_P(Langues, Miseenpage, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "en" : "fr"; });

// A narrow spectrum, as projected beside the others: the first harmonics' lines would cover the
// value labels right of the axis; the ranks start right of the labels, which all stay.
TEST(Miseenpage, ANarrowSpectrumKeepsItsValueLabelsClearOfTheLines)
{
  for (const auto& [W, H] : {std::pair{266, 174}, {286, 164}}) {
    const std::unique_ptr<enregistreur> x = dessine(graphes()[1], carrefiltre(), {W, H, support::fenetre, true}, proportionnel);
    const std::vector<std::string> t = x->chaines();
    for (const char* v : {"140", "120", "100", "80", "60", "40", "20"}) {
      EXPECT_NE(std::find(t.begin(), t.end(), v), t.end()) << W << " x " << H << ": [" << v << "] left out";
    }
    EXPECT_EQ(defauts(*x), "") << W << " x " << H;
  }
}
