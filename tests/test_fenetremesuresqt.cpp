// The "Mesures" window on the real program: opened from the synthesizer window's menu, following
// every control, copied to the clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QScrollBar>
#include <cmath>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include "tests/support/langueqt.h"
#include "tests/support/boitesqt.h"
#include "tests/support/programmeqt.h"
#include "ui/nombresqt.h"
#include "commandline/etatcommande.h"
#include "windows/tablesmesures.h"

using namespace harmonie;

namespace {

struct mesuresqt : programmeqt {
  QTableWidget* rangs() { return a.mesures->findChild<QTableWidget*>(QStringLiteral("rangs")); }
  QTableWidget* totaux() { return a.mesures->findChild<QTableWidget*>(QStringLiteral("totaux")); }
  QString cellule(QTableWidget* t, int i, int j) { return t->item(i, j)->text(); }
  void ouvre()
  {
    a.montremesures();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a.mesures.get()));
  }
};

} // namespace

TEST(FenetreMesures, OpensFromTheToolsMenuByMouseAndKeyboard)
{
  mesuresqt g;
  auto* barre = g.a.synth->findChild<QMenuBar*>(QStringLiteral("menus"));
  ASSERT_NE(barre, nullptr);
  ASSERT_EQ(barre->actions().size(), 4);
  EXPECT_EQ(barre->actions()[0]->text(), QStringLiteral("&Fichier"));
  EXPECT_EQ(barre->actions()[1]->text(), QStringLiteral("&Affichage"));
  EXPECT_EQ(barre->actions()[2]->text(), QStringLiteral("&Outils"));
  EXPECT_EQ(barre->actions()[3]->text(), QStringLiteral("Fe&nêtres"));
  auto* action = g.a.synth->findChild<QAction*>(QStringLiteral("actionmesures"));
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), QStringLiteral("&Mesures"));
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  EXPECT_FALSE(g.a.mesures->isVisible());
  // Ctrl+M on the synthesizer window.
  g.a.synth->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(g.a.synth.get()));
  QTest::keyClick(g.a.synth.get(), Qt::Key_M, Qt::ControlModifier);
  // (QTRY_* report to QtTest's own runner, which these GoogleTest suites do not run.)
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.a.mesures->isVisible(); }));
  EXPECT_EQ(g.a.mesures->windowTitle(), QStringLiteral("Mesures"));
  // Its frame inside the screen's available area.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(g.a.mesures.get()));
  const QRect zone = g.a.mesures->screen()->availableGeometry();
  EXPECT_TRUE(zone.contains(g.a.mesures->frameGeometry()));
  // Closed, then opened again from the menu: where the user left it.
  g.a.mesures->move(g.a.mesures->pos() + QPoint(7, 5));
  const QPoint laisse = g.a.mesures->pos();
  g.a.mesures->close();
  EXPECT_FALSE(g.a.mesures->isVisible());
  action->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.a.mesures->isVisible(); }));
  EXPECT_EQ(g.a.mesures->pos(), laisse);
}

