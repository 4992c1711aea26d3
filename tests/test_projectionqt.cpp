// Projection on the real pictures: at 1366 x 768, the graph windows placed as the projection
// places them, the labels' glyphs are measured on the painted pixels; windows shrunk while
// projected draw at their size.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "tests/support/posteqt.h"
#include "ui/fenetregrapheqt.h"
#include "ui/placement.h"
#include "windows/pavage.h"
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

TEST(ProjectionQt, TheTimeGraphsLabelsAreAtLeast24PixelsHighAt1366x768)
{
  // The graph windows where the projection puts them on 1366 x 768 under openbox (the time graph
  // right of the synthesizer window, the others over it): the time graph's labels read from the
  // back of a room, the others' as large as their windows let them be.
  installepolices();
  const rectangle ecran{0, 0, 1366, 768};
  const bords cadre{1, 20, 1, 5};
  const fenetreapaver synth{{785, 484}, {785, 484}, {1, 20, 1, 1}, {}};
  struct cas {
    const char* nom;
    std::size_t image;
    bool agrandi; // in projection its labels read from the back of a room, else as on the desk
  };
  int bureau[3] = {};
  for (const bool projete : {false, true}) {
    posteqt x;
    x.p.synthese.lampespectreentree.clic();
    x.bode.montre();
    x.p.synthese.lampefiltre(typefiltre::passebas).clic();
    std::vector<fenetreapaver> fenetres{synth};
    std::vector<fenetregraphe*> graphes{&x.p.temps, &x.p.spectres, &x.bode};
    for (fenetregraphe* f : graphes) {
      const fenetreapaver g{{300, 180},
                            {f->largeur() - fenetregrapheqt::cadrelargeur, f->hauteur() - fenetregrapheqt::cadrehauteur},
                            cadre,
                            {}};
      fenetres.push_back(projetee(g, ecran, f == &x.p.temps ? 2 : 1));
    }
    const std::vector<rectangle> cadres = pave(ecran, fenetres);
    for (std::size_t i = 0; i < graphes.size(); ++i) {
      const rectangle& r = cadres[i + 1];
      graphes[i]->prendstaille(r.largeur - cadre.gauche - cadre.droite + fenetregrapheqt::cadrelargeur,
                               r.hauteur - cadre.haut - cadre.bas + fenetregrapheqt::cadrehauteur);
    }
    x.p.temps.surtaille();
    x.p.projette(projete);
    x.fin();
    for (const cas c : {cas{"time graph", 0, true}, cas{"spectrum", 1, false}, cas{"filter response", 2, false}}) {
      SCOPED_TRACE(c.nom);
      const QImage img = x.images[c.image].rendu().convertToFormat(QImage::Format_RGB32);
      ASSERT_FALSE(img.isNull());
      const int h = hauteuretiquettes(img);
      if (!projete) {
        EXPECT_LT(h, 14); // the measure sees the desk's small labels as small
        EXPECT_GE(h, 5);
        bureau[c.image] = h;
      } else if (c.agrandi) {
        EXPECT_GE(h, 24);
        EXPECT_LE(h, 60); // still labels, not a line of the drawing
      } else {
        EXPECT_EQ(h, bureau[c.image]); // a band 263 rows high: the desk's size is what fits
      }
    }
  }
}
