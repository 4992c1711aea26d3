// The "Réponse du filtre" window on the real program: opened from the tools menu, redrawn after
// every control, resized, copied.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScreen>
#include <QTest>

#include "commandline/lettres.h"
#include "drawings/bode.h"
#include "tests/support/boitesqt.h"
#include "tests/support/enregistreur.h"
#include "tests/support/programmeqt.h"
#include "ui/nombresqt.h"
#include "ui/servicesqt.h"

using namespace harmonie;

namespace {

QSize taille(const imageqt& i) { return i.rendu().deviceIndependentSize().toSize(); }

} // namespace

TEST(FenetreBode, OpensFromTheToolsMenuAndFollowsTheControls)
{
  programmeqt g;
  auto* action = g.a.synth->findChild<QAction*>(QStringLiteral("actionbode"));
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), QStringLiteral("&Réponse du filtre"));
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  EXPECT_FALSE(g.a.bode->isVisible());
  g.a.synth->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(g.a.synth.get()));
  QTest::keyClick(g.a.synth.get(), Qt::Key_R, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.a.bode->isVisible(); }));
  EXPECT_EQ(g.a.bode->windowTitle(), QStringLiteral("Réponse du filtre"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(g.a.bode.get()));
  EXPECT_TRUE(g.a.bode->screen()->availableGeometry().contains(g.a.bode->frameGeometry()));
  // Its picture at the window's size, the time graph's margins.
  const dimensions t = tailleimage(g.a.logique.bode);
  EXPECT_EQ(taille(g.a.imagebode), QSize(t.W, t.H));
  // A filter light: the picture is drawn anew, and is what the drawing gives for the new state.
  const QImage avant = g.a.imagebode.rendu();
  QWidget* passebas = g.a.synth->findChild<QWidget*>(QStringLiteral("lampepassebas"));
  ASSERT_NE(passebas, nullptr);
  QTest::mouseClick(passebas, Qt::LeftButton, {}, QPoint(8, passebas->height() / 2));
  ASSERT_EQ(lettrede(g.a.logique.etat.filtre), 'B');
  EXPECT_NE(g.a.imagebode.rendu(), avant);
  imageqt attendue;
  attendue.ratio(g.a.imagebode.ratio());
  // Drawn in the user's convention.
  dessinefenetre(dessinbode(conventionsysteme()), g.a.logique.etat, attendue, t.W, t.H);
  EXPECT_EQ(g.a.imagebode.rendu(), attendue.rendu());
  // Resized by the user: the picture follows.
  g.a.bode->resize(500, 300);
  EXPECT_TRUE(QTest::qWaitFor([&] { return taille(g.a.imagebode) == QSize(500 + 16 - 30, 300 + 36 - 110); }))
      << taille(g.a.imagebode).width() << "x" << taille(g.a.imagebode).height();
  // Closed by its close box: hidden, and no longer drawn.
  boitedefermeture(g.a.bode.get());
  EXPECT_FALSE(g.a.logique.bode.visible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !g.a.bode->isVisible(); }));
  const QImage ferme = g.a.imagebode.rendu();
  g.a.logique.synthese.lampefiltre(typefiltre::passebande).clic();
  g.a.actualisetout();
  EXPECT_EQ(g.a.imagebode.rendu(), ferme);
  action->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.a.bode->isVisible(); }));
  EXPECT_NE(g.a.imagebode.rendu(), ferme) << "drawn for the band-pass as it opens again";
}

TEST(FenetreBode, CopiesAsSvgPdfAndPng)
{
  programmeqt g;
  g.a.montrebode();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(g.a.bode.get()));
  QApplication::clipboard()->clear();
  QWidget* copier = g.a.bode->findChild<QWidget*>(QStringLiteral("copier"));
  ASSERT_NE(copier, nullptr);
  QTest::mouseClick(copier, Qt::LeftButton);
  const QMimeData* d = QApplication::clipboard()->mimeData();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->data(servicesqt::typesvg).contains("<title>R"));
  EXPECT_TRUE(d->data(servicesqt::typepdf).startsWith("%PDF"));
  QImage png;
  ASSERT_TRUE(png.loadFromData(d->data(servicesqt::typepng), "PNG"));
  EXPECT_EQ(png.size(), QSize(g.a.logique.etat.largcopie, g.a.logique.etat.hautcopie));
}