TEST(FenetreMesures, FollowsEveryControl)
{
  mesuresqt g;
  g.ouvre();
  // At start: nothing in, the filter "Sans" passes all.
  EXPECT_EQ(g.cellule(g.rangs(), 3, 2), QString());
  EXPECT_EQ(g.cellule(g.rangs(), 3, 6), QStringLiteral("1"));
  EXPECT_EQ(g.cellule(g.totaux(), 3, 1), QString::fromUtf8(absent));
  // Rank 3's slider moved by the keyboard: three steps of 5 %.
  QWidget* v3 = g.a.synth->findChild<QWidget*>(QStringLiteral("amplitude3"));
  ASSERT_NE(v3, nullptr);
  v3->setFocus();
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(v3, Qt::Key_Up);
  }
  EXPECT_EQ(g.cellule(g.rangs(), 3, 2), QStringLiteral("15"));
  EXPECT_EQ(g.cellule(g.rangs(), 3, 1), QStringLiteral("300"));
  EXPECT_EQ(g.cellule(g.rangs(), 3, 3).toStdString(), significatif(0.15, conventionsysteme()));
  EXPECT_EQ(g.cellule(g.rangs(), 3, 13), QStringLiteral("100"));
  EXPECT_EQ(g.cellule(g.totaux(), 1, 1).toStdString(), significatif(0.15 / std::sqrt(2.0), conventionsysteme()));
  EXPECT_EQ(g.cellule(g.totaux(), 3, 1), QString::fromUtf8(absent)) << "no fundamental";
  // A preset button: the square wave's table, whole.
  QWidget* carre = g.a.synth->findChild<QWidget*>(QStringLiteral("formecarre"));
  ASSERT_NE(carre, nullptr);
  QTest::mouseClick(carre, Qt::LeftButton, {}, carre->rect().center());
  EXPECT_EQ(g.cellule(g.rangs(), 1, 2), QStringLiteral("100"));
  const mesures m = calculmesures(g.a.logique.etat);
  const tableau r = tablerangs(m, conventionsysteme());
  for (int i = 0; i <= 12; ++i) {
    for (int j = 0; j < g.rangs()->columnCount(); ++j) {
      EXPECT_EQ(g.cellule(g.rangs(), i, j).toStdString(), r.lignes[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    }
  }
  EXPECT_EQ(g.a.mesures->findChild<QLabel*>(QStringLiteral("legende"))->text().toStdString(), legendeunite(m, conventionsysteme()));
}

TEST(FenetreMesures, TheTransientIsCtrlTAndItsFiguresAPageOfMesures)
{
  mesuresqt g;
  g.ouvre();
  auto* action = g.a.synth->findChild<QAction*>(QStringLiteral("actiontransitoire"));
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isCheckable());
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  auto* pages = g.a.mesures->findChild<QTabWidget*>(QStringLiteral("pagesgrandeurs"));
  auto* transitoire = g.a.mesures->findChild<QTableWidget*>(QStringLiteral("transitoire"));
  ASSERT_TRUE(pages && transitoire);
  EXPECT_EQ(pages->tabText(1), QStringLiteral("&Régime transitoire"));
  // Without a filter: no figure.
  EXPECT_EQ(g.cellule(transitoire, 0, 1), QString::fromUtf8(absent));
  // A low-pass on: the envelope's time constant 1 / (m w0), for the start f0 (1 Hz) and m 0.705.
  g.a.logique.synthese.lampefiltre(typefiltre::passebas).clic();
  g.a.actualisetout();
  const mesures m = calculmesures(g.a.logique.etat);
  ASSERT_TRUE(m.transitoire.constante.has_value());
  EXPECT_EQ(g.cellule(transitoire, 0, 1).toStdString(), significatif(*m.transitoire.constante, conventionsysteme()));
  // Ctrl+T on the synthesizer window: the time graph switched on, another picture.
  QWidget* vue = g.a.graphe.get();
  const QImage avant = vue->grab().toImage();
  g.a.synth->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(g.a.synth.get()));
  QTest::keyClick(g.a.synth.get(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.a.logique.etat.voirtransitoire; }));
  EXPECT_TRUE(action->isChecked());
  ASSERT_TRUE(QTest::qWaitFor([&] { return vue->grab().toImage() != avant; }));
  action->trigger();
  EXPECT_FALSE(g.a.logique.etat.voirtransitoire);
  ASSERT_TRUE(QTest::qWaitFor([&] { return vue->grab().toImage() == avant; }));
}

TEST(FenetreMesures, TheSynthesizerWindowHasItsSizeBeforeItIsShown)
{
  // Placed before it is shown: its size must already hold the menu bar and the controls.
  applicationqt a;
  const QWidget* menus = a.synth->findChild<QWidget*>(QStringLiteral("menus"));
  ASSERT_NE(menus, nullptr);
  EXPECT_FALSE(a.synth->isVisible());
  EXPECT_EQ(a.synth->size(), QSize(785, 465 + menus->sizeHint().height()));
}

