// Copies for paper and drawings for a projected screen, as the drawings make them: the print
// palette read on white paper and in grey, the time graph's legend, the white background, the
// projection's proportions; and nothing changes without them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "drawings/bode.h"
#include "drawings/graphetemps.h"
#include "drawings/impression.h"
#include "drawings/spectre.h"
#include "graph/axes.h"
#include "tests/support/enregistreur.h"
#include "tests/support/etats.h"

using namespace harmonie;

namespace {

constexpr int W = 567, H = 416;

// Every curve the time graph can show at once: the ideal square wave, all twelve ranks, the
// synthesized signal and the output.
etatsynth toutescourbes()
{
  etatsynth e = etatdemarre();
  e.forme = formesignal::carre;
  e.voirsignal = true;
  e.voirharmo.fill(true);
  e.voirsortie = true;
  e.spectreentree = e.spectresortie = true;
  e.filtre = typefiltre::passebas;
  e.f0 = 300;
  recalcule(e);
  return e;
}

struct dessinnomme {
  const char* nom;
  std::function<void(const etatsynth&, cible&, int, int, support)> d;
  bool marges; // laid out in the axes' margins (the filter response by its labels' widths)
};

std::vector<dessinnomme> dessins()
{
  return {{"graphetemps", graphetemps{}, true}, {"spectre", tracespectre, true}, {"bode",
           [](const etatsynth& e, cible& c, int l, int h, support s) {
             tracebode(e, c, l, h, s, conventionnombres::portable());
           },
           false}};
}

enregistreur copie(const dessin& d, const etatsynth& e)
{
  enregistreur r(W, H);
  dessinecopie(d, e, r, W, H);
  return r;
}

enregistreur fenetre(const dessin& d, const etatsynth& e, int largeur = W, int hauteur = H)
{
  imageenregistreuse img;
  dessinefenetre(d, e, img, largeur, hauteur);
  return *img.picture;
}

auto cle(const trait& t) { return std::tie(t.x1, t.y1, t.x2, t.y2, t.crayon, t.style, t.epaisseur); }
auto cle(const textetrace& t)
{
  return std::tie(t.x, t.y, t.texte, t.brosse, t.police, t.taille, t.couleurtexte);
}
auto cle(const remplissage& t) { return std::tie(t.x1, t.y1, t.x2, t.y2, t.brosse); }

template <class T>
bool memes(const std::vector<T>& a, const std::vector<T>& b)
{
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (cle(a[i]) != cle(b[i])) {
      return false;
    }
  }
  return true;
}

bool memedessin(const enregistreur& a, const enregistreur& b)
{
  return memes(a.traits, b.traits) && memes(a.textes, b.textes) && memes(a.remplissages, b.remplissages);
}

} // namespace

TEST(Impression, EveryColourOfThePrintPaletteReadsOnWhitePaper)
{
  std::vector<couleur> palette{papier::axes, papier::synthese, papier::signalideal, papier::sortie,
                               papier::spectreentree, papier::spectresortie};
  for (int k = 1; k <= nbrangs; ++k) {
    palette.push_back(papier::harmoniques[rg(k)].coul);
  }
  for (const couleur c : palette) {
    EXPECT_GE(contraste(c, papier::fond), 4.5) << std::hex << c;
  }
}

// The grey of a print: Rec. 709's luma of the sRGB values, in percent.
TEST(Couleurs, TheGreyOfAPrintIsRec709Luma)
{
  struct cas {
    couleur c;
    double gris;
  };
  for (const cas x : {cas{teintes::noir, 0}, cas{teintes::blanc, 100}, cas{rgb(255, 0, 0), 21.26}, cas{rgb(0, 255, 0), 71.52},
                      cas{rgb(0, 0, 255), 7.22}, cas{rgb(226, 0, 0), 18.842}, cas{rgb(180, 90, 0), 40.250}}) {
    EXPECT_NEAR(grisimpression(x.c), x.gris, 0.001) << std::hex << x.c;
  }
}

