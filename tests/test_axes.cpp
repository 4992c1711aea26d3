#include <gtest/gtest.h>

#include <algorithm>

#include "graph/axes.h"
#include "graph/couleurs.h"
#include "graph/echelle.h"
#include "graph/projection.h"
#include "tests/support/enregistreur.h"

using namespace harmonie;

namespace {
constexpr int W = 500, H = 300;

// The traits of one colour and style that are ticks (of length longgrad) or grid lines.
std::vector<trait> filtre(const enregistreur& r, couleur c, stylecrayon s)
{
  std::vector<trait> out;
  for (const trait& t : r.traits) {
    if (t.crayon == c && t.style == s) {
      out.push_back(t);
    }
  }
  return out;
}
} // namespace

TEST(Axes, TimeAxisGraduationsAndLabels)
{
  enregistreur r(W, H);
  reglagesgraphe p;
  double pas = 0, debut = 0, fin = 0.01;
  echelle(pas, debut, fin, false);
  ASSERT_EQ(fin, 11 * 0.001);
  const int ya = 150;
  graduex(r, W, H, ya, p, pas, debut, fin);

  // Eleven ticks below the axis, at 0, 0.001, ... 0.010, then the axis line.
  ASSERT_EQ(r.traits.size(), 12u);
  for (int i = 0; i < 11; ++i) {
    const trait& t = r.traits[static_cast<std::size_t>(i)];
    const int px = projection::lineaire(15, W - 15, debut, fin).pixel(i * 0.001);
    EXPECT_EQ(t.x1, px) << i;
    EXPECT_EQ(t.x2, px) << i;
    EXPECT_EQ(t.y1, ya);
    EXPECT_EQ(t.y2, ya + p.longgrad);
    EXPECT_EQ(t.crayon, teintes::gris);
    EXPECT_EQ(t.style, stylecrayon::plein);
  }
  const trait& axe = r.traits.back();
  EXPECT_EQ(axe.x1, 15);
  EXPECT_EQ(axe.x2, W - 15);
  EXPECT_EQ(axe.y1, ya);

  const std::vector<std::string> attendues{" 1E-3", " 3E-3", " 5E-3", " 7E-3", " 9E-3"};
  EXPECT_EQ(r.chaines(), attendues);
  for (std::size_t i = 0; i < r.textes.size(); ++i) {
    const textetrace& t = r.textes[i];
    EXPECT_EQ(t.x, projection::lineaire(15, W - 15, debut, fin).pixel(static_cast<double>(2 * i + 1) * 0.001)); // starts at its graduation
    EXPECT_EQ(t.y, ya + 6); // half of 13 rounds to even
    EXPECT_EQ(t.police, "Arial");
    EXPECT_EQ(t.taille, 8);
    EXPECT_EQ(t.couleurtexte, teintes::gris);
  }
}

TEST(Axes, ValueAxisGraduationsLabelsAndZeroResidue)
{
  enregistreur r(W, H);
  reglagesgraphe p;
  double pas = 0, bas = -1, haut = 1;
  echelle(pas, bas, haut, true);
  const int xa = 40;
  graduey(r, W, H, xa, p, pas, bas, haut);

  ASSERT_EQ(r.traits.size(), 24u); // 23 ticks and the axis line
  for (std::size_t i = 0; i < 23; ++i) {
    const trait& t = r.traits[i];
    EXPECT_EQ(t.x1, xa);
    EXPECT_EQ(t.x2, xa + 3); // to the right of the axis
    EXPECT_EQ(t.y1, t.y2);
  }
  EXPECT_EQ(r.traits.front().y1, 10); // the top of the range
  const trait& axe = r.traits.back();
  EXPECT_EQ(axe.x1, xa);
  EXPECT_EQ(axe.y1, 10);
  EXPECT_EQ(axe.y2, H - 10);

  const std::vector<std::string> attendues{"1",    ".8",   ".6",   ".4",   ".2", "0",
                                           "-0.2", "-0.4", "-0.6", "-0.8", "-1"};
  EXPECT_EQ(r.chaines(), attendues);
  // Labels right of the axis, centred on the 2nd, 4th, ... graduation.
  for (std::size_t i = 0; i < r.textes.size(); ++i) {
    EXPECT_EQ(r.textes[i].x, xa + 3);
    EXPECT_EQ(r.textes[i].y, r.traits[2 * i + 1].y1 - 6);
  }
}