TEST(FenetreMesures, CopiesHtmlAndTextInTheUsersConvention)
{
  mesuresqt g;
  g.a.logique.synthese.chargeforme(formesignal::carre);
  g.a.actualisetout();
  g.ouvre();
  QApplication::clipboard()->clear();
  auto* copier = g.a.mesures->findChild<QPushButton*>(QStringLiteral("copier"));
  ASSERT_NE(copier, nullptr);
  EXPECT_EQ(copier->text(), QStringLiteral("&Copier"));
  QTest::mouseClick(copier, Qt::LeftButton);
  const QMimeData* d = QApplication::clipboard()->mimeData();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->hasHtml());
  ASSERT_TRUE(d->hasText());
  const mesures m = calculmesures(g.a.logique.etat);
  const conventionnombres n = conventionsysteme();
  EXPECT_EQ(d->html().toStdString(), enhtml(m, n));
  EXPECT_EQ(d->text().toStdString(), entsv(m, n));
  // Rank 1's RMS value, with the separator a spreadsheet of this system reads.
  const QString efficace = QStringLiteral("\t0") + QChar::fromLatin1(n.decimale) + QStringLiteral("7071\t");
  EXPECT_TRUE(d->text().contains(efficace)) << d->text().toStdString();
  EXPECT_TRUE(d->html().contains(QStringLiteral(">0") + QChar::fromLatin1(n.decimale) + QStringLiteral("7071<")));
}

// In French and in English.
class MesuresLangues : public ::testing::TestWithParam<langue> {};

