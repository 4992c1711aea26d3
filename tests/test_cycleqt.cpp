// One cycle per action in the desktop program: a step of a slider, through its widget, computes
// the output spectrum and the measurements once and draws each picture shown once, the windows
// that follow it included (Mesures, the spectra, the filter response, the listening).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTableWidget>
#include <QTest>
#include <array>

#include "physics/filtres.h"
#include "physics/mesures.h"
#include "tests/support/programmeqt.h"

TEST(CycleQt, ASliderStepComputesOnceAndDrawsEachPictureOnce)
{
  programmeqt g;
  applicationqt& a = g.a;
  a.logique.synthese.lampespectreentree.clic();
  a.logique.synthese.lampespectresortie.clic();
  a.actualisetout();
  a.montrebode();
  a.montremesures();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(a.spectres.get()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(a.bode.get()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(a.mesures.get()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !a.logique.enattente(); }));
  QCoreApplication::processEvents();
  std::array<int, 3> dessins{};
  std::array<imageqt*, 3> images{&a.imagegraphe, &a.imagespectre, &a.imagebode};
  for (std::size_t i = 0; i < 3; ++i) {
    images[i]->nouvelleimage = [&dessins, i, suite = images[i]->nouvelleimage] {
      ++dessins[i];
      suite();
    };
  }
  QWidget* amplitude3 = a.synth->findChild<QWidget*>(QStringLiteral("amplitude3"));
  ASSERT_NE(amplitude3, nullptr);
  const unsigned long spectres = spectressortiecalcules(), mesures = mesurescalculees();
  amplitude3->setFocus();
  QTest::keyClick(amplitude3, Qt::Key_Up);
  ASSERT_EQ(a.logique.etat.amp[3], 5);
  // Whatever the event loop still had to do for this step.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !a.logique.enattente(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(spectressortiecalcules() - spectres, 1u);
  EXPECT_EQ(mesurescalculees() - mesures, 1u);
  EXPECT_EQ(dessins, (std::array<int, 3>{1, 1, 1}));
  // Mesures shows the step: its first table is the state's.
  const QTableWidget* rangs = a.mesures->findChildren<QTableWidget*>().value(0);
  ASSERT_NE(rangs, nullptr);
  const tableau attendu = tablerangs(calculmesures(a.logique.etat), a.logique.nombres);
  ASSERT_EQ(static_cast<std::size_t>(rangs->rowCount()), attendu.lignes.size());
  for (int i = 0; i < rangs->rowCount(); ++i) {
    for (int j = 0; j < rangs->columnCount(); ++j) {
      EXPECT_EQ(rangs->item(i, j)->text().toStdString(),
                attendu.lignes[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    }
  }
}
