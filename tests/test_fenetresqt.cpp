// The program's windows together, offscreen: "Disposer" gives shrunk windows their room back, a
// projected window shrunk draws at its size, the synthesizer window's zoomed displays leave their
// labels readable, and the menus' shortcuts act from every window but the dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/boitesqt.h"
#include "tests/support/programmeqt.h"
#include "ui/disposeqt.h"
#include "ui/fenetresyntheseqt.h"
#include "ui/instruments/widgetchiffres.h"
#include "windows/fenetrespectres.h"

using namespace harmonie;

namespace {

// Every window the program can show, shown: both spectra, Mesures, the filter response, the
// dialog.
void ouvretout(applicationqt& a)
{
  a.logique.synthese.lampespectreentree.clic();
  a.actualisetout();
  a.montremesures();
  a.montrebode();
  a.logique.synthese.ouvreparametres();
  a.actualisetout();
}

// The labels' glyph height in a graph's picture: the longest vertical run of the axes' grey in
// a column that is not an axis, below the lowest line drawn across most of the picture.
int hauteuretiquettes(const QImage& img)
{
  const auto encre = [](QRgb p) {
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 40 && qRed(p) <= 140;
  };
  const int W = img.width(), H = img.height();
  int basaxe = -1;
  for (int y = 0; y < H; ++y) {
    int n = 0;
    for (int x = 0; x < W; ++x) {
      n += qRed(img.pixel(x, y)) + qGreen(img.pixel(x, y)) + qBlue(img.pixel(x, y)) >= 120;
    }
    basaxe = n > W / 2 ? y : basaxe;
  }
  int plus = 0;
  for (int x = 0; x < W; ++x) {
    int colonne = 0, course = 0;
    int meilleure = 0;
    for (int y = basaxe + 1; y < H; ++y) {
      const bool i = encre(img.pixel(x, y));
      colonne += i;
      course = i ? course + 1 : 0;
      meilleure = std::max(meilleure, course);
    }
    plus = colonne < (H - basaxe) * 3 / 4 ? std::max(plus, meilleure) : plus;
  }
  return plus;
}

// The share of a picture's pixels that are not its background's black.
double dessine(const QImage& img)
{
  int n = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      n += (img.pixel(x, y) & 0xffffffu) != 0;
    }
  }
  return static_cast<double>(n) / std::max(1, img.width() * img.height());
}

} // namespace

TEST(FenetresQt, DisposerGivesShrunkWindowsTheirRoomBack)
{
  // Every window open on the offscreen screen: Disposer shrinks the graph windows to make room.
  // Once the others are closed, Disposer again gives them back the sizes they had.
  programmeqt g;
  applicationqt& a = g.a;
  const QSize temps = a.graphe->size();
  ouvretout(a);
  ASSERT_TRUE(QTest::qWaitFor([&] { return a.mesures->isVisible() && a.bode->isVisible() && a.spectres->isVisible(); }));
  const QSize spectres = voulue(*a.spectres), bode = voulue(*a.bode);
  a.disposetout();
  EXPECT_LT(a.graphe->width() * a.graphe->height(), temps.width() * temps.height()) << "the screen had room for all";
  a.logique.synthese.lampespectreentree.clic(); // the spectra close
  a.logique.mesures.cache();
  a.logique.bode.cache();
  a.logique.parametres.cache();
  a.actualisetout();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !a.mesures->isVisible() && !a.bode->isVisible(); }));
  a.disposetout();
  EXPECT_EQ(a.graphe->size(), temps);
  // Reopened, the others open at their own sizes again, where there is room.
  EXPECT_EQ(voulue(*a.spectres), spectres);
  EXPECT_EQ(voulue(*a.bode), bode);
}

TEST(FenetresQt, AProjectedWindowShrunkDrawsAtItsSize)
{
  // F11 then Disposer with every window open: the graph windows shrunk to make room draw their
  // texts at the size their windows allow (the desk's, here), and the filter response is drawn.
  installepolices();
  int bureau[3] = {};
  for (const bool projete : {false, true}) {
    programmeqt g;
    applicationqt& a = g.a;
    ouvretout(a);
    a.logique.synthese.lampefiltre(typefiltre::passebas).clic();
    a.actualisetout();
    a.projette(projete);
    a.disposetout();
    a.actualisetout();
    const imageqt* images[] = {&a.imagegraphe, &a.imagespectre, &a.imagebode};
    const fenetregraphe* logiques[] = {&a.logique.temps, &a.logique.spectres, &a.logique.bode};
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i == 0 ? "time graph" : i == 1 ? "spectrum" : "filter response");
      // Drawn at its window's size (the spectrum is not drawn again at 150 pixels or less).
      const dimensions t = i == 1 ? taillespectre(*logiques[i]) : tailleimage(*logiques[i]);
      if (i == 1 && (t.W <= 150 || t.H <= 150)) {
        continue;
      }
      ASSERT_TRUE(QTest::qWaitFor([&] { return images[i]->rendu().deviceIndependentSize().toSize() == QSize(t.W, t.H); }))
          << t.W << "x" << t.H;
      const QImage img = images[i]->rendu().convertToFormat(QImage::Format_RGB32);
      const int h = hauteuretiquettes(img);
      if (!projete) {
        bureau[i] = h;
      } else {
        EXPECT_LE(h, bureau[i] + 1);
      }
      EXPECT_GT(dessine(img), 0.01);
    }
  }
}