TEST(Couleurs, LightnessIsCieLStar)
{
  struct cas {
    couleur c;
    double l;
  };
  for (const cas x : {cas{teintes::noir, 0}, cas{teintes::blanc, 100}, cas{teintes::gris, 53.585}, cas{teintes::rouge, 53.233},
                      cas{teintes::bleu, 32.303}, cas{rgb(0, 0, 1), 0.0198}}) { // the last under the linear part
    EXPECT_NEAR(clarte(x.c), x.l, 0.001) << std::hex << x.c;
  }
}

namespace {

// The curves of one picture on paper, as its drawing names them.
struct jeu {
  const char* nom;
  std::vector<courbenommee> courbes;
};

std::vector<jeu> jeuxpapier()
{
  etatsynth e = toutescourbes();
  e.pourimpression = true;
  enpalettepapier(e);
  etatsynth demarre = e;
  demarre.voirtransitoire = true;
  const etatsynth b = e;
  return {{"time graph", courbestemps(e, true)},
          {"switched on", courbestemps(demarre, true)},
          {"spectra", {{"entree", e.coulspectreentree, stylecrayon::plein}, {"sortie", e.coulspectresortie, stylecrayon::plein}}},
          {"filter response", {{"gain, phase", lisiblesur(b.coulsortie, papier::fond), stylecrayon::plein},
                               {"f0", lisiblesur(b.coulsignal, papier::fond), stylecrayon::pointille}}}};
}

} // namespace

// Told apart in a grey print: two curves of one picture differ by 40 in CIE L* at least, or are
// drawn with different pens; two solid ones (the input and the output) also by 40 % in the grey
// a print gives.
TEST(Impression, EveryPicturesCurvesDifferByLightnessOrPen)
{
  for (const jeu& j : jeuxpapier()) {
    SCOPED_TRACE(j.nom);
    ASSERT_GE(j.courbes.size(), 2u);
    for (std::size_t i = 0; i < j.courbes.size(); ++i) {
      for (std::size_t k = i + 1; k < j.courbes.size(); ++k) {
        const courbenommee& a = j.courbes[i];
        const courbenommee& b = j.courbes[k];
        const bool pleins = a.trait == stylecrayon::plein && b.trait == stylecrayon::plein;
        EXPECT_TRUE(a.trait != b.trait || (std::fabs(clarte(a.coul) - clarte(b.coul)) >= 40 &&
                                           (!pleins || std::fabs(grisimpression(a.coul) - grisimpression(b.coul)) >= 40)))
            << a.nom << " and " << b.nom << ": L* " << clarte(a.coul) << " and " << clarte(b.coul) << ", grey "
            << grisimpression(a.coul) << " % and " << grisimpression(b.coul) << " %";
      }
    }
  }
  EXPECT_EQ(jeuxpapier()[0].courbes.size(), static_cast<std::size_t>(nbrangs + 3)); // every curve at once
}

// The copy draws each curve with the pen its legend shows.
TEST(Impression, TheCopyDrawsEachCurveWithItsLegendsPen)
{
  for (const bool transitoire : {false, true}) {
    etatsynth e = toutescourbes();
    e.voirtransitoire = transitoire;
    e.pourimpression = true;
    const enregistreur r = copie(graphetemps{}, e);
    std::set<std::pair<couleur, stylecrayon>> tracees;
    for (const trait& t : r.traits) {
      tracees.insert({t.crayon, t.style});
    }
    etatsynth papier = e;
    enpalettepapier(papier);
    for (const courbenommee& c : courbestemps(papier, true)) {
      EXPECT_EQ(tracees.count({c.coul, c.trait}), 1u) << c.nom;
    }
  }
}

