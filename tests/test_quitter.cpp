// Ending the program: "Quitter" and the synthesizer window's close box end the application's
// event loop with status 0 whatever the other windows and boxes are doing (after the question,
// when the lesson changed); the graph windows refuse only the user's close request.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "tests/support/boitesqt.h"
#include "tests/support/programmeqt.h"
#include "ui/applicationqt.h"

using namespace harmonie;

namespace {

// Follows whether a window is blocked by a modal box (Qt then drops its close requests and
// its input).
class suiviblocage : public QObject {
public:
  explicit suiviblocage(QWidget* w) { w->installEventFilter(this); }
  bool bloque = false;
  int blocages = 0;

protected:
  bool eventFilter(QObject*, QEvent* e) override
  {
    if (e->type() == QEvent::WindowBlocked) {
      bloque = true;
      ++blocages;
    } else if (e->type() == QEvent::WindowUnblocked) {
      bloque = false;
    }
    return false;
  }
};

struct lance : programmeqt {
  template <class W = QWidget>
  W* trouve(QWidget* fenetre, const std::function<bool(W*)>& critere)
  {
    for (W* w : fenetre->findChildren<W*>()) {
      if (critere(w)) {
        return w;
      }
    }
    ADD_FAILURE() << "control not found";
    return nullptr;
  }
  QPushButton* bouton(QWidget* fenetre, const QString& legende)
  {
    return trouve<QPushButton>(fenetre, [&](QPushButton* b) { return b->text() == legende; });
  }
  QLabel* etiquette(const QString& bulle)
  {
    return trouve<QLabel>(a.parametres.get(), [&](QLabel* l) { return l->toolTip() == bulle; });
  }
  void ouvredialogue()
  {
    QTest::mouseClick(bouton(a.synth.get(), "Parametres"), Qt::LeftButton);
    ASSERT_TRUE(a.parametres->isVisible());
    a.parametres->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a.parametres.get()));
  }
};

// Runs the application's event loop, starting with `debut`, until the program ends it. Returns
// the loop's status, or -1 when the loop was still running after 5 s.
int tourne(const std::function<void()>& debut)
{
  QTimer garde;
  garde.setSingleShot(true);
  QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  garde.start(5000);
  QTimer::singleShot(0, debut);
  return QApplication::exec();
}

// Each way of ending the program, and each state it is ended from.
struct fin {
  const char* nom;
  std::function<void(lance&)> agit;
};

const fin fins[] = {
    {"Quitter",
     [](lance& p) { QTest::mouseClick(p.bouton(p.a.synth.get(), "Quitter"), Qt::LeftButton); }},
    {"close box", [](lance& p) { boitedefermeture(p.a.synth.get()); }},
};

struct etat {
  const char* nom;
  std::function<void(lance&)> prepare; // before the event loop runs
  std::function<void(lance&)> ouvreboite; // opens a modal box from the dialog, or nothing
  const char* titreboite;
  bool change = false; // the lesson changed: ending asks first ("Ne pas enregistrer" answers)
};

const etat etats[] = {
    {"start", [](lance&) {}, nullptr, nullptr},
    {"dialog open", [](lance& p) { p.ouvredialogue(); }, nullptr, nullptr},
    {"time graph minimized",
     [](lance& p) {
       boitedefermeture(p.a.graphe.get());
       ASSERT_TRUE(QTest::qWaitFor([&] { return p.a.graphe->isMinimized(); }));
     },
     nullptr, nullptr},
    {"spectrum shown",
     [](lance& p) {
       QTest::mouseClick(p.a.synth->findChild<QWidget*>("lampespectreentree"), Qt::LeftButton);
       ASSERT_TRUE(p.a.spectres->isVisible());
     },
     nullptr, nullptr, true},
    {"spectrum shown then closed by the user",
     [](lance& p) {
       QTest::mouseClick(p.a.synth->findChild<QWidget*>("lampespectresortie"), Qt::LeftButton);
       ASSERT_TRUE(QTest::qWaitForWindowExposed(p.a.spectres.get()));
       boitedefermeture(p.a.spectres.get());
       ASSERT_FALSE(p.a.spectres->isVisible());
     },
     nullptr, nullptr, true},
    {"input box of the dialog", [](lance& p) { p.ouvredialogue(); },
     [](lance& p) { QTest::mouseClick(p.etiquette("Cliquer pour changer"), Qt::LeftButton); },
     "Entrer la largeur"},
    {"colour box of the dialog", [](lance& p) { p.ouvredialogue(); },
     [](lance& p) {
       QTest::mouseClick(p.etiquette("Cliquer pour choisir la couleur"), Qt::LeftButton);
     },
     nullptr},
    {"font box of the dialog", [](lance& p) { p.ouvredialogue(); },
     [](lance& p) {
       QTest::mouseClick(p.bouton(p.a.parametres.get(), "Type graduations"), Qt::LeftButton);
     },
     nullptr},
    {"error box of the dialog",
     [](lance& p) {
       p.ouvredialogue();
       auto* amplitude = p.a.parametres->findChild<QLineEdit*>("champvaleur100");
       amplitude->selectAll();
       QTest::keyClicks(amplitude, "0");
     },
     [](lance& p) {
       QTest::mouseClick(p.a.parametres->findChild<QPushButton*>("ok"), Qt::LeftButton);
     },
     "Erreur"},
};

} // namespace

