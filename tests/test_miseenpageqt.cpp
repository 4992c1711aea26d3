// The graphs' texts measured by Qt with the fonts the windows use: the same table of setups and
// sizes as the drawings' own test, in both languages, no text cut by the picture's edge or over
// another.
#include <gtest/gtest.h>

#include "tests/support/langueqt.h"
#include "tests/support/miseenpage.h"
#include "ui/servicesqt.h"
#include "ui/textesqt.h"

using namespace harmonie;
using namespace miseenpage;

namespace {

// A recording target measuring its texts as a window's picture does.
class enregistreurqt : public enregistreur {
public:
  enregistreurqt(int largeur, int hauteur) : enregistreur(largeur, hauteur) {}
  int largeurtexte(const std::string& t) override { return textes_.largeur({policeactuelle(), tailleactuelle()}, t); }
  int hauteurtexte(const std::string&) override { return textes_.hauteur({policeactuelle(), tailleactuelle()}); }

private:
  memoiretextes memoire_;
  textesqt textes_{memoire_};
};

} // namespace

class MiseenpageQt : public ::testing::TestWithParam<langue> {};

TEST_P(MiseenpageQt, EveryTextFitsItsPictureWithoutTouchingAnother)
{
  installepolices();
  enlangue langueessai(GetParam());
  for (const graphe& g : graphes()) {
    for (const reglage& r : g.reglages) {
      etatsynth e = carrefiltre();
      r.faire(e);
      for (const taillecas& t : tailles) {
        const std::unique_ptr<enregistreur> x =
            dessine(g, e, t, [](int largeur, int hauteur) { return std::make_unique<enregistreurqt>(largeur, hauteur); });
        EXPECT_FALSE(x->textes.empty());
        const std::string d = defauts(*x, e.pargraph.coulaxes);
        EXPECT_TRUE(d.empty()) << g.nom << ", " << r.nom << ", " << t.W << " x " << t.H
                               << (t.projete ? " projected" : "") << (t.s == support::copie ? " copy" : "") << ":" << d;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Langues, MiseenpageQt, ::testing::Values(langue::francais, langue::anglais),
                         [](const ::testing::TestParamInfo<langue>& i) { return std::string(nomlangue(i.param)); });