TEST_P(MesuresLangues, TextsFitTheirColumns)
{
  // The widest figures: a tiny value of 100 %, a resonance, rank 12 at 999999 Hz.
  enlangue l(GetParam());
  mesuresqt g;
  optionsetat o;
  o.preset = "R";
  o.val100 = "8.88E-308";
  o.frequence = "999999";
  o.filtre = "B";
  o.f0 = "999999";
  o.m = "0.0001";
  o.harmoniques = {"1=100@-90", "12=100@90"};
  ASSERT_FALSE(verifieoptions(g.a.logique, o));
  appliqueoptions(g.a.logique, o);
  g.a.actualisetout();
  g.ouvre();
  for (QTableWidget* t : {g.rangs(), g.totaux()}) {
    const QFontMetrics m(t->font());
    const QFontMetrics mt(t->horizontalHeader()->font());
    for (int j = 0; j < t->columnCount(); ++j) {
      for (const QString& ligne : t->horizontalHeaderItem(j)->text().split(QLatin1Char('\n'))) {
        EXPECT_LE(mt.horizontalAdvance(ligne) + 8, t->columnWidth(j)) << ligne.toStdString();
        EXPECT_FALSE(GetParam() == langue::anglais && marquefrancaise(ligne)) << ligne.toStdString();
      }
      for (int i = 0; i < t->rowCount(); ++i) {
        EXPECT_LE(m.horizontalAdvance(t->item(i, j)->text()) + 8, t->columnWidth(j))
            << t->item(i, j)->text().toStdString();
      }
    }
  }
  // The rank table whole in the window's first size, without scroll bars, on a screen that
  // holds it.
  if (g.a.mesures->screen()->availableGeometry().width() >= 1400) {
    EXPECT_FALSE(g.rangs()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(g.rangs()->verticalScrollBar()->isVisible());
  }
  if (GetParam() == langue::anglais) {
    EXPECT_FALSE(marquefrancaise(g.a.mesures->windowTitle())) << g.a.mesures->windowTitle().toStdString();
    // The numbers the window shows are written with a point in English.
    EXPECT_EQ(g.a.logique.nombres, conventionnombres::portable());
  }
}

INSTANTIATE_TEST_SUITE_P(Langues, MesuresLangues, ::testing::Values(langue::francais, langue::anglais),
                         [](const ::testing::TestParamInfo<langue>& i) { return std::string(nomlangue(i.param)); });

TEST(FenetreMesures, TheLocaleDecidesHowNumbersAreWritten)
{
  // A decimal comma goes with ";" between a CSV's fields; a point with commas.
  const conventionnombres francaise = conventionnombres::francaise(), portable = conventionnombres::portable();
  EXPECT_EQ(conventionde(QLocale(QLocale::French, QLocale::France)), francaise);
  EXPECT_EQ(conventionde(QLocale(QLocale::French, QLocale::Canada)), francaise);
  EXPECT_EQ(conventionde(QLocale(QLocale::German, QLocale::Germany)), francaise);
  EXPECT_EQ(conventionde(QLocale::c()), portable);
  EXPECT_EQ(conventionde(QLocale(QLocale::English, QLocale::UnitedStates)), portable);
  // This process's environment: a French one (the second pass of scripts/test.sh) gives the
  // French convention, the C locale the portable one; and the program takes it.
  QByteArray langue;
  for (const char* v : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    if (langue.isEmpty()) {
      langue = qgetenv(v);
    }
  }
  if (langue.startsWith("fr")) {
    EXPECT_EQ(conventionsysteme(), francaise) << langue.toStdString();
  } else if (langue.isEmpty() || langue == "C" || langue == "POSIX" || langue.startsWith("C.") || langue.startsWith("en")) {
    EXPECT_EQ(conventionsysteme(), portable) << langue.toStdString();
  }
  mesuresqt g;
  EXPECT_EQ(g.a.logique.nombres, conventionsysteme());
}

TEST(FenetreMesures, SavesTheCsvOfTheUsersSpreadsheet)
{
  mesuresqt g;
  g.a.logique.synthese.chargeforme(formesignal::carre);
  g.a.actualisetout();
  g.ouvre();
  auto* enregistrer = g.a.mesures->findChild<QPushButton*>(QStringLiteral("enregistrer"));
  ASSERT_NE(enregistrer, nullptr);
  EXPECT_EQ(enregistrer->text(), QStringLiteral("&Enregistrer…"));
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  QString titre;
  // The "save as" box given a file name: the CSV written there, in the user's convention.
  auto choisit = [&](const QString& fichier) {
    return [&titre, fichier](QWidget* boite) {
      auto* f = qobject_cast<QFileDialog*>(boite);
      if (f == nullptr) {
        return false;
      }
      titre = f->windowTitle();
      EXPECT_EQ(f->acceptMode(), QFileDialog::AcceptSave) << "a box that saves, not one that opens";
      // The whole path typed in its name field, as a user may type it.
      auto* nom = f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      EXPECT_NE(nom, nullptr);
      if (nom == nullptr) {
        return false;
      }
      nom->setText(fichier);
      static_cast<QDialog*>(f)->accept(); // (QFileDialog keeps its accept protected)
      return true;
    };
  };
  EXPECT_EQ(reponds(choisit(d.filePath(QStringLiteral("carre.csv"))), [&] { QTest::mouseClick(enregistrer, Qt::LeftButton); }), 1);
  EXPECT_EQ(titre, QStringLiteral("Enregistrer les mesures"));
  QFile f(d.filePath(QStringLiteral("carre.csv")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const std::string csv = f.readAll().toStdString();
  EXPECT_EQ(csv, encsv(calculmesures(g.a.logique.etat), conventionsysteme()));
  EXPECT_EQ(csv.rfind(conventionsysteme() == conventionnombres::francaise() ? "rang;frequence_hz;" : "rang,frequence_hz,", 0), 0u);
  // A folder where no file can be made (even by root): nothing written, and a box says so in
  // French. (A folder that does not exist would not do: the file dialog may then keep only the
  // name, in the folder it shows.)
  QString message;
  const QString ailleurs = QStringLiteral("/proc/mesures.csv");
  auto repond = [&](QWidget* boite) {
    if (auto* b = qobject_cast<QMessageBox*>(boite)) {
      message = b->text();
      b->accept();
      return true;
    }
    return choisit(ailleurs)(boite);
  };
  EXPECT_EQ(reponds(repond, [&] { QTest::mouseClick(enregistrer, Qt::LeftButton); }), 2);
  EXPECT_TRUE(message.startsWith(QStringLiteral("Impossible d'enregistrer « ") + ailleurs + QStringLiteral(" » : ")))
      << message.toStdString();
  EXPECT_FALSE(QFile::exists(ailleurs));
}
