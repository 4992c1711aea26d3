// Where the windows open: frames inside the screen's available area, the dialog clear of the
// synthesizer window, the two graph windows clear of each other, wished places kept otherwise.
#include <gtest/gtest.h>

#include "ui/fenetregrapheqt.h"
#include "ui/dialogueparametresqt.h"
#include "ui/fenetresyntheseqt.h"
#include "ui/placement.h"

using namespace harmonie;

namespace {

const fenetres taillesdepart{
    {fenetresyntheseqt::largeur, fenetresyntheseqt::hauteur},
    {dialogueparametresqt::largeur, dialogueparametresqt::hauteur},
    {466 - fenetregrapheqt::cadrelargeur, 283 - fenetregrapheqt::cadrehauteur},
    {565 - fenetregrapheqt::cadrelargeur, 288 - fenetregrapheqt::cadrehauteur},
};

struct ecran {
  const char* nom;
  QRect zone;
};
const ecran ecrans[] = {
    {"1024x768", {0, 0, 1024, 768}},
    {"1366x768", {0, 0, 1366, 768}},
    {"1366x900", {0, 0, 1366, 900}},
    {"1920x1080", {0, 0, 1920, 1080}},
    {"1366x768, panel of 32 at the top", {0, 32, 1366, 736}},
    {"1920x1080 beside a first screen", {1280, 0, 1920, 1080}},
    {"1600x1920, upright: room below the synthesizer window too", {0, 0, 1600, 1920}},
};

struct cadre {
  const char* nom;
  QMargins marges;
};
const cadre cadres[] = {
    {"none", {0, 0, 0, 0}},
    {"openbox", {1, 20, 1, 1}},
    {"openbox, resizable", {1, 20, 1, 5}},
    {"thin", {4, 30, 4, 6}},
    {"nominal", {8, 28, 8, 8}},
    {"thick", {10, 40, 10, 10}},
};

} // namespace

TEST(Placement, EveryScreenAndFrame)
{
  // The synthesizer window's controls alone, and with a menu bar above them.
  for (const int menus : {0, 21}) {
  fenetres tailles = taillesdepart;
  tailles.synth.rheight() += menus;
  for (const ecran& e : ecrans) {
    for (const cadre& c : cadres) {
      SCOPED_TRACE(std::string(e.nom) + ", frame " + c.nom + ", menu bar " + std::to_string(menus));
      const disposition d = dispositiondepart(e.zone, c.marges, tailles);
      const QRect synth = cadreen(d.synth, c.marges, tailles.synth);
      const QRect parametres = cadreen(d.parametres, c.marges, tailles.parametres);
      const QRect graphe = cadreen(d.graphe, c.marges, tailles.graphe);
      const QRect spectres = cadreen(d.spectres, c.marges, tailles.spectres);

      for (const QRect& r : {synth, parametres, graphe, spectres}) {
        EXPECT_TRUE(e.zone.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
      }
      // Every screen of the table has room for both graph windows apart.
      EXPECT_FALSE(graphe.intersects(spectres));
      // From 1366 x 768 on, the dialog opens beside the synthesizer window, on its right.
      if (e.zone.width() >= 1366 && e.zone.height() >= 736) {
        EXPECT_FALSE(parametres.intersects(synth));
        EXPECT_GT(parametres.left(), synth.right());
      }
      // Wished places kept where the screen has room for them.
      const QPoint origine = e.zone.topLeft();
      if (synth.height() + 300 <= e.zone.height()) {
        EXPECT_EQ(d.synth, origine + QPoint(3, 300));
      } else {
        EXPECT_EQ(synth.bottom(), e.zone.bottom()); // moved up just enough
      }
      const bool coteacote = 3 + spectres.width() + graphe.width() <= e.zone.width();
      const bool audessus = 2 + graphe.height() <= synth.top() - e.zone.top();
      const bool spectreaudessus = 7 + spectres.height() <= synth.top() - e.zone.top();
      // The time graph steps right off the spectrum's wished place.
      const QRect spectresvoulu =
          cadreen(placement(e.zone, c.marges, tailles.spectres, origine + QPoint(3, 7), {}), c.marges, tailles.spectres);
      if (coteacote && audessus) {
        EXPECT_EQ(d.graphe, QPoint(std::max(origine.x() + 545, spectresvoulu.right() + 1), origine.y() + 2));
      }
      if (coteacote && spectreaudessus) {
        EXPECT_EQ(d.spectres, origine + QPoint(3, 7));
      }
      // The graph windows cover no part of the synthesizer window when the screen has room
      // above it.
      if (audessus) {
        EXPECT_FALSE(graphe.intersects(synth));
      }
      if (coteacote && spectres.height() <= synth.top() - e.zone.top()) {
        EXPECT_FALSE(spectres.intersects(synth));
      }
      // The spectrum leaves the synthesizer window's title bar uncovered.
      EXPECT_FALSE(spectres.intersects(QRect(synth.left(), synth.top(), synth.width(), c.marges.top())));
    }
  }
  }
}

TEST(Placement, ExactPlacesOnCommonScreens)
{
  struct cas {
    QRect zone;
    QMargins cadre;
    disposition attendu; // synth, parametres, graphe, spectres
  };
  const cas table[] = {
      // Openbox on 1366 x 900: the time graph steps right off the spectrum, the dialog beside.
      {{0, 0, 1366, 900}, {1, 20, 1, 1}, {{3, 300}, {790, 300}, {554, 2}, {3, 7}}},
      // 1366 x 768: the synthesizer window moves up to fit.
      {{0, 0, 1366, 768}, {1, 20, 1, 1}, {{3, 282}, {790, 282}, {554, 2}, {3, 7}}},
      // 1024 x 768: the dialog cannot clear the synthesizer window; it covers as little as it can.
      {{0, 0, 1024, 768}, {1, 20, 1, 1}, {{3, 282}, {564, 0}, {554, 2}, {3, 7}}},
  };
  for (const cas& c : table) {
    const disposition d = dispositiondepart(c.zone, c.cadre, taillesdepart);
    EXPECT_EQ(d.synth, c.attendu.synth);
    EXPECT_EQ(d.parametres, c.attendu.parametres);
    EXPECT_EQ(d.graphe, c.attendu.graphe);
    EXPECT_EQ(d.spectres, c.attendu.spectres);
  }
}

TEST(Placement, OneWindow)
{
  const QRect zone(0, 0, 800, 600);
  const QMargins cadre(1, 20, 1, 1);
  const QSize client(298, 179); // frame 300 x 200
  struct cas {
    const char* nom;
    QPoint voulu;
    std::vector<QRect> evite;
    QPoint attendu;
  };
  const cas table[] = {
      {"room at the wish", {100, 50}, {}, {100, 50}},
      {"title bar above the screen", {100, -18}, {}, {100, 0}},
      {"past the right and bottom edges", {700, 500}, {}, {500, 400}},
      {"clear of a window: the nearest side", {100, 50}, {QRect(350, 0, 100, 600)}, {50, 50}},
      {"the first window matters first",
       {100, 50},
       {QRect(0, 0, 800, 300), QRect(0, 300, 400, 300)},
       {400, 300}},
      {"no room anywhere: covers the least", {0, 0}, {QRect(0, 0, 800, 450)}, {0, 400}},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(placement(zone, cadre, client, c.voulu, c.evite), c.attendu);
  }
  // A window larger than the screen: its title bar at the top-left corner.
  EXPECT_EQ(placement(zone, cadre, QSize(900, 700), QPoint(50, 50), {}), QPoint(0, 0));
}