TEST(Axes, EveryDrawingParameterIsFollowed)
{
  // Labels, ticks and their offsets follow the parameters and the target's own text metrics,
  // with halves rounded to even: "W" 7 wide and a line 15 high give offsets of 4 and 8 (an "M"
  // 11 wide would give 6).
  enregistreur r(W, H);
  r.largeurs = {{'W', 7}, {'M', 11}};
  r.hauteurligne = 15;
  reglagesgraphe p;
  p.police = "Courier New";
  p.taillepolice = 11;
  p.longgrad = 7;
  p.coulaxes = teintes::rouge;
  const int xa = 40, ya = 150;
  graduey(r, W, H, xa, p, 0.5, -1, 1);
  const std::size_t verticaux = r.traits.size();
  graduex(r, W, H, ya, p, 1, 0, 4);

  ASSERT_EQ(verticaux, 6u); // 5 ticks and the axis
  ASSERT_EQ(r.traits.size(), 12u);
  for (std::size_t i = 0; i < 5; ++i) {
    const trait& y = r.traits[i];
    EXPECT_EQ(y.x2 - y.x1, 7) << i;
    EXPECT_EQ(y.y1, y.y2) << i;
    const trait& x = r.traits[verticaux + i];
    EXPECT_EQ(x.y1, ya) << i;
    EXPECT_EQ(x.y2, ya + 7) << i;
  }
  for (const trait& t : r.traits) {
    EXPECT_EQ(t.crayon, teintes::rouge);
  }
  ASSERT_EQ(r.textes.size(), 4u); // 2 on each axis
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(r.textes[i].x, xa + 4) << i;
    EXPECT_EQ(r.textes[i].y, r.traits[2 * i + 1].y1 - 8) << i;
    EXPECT_EQ(r.textes[2 + i].x, r.traits[verticaux + 2 * i + 1].x1) << i;
    EXPECT_EQ(r.textes[2 + i].y, ya + 8) << i;
  }
  for (const textetrace& t : r.textes) {
    EXPECT_EQ(t.police, "Courier New");
    EXPECT_EQ(t.taille, 11);
    EXPECT_EQ(t.couleurtexte, teintes::rouge);
  }
}

TEST(Axes, GridLinesReplaceTicks)
{
  for (const bool pointille : {true, false}) {
    enregistreur r(W, H);
    reglagesgraphe p;
    p.quadrillage = true;
    p.pointille = pointille;
    const stylecrayon style = pointille ? stylecrayon::pointille : stylecrayon::plein;
    graduey(r, W, H, 40, p, 0.5, -1, 1);
    graduex(r, W, H, 150, p, 1, 0, 4);
    const std::vector<trait> grille = filtre(r, teintes::argent, style);
    ASSERT_EQ(grille.size(), 10u); // 5 rows and 5 columns
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(grille[i].x1, 15);
      EXPECT_EQ(grille[i].x2, W - 15);
      EXPECT_EQ(grille[5 + i].y1, 10);
      EXPECT_EQ(grille[5 + i].y2, H - 10);
    }
    // Only the two axis lines are drawn in the axis colour: no ticks.
    EXPECT_EQ(filtre(r, teintes::gris, stylecrayon::plein).size(), 2u);
  }
}

TEST(Axes, WhereTheAxesCross)
{
  struct cas {
    bool axesorigine;
    double x0, y0;
  };
  for (const cas c : {cas{true, 0, 0}, cas{false, 0.5 + 0.5, -1 + 0.25}}) {
    enregistreur r(W, H);
    reglagesgraphe p;
    p.axesorigine = c.axesorigine;
    traceaxes(r, W, H, p, 0.5, 0.25, 0.5, 3, -1, 1);
    const int colonne = projection::lineaire(15, W - 15, 0.5, 3).pixel(c.x0);
    const int rang = projection::lineaire(10, H - 10, 1, -1).pixel(c.y0);
    // The horizontal axis is drawn by graduex, the vertical one by graduey, then the horizontal
    // one again on top.
    const trait& horizontal = r.traits.back();
    EXPECT_EQ(horizontal.y1, rang);
    EXPECT_EQ(horizontal.y2, rang);
    EXPECT_EQ(horizontal.x1, 15);
    EXPECT_EQ(horizontal.x2, W - 15);
    const trait& vertical = r.traits[r.traits.size() - 2];
    EXPECT_EQ(vertical.x1, colonne);
    EXPECT_EQ(vertical.x2, colonne);
    // Ticks hang below the horizontal axis and stand right of the vertical one.
    EXPECT_EQ(r.traits.front().y1, rang);
    EXPECT_EQ(r.traits.front().y2, rang + 3);
  }
}

TEST(Axes, GraduationWalkEndsWhenTheStepNoLongerMoves)
{
  enregistreur r(W, H);
  reglagesgraphe p;
  graduey(r, W, H, 40, p, 1, 1e20, 1e20 + 1e5); // 1 is below the spacing of doubles near 1e20
  graduex(r, W, H, 150, p, 1e-300, 0, 1); // far too many graduations
  EXPECT_LE(r.traits.size(), static_cast<std::size_t>(graduationsmax + 2 + 2));
}

