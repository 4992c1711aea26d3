// The dialog's numeric fields edited as a user would, "Parametres" bringing the dialog back, and
// Qt's standard boxes in French.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "tests/support/langueqt.h"
#include "tests/support/programmeqt.h"
#include "ui/applicationqt.h"
#include "ui/champnumqt.h"
#include "ui/traductions.h"

using namespace harmonie;

namespace {

// The program with its dialog opened by "Parametres", as at start: frequency field "100".
struct dialogue : programmeqt {
  // Borrowed from the program, which owns the dialog; valid as long as this object.
  dialogueparametresqt* d = a.parametres.get();
  champnumqt* frequence = nullptr;

  dialogue()
  {
    // The click opens the dialog as a user would. The wait comes before any key is sent, so that
    // the tests begin with the dialog as the active window.
    QTest::mouseClick(parametres(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    frequence = d->findChild<champnumqt*>(QStringLiteral("champfrequence"));
    EXPECT_NE(frequence, nullptr);
  }
  QPushButton* parametres() { return a.synth->findChild<QPushButton*>(QStringLiteral("parametres")); }
  // Looked up in the dialog, whereas the button of parametres() is in the synth window.
  QPushButton* ok() { return d->findChild<QPushButton*>(QStringLiteral("ok")); }
};

// Runs f, answering every modal box that comes up meanwhile as a user would (closing it), and
// gives what each showed: its title, its message for a message box, the texts of its labels and
// buttons without their shortcut marks.
struct boitevue {
  // message stays empty for boxes that are not a QMessageBox, such as the colour or font box.
  QString titre, message;
  QStringList textes;
};
// A modal box keeps f from returning while it runs its own event loop. The timer still fires in
// that loop, notes the box and closes it, which lets f go on. Boxes opened one after another are
// noted in order, and the result is empty if none came up.
std::vector<boitevue> repond(const std::function<void()>& f)
{
  std::vector<boitevue> vues;
  QTimer veille;
  QObject::connect(&veille, &QTimer::timeout, [&] {
    QWidget* boite = QApplication::activeModalWidget();
    // Passes over a box not yet shown or already closed, which would otherwise be noted wrongly or
    // twice.
    if (boite == nullptr || !boite->isVisible()) {
      return;
    }
    boitevue v{boite->windowTitle(), {}, {}};
    if (auto* m = qobject_cast<QMessageBox*>(boite)) {
      v.message = m->text();
    }
    for (const QAbstractButton* b : boite->findChildren<QAbstractButton*>()) {
      // text() gives a copy, so removing the marks leaves the button itself as it was.
      v.textes << b->text().remove(QLatin1Char('&'));
    }
    for (const QLabel* l : boite->findChildren<QLabel*>()) {
      v.textes << l->text().remove(QLatin1Char('&'));
    }
    vues.push_back(v);
    // Closing chooses nothing, so the functions that ask for a value come back without one.
    boite->close();
  });
  veille.start(10);
  f();
  veille.stop();
  return vues;
}

void touche(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }

// A text dragged from elsewhere and dropped on the widget at a point.
void depose(QWidget* w, const QString& texte, QPoint ou)
{
  QMimeData donnees;
  donnees.setText(texte);
  QDragEnterEvent entre(ou, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  // A widget must accept the drag on entry before a drop makes sense, so the two events go in that
  // order. sendEvent delivers them at once, while donnees still exists on the stack.
  QApplication::sendEvent(w, &entre);
  EXPECT_TRUE(entre.isAccepted());
  QDropEvent depot(QPointF(ou), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &depot);
  EXPECT_TRUE(depot.isAccepted());
}

// Found by object name and not by text, so it works in whatever language the menu is. Gives
// nullptr if the menu has no such entry.
QAction* actioncoller(QMenu* menu)
{
  for (QAction* a : menu->actions()) {
    if (a->objectName() == QLatin1String("edit-paste")) {
      return a;
    }
  }
  return nullptr;
}

} // namespace

TEST(ChampsQt, EditingActionsShowWhatOkApplies)
{
  struct cas {
    const char* nom;
    // Runs on a new dialog whose frequency field shows "100"; the traces below start from there.
    std::function<void(champnumqt*)> action;
    const char* texte; // shown, and read by the model
    // An empty field, zero and negative numbers are refused in this table; leading zeros are
    // accepted, "007" applying 7.
    std::optional<int> applique; // the frequency OK applies; none: OK refuses it
  };
  const cas table[] = {
      {"select all, Delete",
       [](champnumqt* f) {
         touche(f, Qt::Key_A, Qt::ControlModifier);
         touche(f, Qt::Key_Delete);
       },
       "", std::nullopt},
      {"select all, Delete, 50",
       [](champnumqt* f) {
         touche(f, Qt::Key_A, Qt::ControlModifier);
         touche(f, Qt::Key_Delete);
         QTest::keyClicks(f, "50");
       },
       "50", 50},
      {"digit in the middle",
       [](champnumqt* f) {
         touche(f, Qt::Key_Home);
         touche(f, Qt::Key_Right);
         QTest::keyClick(f, '5');
       },
       "1500", 1500},
      {"Backspace in the middle",
       [](champnumqt* f) {
         // Removes the 1 before the cursor and leaves "00", which reads as 0 and is refused.
         touche(f, Qt::Key_Home);
         touche(f, Qt::Key_Right);
         touche(f, Qt::Key_Backspace);
       },
       "00", std::nullopt},
      {"Delete at the start",
       [](champnumqt* f) {
         touche(f, Qt::Key_Home);
         touche(f, Qt::Key_Delete);
         touche(f, Qt::Key_End);
         QTest::keyClick(f, '7');
       },
       "007", 7},
      {"select and type",
       [](champnumqt* f) {
         // Selects the two zeros from the right, so the 7 replaces them and the 1 stays.
         touche(f, Qt::Key_End);
         touche(f, Qt::Key_Left, Qt::ShiftModifier);
         touche(f, Qt::Key_Left, Qt::ShiftModifier);
         QTest::keyClick(f, '7');
       },
       "17", 17},
      {"select and Backspace",
       [](champnumqt* f) {
         touche(f, Qt::Key_Home);
         touche(f, Qt::Key_Right, Qt::ShiftModifier);
         touche(f, Qt::Key_Backspace);
         QTest::keyClick(f, '3');
       },
       "300", 300},
      {"cut, then paste at the end",
       [](champnumqt* f) {
         // The 1 goes to the clipboard and leaves "00"; pasted at the end it makes "001", which
         // applies 1.
         touche(f, Qt::Key_Home);
         touche(f, Qt::Key_Right, Qt::ShiftModifier);
         touche(f, Qt::Key_X, Qt::ControlModifier);
         touche(f, Qt::Key_End);
         touche(f, Qt::Key_V, Qt::ControlModifier);
       },
       "001", 1},
      {"paste over a selection keeps what could be typed",
       [](champnumqt* f) {
         // The letter is dropped and the minus, though in the middle, goes to the front: "12a-3"
         // becomes "-123".
         QApplication::clipboard()->setText(QStringLiteral("12a-3"));
         touche(f, Qt::Key_A, Qt::ControlModifier);
         touche(f, Qt::Key_V, Qt::ControlModifier);
       },
       "-123", std::nullopt},
      {"paste at the cursor, two minus signs",
       [](champnumqt* f) {
         // Two minus signs cancel out, as when typed, and the letter and the space are dropped.
         // That leaves "45", put in after the 1: "14500".
         QApplication::clipboard()->setText(QStringLiteral("4-x-5 "));
         touche(f, Qt::Key_Home);
         touche(f, Qt::Key_Right);
         touche(f, Qt::Key_Insert, Qt::ShiftModifier);
       },
       "14500", 14500},
      {"paste from the context menu",
       [](champnumqt* f) {
         // The comma is dropped and not taken as a decimal point, so "2,0" gives 20.
         QApplication::clipboard()->setText(QStringLiteral("2,0"));
         touche(f, Qt::Key_A, Qt::ControlModifier);
         // The caller owns the menu. It is never shown: triggering its action is enough to run the
         // paste.
         std::unique_ptr<QMenu> menu(f->menucontextuel());
         QAction* coller = actioncoller(menu.get());
         ASSERT_NE(coller, nullptr);
         ASSERT_TRUE(coller->isEnabled());
         coller->trigger();
       },
       "20", 20},
      {"drop at the end",
       [](champnumqt* f) { depose(f, QStringLiteral("9 x 9"), {f->width() - 3, f->height() / 2}); },
       "10099", 10099},
      {"drop at the start",
       [](champnumqt* f) { depose(f, QStringLiteral("5"), {1, f->height() / 2}); },
       "5100", 5100},
      {"undo",
       [](champnumqt* f) {
         // Typing over the selection counts as one step, so a single undo brings back "100".
         touche(f, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(f, "7");
         touche(f, Qt::Key_Z, Qt::ControlModifier);
       },
       "100", 100},
      {"undo, redo",
       [](champnumqt* f) {
         touche(f, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(f, "7");
         touche(f, Qt::Key_Z, Qt::ControlModifier);
         touche(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
       },
       "7", 7},
      {"minus in the middle, twice, keeps the cursor",
       [](champnumqt* f) {
         // A minus changes the sign wherever the cursor is: "100", "-100", then "100" again. The 5
         // still lands after the 1, which proves that the cursor kept its place among the digits.
         touche(f, Qt::Key_Home);
         touche(f, Qt::Key_Right);
         QTest::keyClick(f, '-');
         EXPECT_EQ(f->text(), "-100");
         QTest::keyClick(f, '-');
         QTest::keyClick(f, '5');
       },
       "1500", 1500},
      {"minus, then undo",
       [](champnumqt* f) {
         // The sign change is a single undo step, even though the minus goes in at the front and
         // not at the cursor.
         touche(f, Qt::Key_End);
         QTest::keyClick(f, '-');
         touche(f, Qt::Key_Z, Qt::ControlModifier);
       },
       "100", 100},
      {"a digit typed before a leading minus goes after it",
       [](champnumqt* f) {
         // Home puts the cursor before the minus, where a digit would give "3-100"; it goes in
         // after the sign instead.
         QTest::keyClick(f, '-');
         touche(f, Qt::Key_Home);
         QTest::keyClick(f, '3');
       },
       "-3100", std::nullopt},
      {"a digit over a selection from the end back to the minus replaces it all",
       [](champnumqt* f) {
         // Here the minus is part of the selection, so it is replaced along with the digits.
         QTest::keyClick(f, '-');
         touche(f, Qt::Key_End);
         touche(f, Qt::Key_Home, Qt::ShiftModifier);
         QTest::keyClick(f, '7');
       },
       "7", 7},
      {"minus over a selection keeps it selected",
       [](champnumqt* f) {
         // After the minus the digits are still selected, so the 8 replaces them and the sign
         // stays.
         touche(f, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(f, '-');
         QTest::keyClick(f, '8');
       },
       "-8", std::nullopt},
      {"other characters are refused",
       [](champnumqt* f) { QTest::keyClicks(f, "a.,+ e"); },
       "100", 100},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    // A new program for every row, so no text, undo history or applied frequency carries over from
    // the row before.
    dialogue g;
    champnumqt* f = g.frequence;
    ASSERT_EQ(f->text(), "100");
    c.action(f);
    EXPECT_EQ(f->text(), c.texte);
    EXPECT_EQ(g.a.logique.parametres.champfrequence.texte(), c.texte); // what it shows is what it reads
    // OK is clicked inside repond because a refusal opens a modal error box, which would otherwise
    // keep the click from returning.
    const std::vector<boitevue> boites = repond([&] { QTest::mouseClick(g.ok(), Qt::LeftButton); });
    if (c.applique) {
      EXPECT_TRUE(boites.empty());
      EXPECT_EQ(g.a.logique.etat.frequence, *c.applique);
      EXPECT_FALSE(g.d->isVisible());
    } else {
      // A refusal shows exactly one box, leaves the frequency in use at 100 and keeps the dialog
      // open for another try.
      ASSERT_EQ(boites.size(), 1u);
      EXPECT_EQ(boites[0].message, "Entrer à nouveau la fréquence");
      EXPECT_EQ(g.a.logique.etat.frequence, 100);
      EXPECT_TRUE(g.d->isVisible());
    }
  }
}

TEST(ChampsQt, TheModelFollowsChangesByCodeToo)
{
  dialogue g;
  champnumqt* f = g.frequence;
  f->setText(QStringLiteral("250"));
  EXPECT_EQ(g.a.logique.parametres.champfrequence.texte(), "250");
  // Emptied by code, the field reads 0, while the increment emptied further down reads 1: each has
  // its own minimum.
  f->clear();
  EXPECT_EQ(g.a.logique.parametres.champfrequence.nombre(), 0); // empty reads minimum
  auto* increment = g.d->findChild<champnumqt*>(QStringLiteral("champincrement"));
  ASSERT_NE(increment, nullptr);
  // This empties the field by the editing calls, where clear() above replaced the text.
  increment->selectAll();
  increment->del();
  EXPECT_EQ(g.a.logique.parametres.champincrement.nombre(), 1);
  // Text from anywhere that the field could not hold is refused whole.
  f->setText(QStringLiteral("42"));
  f->insert(QStringLiteral("x"));
  EXPECT_EQ(f->text(), "42");
  EXPECT_EQ(g.a.logique.parametres.champfrequence.texte(), "42");
}

TEST(ChampsQt, ContextMenuHasTheEntriesOfAnyLineEdit)
{
  // Our menu is compared entry by entry with that of a plain QLineEdit in the same state: same
  // text, same selection, same clipboard.
  dialogue g;
  QLineEdit ordinaire;
  // With text on the clipboard, pasting is possible in both fields.
  QApplication::clipboard()->setText(QStringLiteral("5"));
  for (const bool selection : {false, true}) {
    for (QLineEdit* e : {static_cast<QLineEdit*>(g.frequence), &ordinaire}) {
      // setText also drops the selection and the undo history, so both fields begin each round
      // alike.
      e->setText(QStringLiteral("100"));
      if (selection) {
        e->setSelection(1, 2);
      }
    }
    std::unique_ptr<QMenu> notre(g.frequence->menucontextuel());
    std::unique_ptr<QMenu> standard(ordinaire.createStandardContextMenu());
    // Stops here if the sizes differ, since the loop uses one index for both lists.
    ASSERT_EQ(notre->actions().size(), standard->actions().size());
    for (qsizetype i = 0; i < notre->actions().size(); ++i) {
      EXPECT_EQ(notre->actions()[i]->text(), standard->actions()[i]->text());
      EXPECT_EQ(notre->actions()[i]->isEnabled(), standard->actions()[i]->isEnabled())
          << standard->actions()[i]->text().toStdString() << " " << selection;
    }
  }
  // The temporary menu lives until the end of the whole expression, so the action is still there
  // when its text is read.
  EXPECT_EQ(actioncoller(std::unique_ptr<QMenu>(g.frequence->menucontextuel()).get())->text(),
            "Co&ller\tCtrl+V");
}

TEST(ChampsQt, MiddleClickPastesTheSelectionAsTyped)
{
  if (!QApplication::clipboard()->supportsSelection()) {
    GTEST_SKIP() << "no selection clipboard on this platform (X11 has one)";
  }
  dialogue g;
  QApplication::clipboard()->setText(QStringLiteral("7-a"), QClipboard::Selection);
  // Near the right edge, beyond the text, so the paste goes to the end: the 7 follows "100" and
  // the minus moves to the front, giving "-1007".
  const QPoint fin(g.frequence->width() - 3, g.frequence->height() / 2);
  QTest::mouseClick(g.frequence, Qt::MiddleButton, {}, fin);
  EXPECT_EQ(g.frequence->text(), "-1007");
  EXPECT_EQ(g.a.logique.parametres.champfrequence.texte(), "-1007");
}

TEST(ChampsQt, ParametresBringsTheOpenDialogToTheFront)
{
  dialogue g;
  // The dialog is already open. Each of the other windows is put in front of it in turn, and the
  // button must bring the same dialog back instead of leaving it behind.
  for (QWidget* devant : {static_cast<QWidget*>(g.a.synth.get()), static_cast<QWidget*>(g.a.graphe.get())}) {
    devant->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(devant));
    QTest::mouseClick(g.parametres(), Qt::LeftButton);
    // (QTRY_* report to QtTest's own runner, which these GoogleTest suites do not run.)
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == g.d; }))
        << devant->windowTitle().toStdString();
    EXPECT_TRUE(g.d->isVisible());
  }
}

TEST(Traductions, QtTextsAreFrench)
{
  // Loaded before the lookups, because translate gives back the English source when it finds no
  // translation.
  ASSERT_TRUE(chargetraductions());
  EXPECT_TRUE(chargetraductions()); // a second call changes nothing
  EXPECT_EQ(QCoreApplication::translate("QColorDialog", "Select Color"), "Sélectionner une couleur");
  // QPlatformTheme is the context in which Qt looks up the texts of its standard buttons.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
}

TEST(Traductions, StandardBoxesOfTheProgramAreFrench)
{
  servicesqt s;
  struct cas {
    const char* nom;
    std::function<void()> ouvre;
    QString titre;
    const char* bouton;
  };
  // Each row opens one box through the program's services. The rows that ask for a value also
  // check that closing the box gives none.
  const cas table[] = {
      {"input box", [&] { EXPECT_FALSE(s.demandetexte("Entrer la largeur", "Largeur en cm < 30", "15")); },
       QStringLiteral("Entrer la largeur"), "Annuler"},
      {"colour", [&] { EXPECT_FALSE(s.choisitcouleur(0x0000FF)); }, QStringLiteral("Choisir une couleur"), "Annuler"},
      {"font", [&] { EXPECT_FALSE(s.choisitpolice({"Arial", 8})); },
       QCoreApplication::translate("QFontDialog", "Select Font"), "Annuler"},
      {"error", [&] { s.afficheerreur("Entrer à nouveau la fréquence"); }, QStringLiteral("Erreur"), "OK"},
      {"message", [&] { s.affichemessage("texte"); }, QApplication::applicationName(), "OK"},
  };
  // Qt's English texts of these boxes, none of which may show.
  const QStringList anglais{"Cancel", "Select Color", "Select Font", "Basic colors", "Custom colors",
                            "Add to Custom Colors", "Pick Screen Color", "Font", "Font style",
                            "Size", "Effects", "Sample", "Writing System", "Strikeout",
                            "Underline", "Hue:", "Sat:", "Val:", "Red:", "Green:", "Blue:",
                            "Alpha channel:", "HTML:", "Close", "Yes", "No"};
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    const std::vector<boitevue> boites = repond(c.ouvre);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].titre, c.titre);
    // The font row takes its expected title from translate, which would give "Select Font" itself
    // without a translation, and the title check would still pass. These two lines rule that out.
    EXPECT_NE(boites[0].titre, "Select Color");
    EXPECT_NE(boites[0].titre, "Select Font");
    EXPECT_TRUE(boites[0].textes.contains(QString::fromUtf8(c.bouton))) << boites[0].textes.join('|').toStdString();
    for (const QString& t : boites[0].textes) {
      EXPECT_FALSE(anglais.contains(t)) << t.toStdString();
    }
  }
}

// In English too, the colour box is titled by the program, with its spelling.
TEST(Traductions, TheColourBoxIsTitledInTheProgramsLanguage)
{
  // Set before the box opens, since the title is chosen then. It must differ from Qt's own "Select
  // Color".
  enlangue en(langue::anglais);
  servicesqt s;
  const std::vector<boitevue> boites = repond([&] { EXPECT_FALSE(s.choisitcouleur(0x0000FF)); });
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, QStringLiteral("Choose a colour"));
}
