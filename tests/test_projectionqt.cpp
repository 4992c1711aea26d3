// Projection on the real pictures: at 1366 x 768, the graph windows placed as the projection
// places them, the labels' glyphs are measured on the painted pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "tests/support/posteqt.h"
#include "ui/fenetregrapheqt.h"
#include "ui/placement.h"
#include "ui/servicesqt.h"

using namespace harmonie;

namespace {

// A pixel of the axes' grey family (their colour, its anti-aliased edges on black).
bool encre(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 40 && qRed(p) <= 140; }
// Any drawn pixel: the lowest axis may be covered by curves and marks along much of its length.
bool trace(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) >= 120; }

// The labels' glyph height: below the lowest line drawn across most of the picture (an axis or a
// frame, in grey or under curves and marks), the longest vertical run of grey ink in any column that is not an axis.
int hauteuretiquettes(const QImage& img)
{
  const int W = img.width(), H = img.height();
  int basaxe = -1;
  for (int y = 0; y < H; ++y) {
    int n = 0;
    for (int x = 0; x < W; ++x) {
      n += trace(img.pixel(x, y));
    }
    if (n > W / 2) {
      basaxe = y;
    }
  }
  int plus = 0;
  for (int x = 0; x < W; ++x) {
    int colonne = 0, course = 0, meilleure = 0;
    for (int y = basaxe + 1; y < H; ++y) {
      const bool i = encre(img.pixel(x, y));
      colonne += i;
      course = i ? course + 1 : 0;
      meilleure = std::max(meilleure, course);
    }
    if (colonne < (H - basaxe) * 3 / 4) { // not the vertical axis
      plus = std::max(plus, meilleure);
    }
  }
  return plus;
}

} // namespace

TEST(ProjectionQt, LabelsAreAtLeast24PixelsHighAt1366x768)
{
  installepolices();
  const QRect ecran(0, 0, 1366, 768);
  const QMargins cadre(4, 30, 4, 6);
  struct cas {
    const char* nom;
    std::size_t image;
  };
  for (const bool projete : {false, true}) {
    posteqt x;
    x.p.synthese.lampespectreentree.clic();
    x.bode.montre();
    x.p.synthese.lampefiltre(typefiltre::passebas).clic();
    for (fenetregraphe* f : {static_cast<fenetregraphe*>(&x.p.temps), static_cast<fenetregraphe*>(&x.p.spectres),
                             static_cast<fenetregraphe*>(&x.bode)}) {
      const place p = placeprojection(ecran, cadre, QSize(f->largeur() - fenetregrapheqt::cadrelargeur,
                                                          f->hauteur() - fenetregrapheqt::cadrehauteur));
      f->prendstaille(p.client.width() + fenetregrapheqt::cadrelargeur,
                      p.client.height() + fenetregrapheqt::cadrehauteur);
    }
    x.p.temps.surtaille();
    x.p.projette(projete);
    x.fin();
    for (const cas c : {cas{"time graph", 0}, cas{"spectrum", 1}, cas{"filter response", 2}}) {
      SCOPED_TRACE(c.nom);
      const QImage img = x.images[c.image].rendu().convertToFormat(QImage::Format_RGB32);
      ASSERT_FALSE(img.isNull());
      const int h = hauteuretiquettes(img);
      if (projete) {
        EXPECT_GE(h, 24);
        EXPECT_LE(h, 60); // still labels, not a line of the drawing
      } else {
        EXPECT_LT(h, 12); // the measure sees the desk's small labels as small
        EXPECT_GE(h, 5);
      }
    }
  }
}

TEST(ProjectionQt, TheProjectedPlaceIsOnTheScreensRightAndWholeHeight)
{
  const QRect ecran(0, 0, 1366, 768);
  const QMargins cadre(4, 30, 4, 6);
  const place p = placeprojection(ecran, cadre, QSize(450, 247));
  const QRect cadree = cadreen(p.coin, cadre, p.client);
  EXPECT_TRUE(ecran.contains(cadree));
  EXPECT_EQ(cadree.right(), ecran.right());
  EXPECT_EQ(cadree.top(), ecran.top());
  EXPECT_EQ(cadree.height(), ecran.height());
  EXPECT_GE(cadree.width(), ecran.width() * 3 / 5 - 1);
  // A window already larger than the screen is made to fit.
  const place grande = placeprojection(ecran, cadre, QSize(3000, 2000));
  EXPECT_TRUE(ecran.contains(cadreen(grande.coin, cadre, grande.client)));
}