TEST(Couleurs, ContrastAndTheNearestLegibleColour)
{
  struct cas {
    couleur a, b;
    double rapport;
  };
  const cas rapports[] = {{teintes::noir, teintes::blanc, 21.0},   {teintes::blanc, teintes::noir, 21.0},
                          {teintes::gris, teintes::gris, 1.0},     {teintes::jaune, teintes::blanc, 1.074},
                          {teintes::fuchsia, teintes::blanc, 3.136}, {teintes::gris, teintes::blanc, 3.949}};
  for (const cas& c : rapports) {
    EXPECT_NEAR(contraste(c.a, c.b), c.rapport, 0.001) << std::hex << c.a << " " << c.b;
  }
  // Seen as it is: kept. Not seen: the same hue, darker on white and lighter on black, just
  // past 3:1.
  EXPECT_EQ(lisiblesur(teintes::jaune, teintes::noir), teintes::jaune);
  EXPECT_EQ(lisiblesur(teintes::fuchsia, teintes::blanc), teintes::fuchsia);
  for (const auto& [c, fond] : {std::pair{teintes::jaune, teintes::blanc}, {teintes::blanc, teintes::blanc},
                                {teintes::marine, teintes::noir}, {teintes::noir, teintes::noir},
                                {teintes::cyan, rgb(230, 255, 255)}}) {
    const couleur l = lisiblesur(c, fond);
    EXPECT_GE(contraste(l, fond), 3.0) << std::hex << c;
    EXPECT_LT(contraste(l, fond), 4.5) << "just enough, not black or white at once: " << std::hex << l;
    const bool clair = contraste(teintes::noir, fond) >= contraste(teintes::blanc, fond);
    for (auto canal : {rouge, vert, bleu}) {
      EXPECT_TRUE(clair ? canal(l) <= canal(c) : canal(l) >= canal(c)) << std::hex << c;
    }
  }
  EXPECT_EQ(lisiblesur(teintes::jaune, teintes::blanc), rgb(153, 153, 0)) << "yellow becomes a dark yellow on white";
}

// The background of a colour's name in the parameters dialog: over every colour a user can pick,
// the name stands out of it by 4.5:1; the dialog's silver itself wherever that holds.
TEST(Couleurs, EveryColourReadsOnTheBackgroundItsNameGets)
{
  int surargent = 0, autres = 0;
  for (couleur c = 0; c <= 0xFFFFFFu; c += 1) {
    const couleur f = fondlisible(c, teintes::argent);
    if (f == teintes::argent) {
      ++surargent;
      ASSERT_GE(contraste(c, f), 4.5) << std::hex << c;
      continue;
    }
    ++autres;
    ASSERT_TRUE(f == teintes::noir || f == teintes::blanc) << std::hex << c;
    ASSERT_LT(contraste(c, teintes::argent), 4.5) << std::hex << c;
    ASSERT_GE(contraste(c, f), 4.5) << std::hex << c;
  }
  EXPECT_GT(surargent, 0);
  EXPECT_GT(autres, 0);
  EXPECT_EQ(fondlisible(teintes::blanc, teintes::argent), teintes::noir);
  EXPECT_EQ(fondlisible(teintes::jaune, teintes::argent), teintes::noir);
  EXPECT_EQ(fondlisible(teintes::cyan, teintes::argent), teintes::noir);
  EXPECT_EQ(fondlisible(teintes::marine, teintes::argent), teintes::argent);
}

// The labels of both axes keep clear of each other (the time's placed first, a value label moved
// or left out), and a label the picture cannot hold is not written.
TEST(Axes, BothAxesLabelsKeepClearOfEachOtherAndInsideThePicture)
{
  for (const int largeur : {150, 28}) {
    enregistreur r(largeur, H);
    reglagesgraphe p;
    double pas = 0, debut = 0, fin = 0.01, pasy = 0, bas = -1, haut = 1;
    echelle(pas, debut, fin, false);
    echelle(pasy, bas, haut, true);
    traceaxes(r, largeur, H, p, pas, pasy, debut, fin, bas, haut);
    ASSERT_FALSE(r.textes.empty()) << largeur;
    for (std::size_t i = 0; i < r.textes.size(); ++i) {
      const textetrace& a = r.textes[i];
      EXPECT_GE(a.x, 0) << a.texte;
      EXPECT_LE(a.x + a.largeur, largeur) << a.texte;
      for (std::size_t j = i + 1; j < r.textes.size(); ++j) {
        const textetrace& b = r.textes[j];
        EXPECT_FALSE(touche({a.x, a.y, a.x + a.largeur, a.y + a.hauteur}, {b.x, b.y, b.x + b.largeur, b.y + b.hauteur}, 0))
            << largeur << ": " << a.texte << " and " << b.texte;
      }
    }
  }
}