namespace {

// Where each zoomable display and each label of the synthesizer window stands (those shown).
struct places {
  std::vector<std::pair<const QWidget*, QRect>> afficheurs, etiquettes;
};

places placesde(const fenetresyntheseqt& s)
{
  places p;
  for (const QWidget* w : s.findChildren<QWidget*>()) {
    if (!w->isVisible()) {
      continue;
    }
    const bool afficheur = dynamic_cast<const widgetchiffres*>(w) != nullptr || w->objectName() == "textef0tape";
    if (afficheur) {
      p.afficheurs.emplace_back(w, w->geometry());
    } else if (dynamic_cast<const QLabel*>(w) != nullptr) {
      p.etiquettes.emplace_back(w, w->geometry());
    }
  }
  return p;
}

// Where a display stood (its raising reorders the window's children).
QRect placeavant(const places& p, const QWidget* w)
{
  for (const auto& [x, r] : p.afficheurs) {
    if (x == w) {
      return r;
    }
  }
  ADD_FAILURE() << w->objectName().toStdString() << " was not shown";
  return {};
}

} // namespace

TEST(FenetresQt, TheZoomedDisplaysLeaveTheirLabelsReadable)
{
  // In projection, with f0 set by the knob and typed, the bandwidth shown: no zoomed display
  // covers a label it did not cover at its place ("Hz", "m=", "f0=", "%"...), and the displays
  // grow.
  programmeqt g;
  applicationqt& a = g.a;
  a.logique.synthese.lampefiltre(typefiltre::passebande).clic();
  a.actualisetout();
  for (const bool tape : {false, true}) {
    SCOPED_TRACE(tape ? "f0 typed" : "f0 by the knob");
    if (tape) {
      a.projette(false);
      ASSERT_TRUE(repondsaisie(QStringLiteral("300"), [&] { a.logique.synthese.demandef0(); }));
      a.actualisetout();
    }
    const places avant = placesde(*a.synth);
    a.projette(true);
    const places apres = placesde(*a.synth);
    ASSERT_EQ(apres.afficheurs.size(), avant.afficheurs.size());
    for (const auto& [w, r] : apres.afficheurs) {
      SCOPED_TRACE(w->objectName().toStdString());
      const QRect place = placeavant(avant, w);
      EXPECT_GE(r.width(), place.width());
      EXPECT_GE(r.height(), place.height());
      for (const auto& [e, etiquette] : avant.etiquettes) {
        if (e->parentWidget() == w->parentWidget() && !place.intersects(etiquette)) {
          EXPECT_FALSE(r.intersects(etiquette)) << "covers " << e->objectName().toStdString();
        }
      }
    }
    // The displays beside "m=" and "Hz" grow too.
    for (const char* nom : {"affichageamortissement", "affichagebande", tape ? "textef0tape" : "affichagef0"}) {
      const QWidget* w = a.synth->findChild<QWidget*>(QString::fromLatin1(nom));
      ASSERT_NE(w, nullptr) << nom;
      EXPECT_GT(w->height(), placeavant(avant, w).height()) << nom;
    }
  }
}

TEST(FenetresQt, TheMenusShortcutsActFromEveryWindowButTheDialog)
{
  programmeqt g;
  applicationqt& a = g.a;
  ouvretout(a);
  std::vector<QAction*> actions;
  for (QAction* x : a.synth->findChildren<QAction*>()) {
    if (!x->shortcut().isEmpty()) {
      actions.push_back(x);
    }
  }
  // Fichier's four, Affichage's three, Outils' two, Fenêtres' one.
  ASSERT_GE(actions.size(), 10u);
  const auto refuse = [](QWidget* boite) { return QMetaObject::invokeMethod(boite, "reject"); };
  for (QWidget* w : {static_cast<QWidget*>(a.graphe.get()), static_cast<QWidget*>(a.spectres.get()),
                     static_cast<QWidget*>(a.bode.get()), static_cast<QWidget*>(a.mesures.get()),
                     static_cast<QWidget*>(a.parametres.get())}) {
    const bool dialogue = w == a.parametres.get();
    for (QAction* x : actions) {
      SCOPED_TRACE(w->windowTitle().toStdString() + ", " + x->shortcut().toString().toStdString());
      w->show();
      w->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(w));
      QSignalSpy spy(x, &QAction::triggered);
      const QKeyCombination touche = x->shortcut()[0];
      reponds(refuse, [&] { QTest::keyClick(w, touche.key(), touche.keyboardModifiers()); });
      EXPECT_EQ(spy.count(), dialogue ? 0 : 1);
    }
  }
}