TEST(Impression, TheTimeGraphsCopyForPaperNamesItsCurvesInTheirColours)
{
  etatsynth e = toutescourbes();
  e.voirharmo.fill(false);
  e.voirharmo[3] = true;
  e.pourimpression = true;
  const enregistreur r = copie(graphetemps{}, e);
  const std::vector<std::pair<std::string, couleur>> attendues{{"Signal idéal", papier::signalideal},
                                                              {"Harmonique 3", papier::harmoniques[3].coul},
                                                              {"Signal", papier::synthese},
                                                              {"Sortie", papier::sortie}};
  for (const auto& [nom, coul] : attendues) {
    const textetrace* t = r.texte(nom);
    ASSERT_NE(t, nullptr) << nom;
    EXPECT_EQ(t->couleurtexte, coul) << nom;
    EXPECT_FALSE(r.traitsde(coul).empty()) << nom;
  }
  EXPECT_EQ(r.texte("Harmonique 1"), nullptr); // not shown, not named
  // The ideal waveform is dotted (its legend's line too); no curve in the user's colours.
  for (const trait& t : r.traitsde(papier::signalideal)) {
    EXPECT_EQ(t.style, stylecrayon::pointille);
  }
  EXPECT_TRUE(r.traitsde(e.coulsynth).empty());
  EXPECT_TRUE(r.traitsde(e.coulsortie).empty());
  // The same copy as the windows' makes no legend.
  e.pourimpression = false;
  EXPECT_EQ(copie(graphetemps{}, e).texte("Sortie"), nullptr);
}

TEST(Impression, ACopyForPaperIsOnWhiteWithBlackAxes)
{
  for (const dessinnomme& d : dessins()) {
    SCOPED_TRACE(d.nom);
    etatsynth e = toutescourbes();
    e.pourimpression = true;
    const enregistreur r = copie(d.d, e);
    ASSERT_FALSE(r.remplissages.empty());
    const remplissage& f = r.remplissages.front();
    EXPECT_EQ(std::tie(f.x1, f.y1, f.x2, f.y2, f.brosse), std::make_tuple(0, 0, W, H, papier::fond));
    EXPECT_FALSE(r.traitsde(papier::axes).empty());
    EXPECT_TRUE(r.traitsde(e.pargraph.coulaxes).empty()); // the user's grey axes
    for (const textetrace& t : r.textes) {
      EXPECT_GE(contraste(t.couleurtexte, papier::fond), 4.5) << t.texte;
    }
  }
}

TEST(Impression, EachSwitchChangesOnlyItsOwnDrawings)
{
  for (const dessinnomme& d : dessins()) {
    SCOPED_TRACE(d.nom);
    const etatsynth e = toutescourbes();
    etatsynth papier = e, projete = e;
    papier.pourimpression = true;
    projete.enprojection = true;
    // Paper changes no window, projection no copy.
    EXPECT_TRUE(memedessin(fenetre(d.d, papier), fenetre(d.d, e)));
    EXPECT_TRUE(memedessin(copie(d.d, projete), copie(d.d, e)));
    EXPECT_FALSE(memedessin(copie(d.d, papier), copie(d.d, e)));
    EXPECT_FALSE(memedessin(fenetre(d.d, projete), fenetre(d.d, e)));
  }
}

TEST(Projection, WindowsTextsPensAndMarginsGrowWithTheWindow)
{
  struct taillecas {
    int largeur, hauteur;
  };
  for (const dessinnomme& d : dessins()) {
    SCOPED_TRACE(d.nom);
    etatsynth e = toutescourbes();
    e.enprojection = true;
    int policeavant = 0;
    for (const taillecas t : {taillecas{700, 500}, taillecas{1300, 900}, taillecas{2600, 1800}}) {
      const enregistreur r = fenetre(d.d, e, t.largeur, t.hauteur);
      ASSERT_FALSE(r.textes.empty());
      std::set<int> polices, epaisseurs;
      for (const textetrace& x : r.textes) {
        polices.insert(x.taille);
      }
      for (const trait& x : r.traits) {
        epaisseurs.insert(x.epaisseur);
      }
      // Labels as large as a 160 x 190 desk drawing's in every 160 x 190 of the window, larger in
      // a larger window; no hairline left.
      const double proportion = std::min(t.largeur / 160.0, t.hauteur / 190.0);
      EXPECT_GE(*polices.begin(), static_cast<int>(proportion * e.pargraph.taillepolice)) << t.largeur;
      EXPECT_GT(*polices.begin(), policeavant) << t.largeur;
      policeavant = *polices.begin();
      EXPECT_GE(*epaisseurs.begin(), 3) << t.largeur;
      // Nothing drawn in the margins' strip along the left edge, which grows too.
      for (const trait& x : r.traits) {
        EXPECT_TRUE(!d.marges || std::min(x.x1, x.x2) >= proportion * margex - 1) << t.largeur;
      }
    }
  }
}