TEST(Quitter, EndsTheProgramFromEveryState)
{
  for (const etat& e : etats) {
    for (const fin& f : fins) {
      SCOPED_TRACE(std::string(e.nom) + " / " + f.nom);
      lance p;
      e.prepare(p);
      if (testing::Test::HasFatalFailure()) {
        return;
      }
      suiviblocage synth(p.a.synth.get());
      suiviblocage dialogue(p.a.parametres.get());
      bool boitevue = false;
      QString titre;
      QTimer guet; // waits for the box, then ends the program while it is open
      guet.setInterval(10);
      QObject::connect(&guet, &QTimer::timeout, [&] {
        QWidget* boite = QApplication::activeModalWidget();
        if (boite == nullptr || !boite->isVisible()) {
          return;
        }
        guet.stop();
        boitevue = true;
        titre = boite->windowTitle();
        // The box holds the dialog only: the synthesizer window stays usable.
        EXPECT_TRUE(dialogue.bloque);
        EXPECT_FALSE(synth.bloque);
        f.agit(p);
      });
      int questions = 0; // the question on unsaved changes, given up
      QTimer repondeur;
      repondeur.setInterval(10);
      QObject::connect(&repondeur, &QTimer::timeout, [&] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (question != nullptr && question->isVisible() && question->windowTitle() == "Réglages modifiés") {
          ++questions;
          question->findChild<QPushButton*>(QStringLiteral("abandonner"))->click();
        }
      });
      repondeur.start();
      const int statut = tourne([&] {
        if (e.ouvreboite) {
          guet.start();
          e.ouvreboite(p); // returns once the box's own loop has ended
        } else {
          f.agit(p);
        }
      });
      EXPECT_EQ(statut, 0);
      if (e.ouvreboite) {
        EXPECT_TRUE(boitevue);
        if (e.titreboite != nullptr) {
          EXPECT_TRUE(titre.startsWith(QString::fromUtf8(e.titreboite))) << titre.toStdString();
        }
      }
      EXPECT_EQ(questions, e.change ? 1 : 0);
      EXPECT_EQ(synth.blocages, questions); // only the question holds the synthesizer window
    }
  }
}

TEST(Quitter, QtsOwnQuitIsNotRefusedByTheGraphWindowsOrTheDialog)
{
  lance p;
  p.ouvredialogue();
  QTest::mouseClick(p.a.synth->findChild<QWidget*>("lampespectreentree"), Qt::LeftButton);
  boitedefermeture(p.a.graphe.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.a.graphe->isMinimized(); }));
  p.a.document.enregistre("lecon.harmonie", p.a.document.texte()); // as if saved: no question
  EXPECT_EQ(tourne([] { QApplication::quit(); }), 0);
}

TEST(Quitter, GraphWindowsAndTheDialogRefuseOnlyTheUsersCloseRequest)
{
  lance p;
  QTest::mouseClick(p.a.synth->findChild<QWidget*>("lampespectreentree"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p.a.spectres.get()));
  // Only a successful OK closes the dialog.
  QTest::mouseClick(p.a.synth->findChild<QWidget*>("parametres"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p.a.parametres.get()));
  boitedefermeture(p.a.parametres.get());
  EXPECT_TRUE(p.a.parametres->isVisible());
  EXPECT_TRUE(p.a.logique.parametres.visible());

  // The user's close box: the time graph minimizes, the spectrum hides, the program goes on.
  boitedefermeture(p.a.graphe.get());
  EXPECT_TRUE(QTest::qWaitFor([&] { return p.a.graphe->isMinimized(); }));
  EXPECT_TRUE(p.a.graphe->isVisible());
  boitedefermeture(p.a.spectres.get());
  EXPECT_FALSE(p.a.spectres->isVisible());
  EXPECT_TRUE(p.a.logique.etat.spectreentree); // the check light stays on

  // Closed by the program: accepted.
  QTest::mouseClick(p.a.synth->findChild<QWidget*>("lampespectresortie"), Qt::LeftButton);
  ASSERT_TRUE(p.a.spectres->isVisible());
  EXPECT_TRUE(p.a.graphe->close());
  EXPECT_TRUE(p.a.spectres->close());
  EXPECT_TRUE(p.a.parametres->close());
  EXPECT_FALSE(p.a.graphe->isVisible());
  EXPECT_FALSE(p.a.spectres->isVisible());
  EXPECT_FALSE(p.a.parametres->isVisible());
}

TEST(Quitter, ClosingWithNoLoopRunningLeavesLaterLoopsWorking)
{
  {
    lance p;
    EXPECT_TRUE(p.a.synth->close());
  }
  // A later box's loop still runs until it is answered.
  QEventLoop boucle;
  QTimer::singleShot(0, &boucle, [&] { boucle.exit(7); });
  EXPECT_EQ(boucle.exec(), 7);
}