TEST(Projection, AShrunkWindowDrawsItsTextsAtItsSize)
{
  // Windows "Disposer" shrank on a projected screen: their texts no larger than the window lets
  // them be, at the desk's size in a window smaller than 160 x 190 of drawing (where the desk
  // drawing is what fits), and the drawing is there, not swallowed by its margins.
  struct taillecas {
    const char* nom;
    int largeur, hauteur;
  };
  const taillecas tailles[] = {
      {"the floor Disposer shrinks to", 286, 106},
      {"the band over the synthesizer window", 751, 173},
      {"a quarter of the screen's right part", 400, 300},
  };
  for (const dessinnomme& d : dessins()) {
    etatsynth e = toutescourbes();
    for (const taillecas& t : tailles) {
      SCOPED_TRACE(std::string(d.nom) + ", " + t.nom);
      e.enprojection = false;
      const enregistreur bureau = fenetre(d.d, e, t.largeur, t.hauteur);
      e.enprojection = true;
      const enregistreur r = fenetre(d.d, e, t.largeur, t.hauteur);
      const double proportion = std::max(1.0, std::min(t.largeur / 160.0, t.hauteur / 190.0));
      int plusgrande = 0;
      for (const textetrace& x : r.textes) {
        plusgrande = std::max(plusgrande, x.taille);
      }
      int plusgrandebureau = 0;
      for (const textetrace& x : bureau.textes) {
        plusgrandebureau = std::max(plusgrandebureau, x.taille);
      }
      EXPECT_LE(plusgrande, static_cast<int>(std::lround(plusgrandebureau * proportion)));
      // As many lines as on the desk: nothing left out for want of room.
      EXPECT_GE(r.traits.size(), bureau.traits.size() * 9 / 10);
    }
  }
}

// Projected, the time graph's labels and title are written over its curves, the spectra's labels
// over their lines (a thick line would hide a sign); at a desk, under them, as they always were.
TEST(Projection, TheLabelsAreWrittenOverTheCurves)
{
  etatsynth e = toutescourbes();
  for (const dessinnomme& d : {dessins()[0], dessins()[1]}) {
    for (const bool projete : {false, true}) {
      SCOPED_TRACE(std::string(d.nom) + (projete ? " projected" : ""));
      e.enprojection = projete;
      const enregistreur r = fenetre(d.d, e, 798, 661);
      std::size_t dernierecourbe = 0;
      for (const trait& t : r.traits) {
        if (t.crayon == e.coulsynth || t.crayon == e.coulsortie || t.crayon == e.coulspectresortie) {
          dernierecourbe = std::max(dernierecourbe, t.numero);
        }
      }
      ASSERT_GT(dernierecourbe, 0u);
      int etiquettes = 0;
      for (const textetrace& t : r.textes) {
        if (t.couleurtexte == e.pargraph.coulaxes && t.texte != "%" && t.texte.find("Hz") == std::string::npos) {
          ++etiquettes;
          EXPECT_EQ(t.numero > dernierecourbe, projete) << t.texte;
        }
      }
      EXPECT_GT(etiquettes, 5);
    }
  }
}
