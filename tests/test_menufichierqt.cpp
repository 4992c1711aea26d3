// The menu "Fichier" on the real windows: saving through the file dialog, the title's file name
// and mark, "Nouveau", the recent list, opening a damaged file, a file dropped on a window, and
// the question asked before unsaved changes are lost.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "commandline/reglagesfichier.h"
#include "tests/support/banc.h"
#include "tests/support/boitesqt.h"
#include "tests/support/limitetaille.h"
#include "tests/support/programmeqt.h"

using namespace harmonie;

namespace {

// Runs the action; a modal box of type B it opens is answered by `reponse` (again while it stays
// open: a file box may not take a name given before it has read its folder). True when a box was
// answered.
template <class B>
bool reponds(const std::function<void(B*)>& reponse, const std::function<void()>& action)
{
  bool repondu = false;
  QTimer attente;
  QObject::connect(&attente, &QTimer::timeout, [&] {
    if (auto* boite = qobject_cast<B*>(QApplication::activeModalWidget()); boite != nullptr && boite->isVisible()) {
      repondu = true;
      reponse(boite);
    }
  });
  attente.start(10);
  action();
  return repondu;
}

// The file dialog gets the path and is accepted.
bool choisis(const QString& chemin, const std::function<void()>& action)
{
  return reponds<QFileDialog>(
      [&](QFileDialog* d) {
        // The whole path typed in its name field, as a user may type it (a name selected before
        // the box has read its folder can be lost).
        auto* nom = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nom, nullptr);
        nom->setText(chemin);
        static_cast<QDialog*>(d)->accept(); // the dialog's own accept, as its button does
      },
      action);
}

// The message box's button of this name, or its only button, is clicked; its text kept.
bool clique(const QString& bouton, const std::function<void()>& action, QString* texte = nullptr)
{
  return reponds<QMessageBox>(
      [&](QMessageBox* m) {
        if (texte != nullptr) {
          *texte = m->text() + "\n" + m->informativeText();
        }
        auto* b = bouton.isEmpty() ? m->buttons().constFirst() : m->findChild<QPushButton*>(bouton);
        ASSERT_NE(b, nullptr) << bouton.toStdString();
        b->click();
      },
      action);
}

struct fichierqt : programmeqt {
  QTemporaryDir dossier;
  QAction* action(const char* nom)
  {
    auto* x = a.synth->findChild<QAction*>(QString::fromLatin1(nom));
    EXPECT_NE(x, nullptr) << nom;
    return x;
  }
  QString titre() const { return a.synth->windowTitle(); }
  QString chemin(const char* nom) const { return dossier.filePath(QString::fromUtf8(nom)); }
  void ecris(const QString& fichier, const QByteArray& texte)
  {
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte);
  }
  QByteArray lis(const QString& fichier)
  {
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A change of a slider, through its widget and the program's action.
  void change(int rang, int position)
  {
    a.logique.synthese.rangs[rg(rang)].amplitude.positionne(position);
    a.actualisetout();
  }
};

const QString base = QStringLiteral("Synthese de signaux périodiques et filtrage");

} // namespace

TEST(MenuFichier, SaveChangeSaveAgainNewAndOpenARecentFile)
{
  fichierqt g;
  QStringList textes;
  for (QAction* x : g.a.synth->menufichier()->actions()) {
    textes.push_back(x->text());
  }
  EXPECT_EQ(textes, (QStringList{"&Nouveau", "&Ouvrir…", "&Enregistrer", "Enregistrer &sous…", "", "Fichiers &récents"}));
  EXPECT_EQ(g.action("enregistrer")->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(g.action("ouvrir")->shortcut(), QKeySequence(QKeySequence::Open));
  EXPECT_EQ(g.action("enregistrersous")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  EXPECT_EQ(g.titre(), base);

  g.a.logique.synthese.boutonforme(formesignal::carre).clic();
  g.a.actualisetout();
  // "Enregistrer" without a file asks where, and adds the extension.
  ASSERT_TRUE(choisis(g.chemin("leçon"), [&] { g.action("enregistrer")->trigger(); }));
  const QString fichier = g.chemin("leçon.harmonie");
  ASSERT_TRUE(QFile::exists(fichier));
  EXPECT_TRUE(g.lis(fichier).startsWith("# harmonie et filtre : réglages\n# dernière ligne : « # fin des réglages »\n"
                                        "version = 1\nforme = C\n"));
  EXPECT_TRUE(g.lis(fichier).endsWith("\n# fin des réglages\n"));
  // Saved means unmarked: else "Nouveau" below would ask a question nobody answers here.
  ASSERT_EQ(g.titre(), base + " — leçon.harmonie");

  g.change(3, 50);
  EXPECT_EQ(g.titre(), base + " — leçon.harmonie *");
  g.action("enregistrer")->trigger(); // to the same file, without a box
  ASSERT_EQ(g.titre(), base + " — leçon.harmonie");
  EXPECT_TRUE(g.lis(fichier).contains("\namplitude3 = 50\n"));

  g.action("nouveau")->trigger();
  EXPECT_EQ(g.titre(), base);
  EXPECT_EQ(g.a.logique.etat.forme, formesignal::libre);
  EXPECT_EQ(g.a.logique.synthese.rangs[3].amplitude.position(), 0);

  // The recent list leads back to it.
  QMenu* recents = g.a.synth->menufichier()->findChild<QMenu*>(QStringLiteral("recents"));
  ASSERT_NE(recents, nullptr);
  emit g.a.synth->menufichier()->aboutToShow();
  ASSERT_FALSE(recents->actions().isEmpty());
  EXPECT_EQ(recents->actions().constFirst()->text(), QStringLiteral("&1 leçon.harmonie"));
  EXPECT_EQ(recents->actions().constFirst()->toolTip(), QFileInfo(fichier).absoluteFilePath());
  recents->actions().constFirst()->trigger();
  EXPECT_EQ(g.a.logique.etat.forme, formesignal::carre);
  EXPECT_EQ(g.a.logique.synthese.rangs[3].amplitude.position(), 50);
  EXPECT_EQ(g.titre(), base + " — leçon.harmonie");

  // A recent file gone since: said, and dropped from the list.
  ASSERT_TRUE(QFile::remove(fichier));
  g.action("nouveau")->trigger();
  emit g.a.synth->menufichier()->aboutToShow();
  QString message;
  EXPECT_TRUE(clique(QString(), [&] { recents->actions().constFirst()->trigger(); }, &message));
  EXPECT_TRUE(message.startsWith("Impossible d'ouvrir « leçon.harmonie ». Fichier introuvable.")) << message.toStdString();
  emit g.a.synth->menufichier()->aboutToShow();
  for (const QAction* x : recents->actions()) {
    EXPECT_NE(x->toolTip(), QFileInfo(fichier).absoluteFilePath());
  }
  EXPECT_EQ(g.titre(), base);
}

TEST(MenuFichier, ADamagedFileIsRefusedNamingItsLineAndTheStateStays)
{
  fichierqt g;
  ASSERT_TRUE(choisis(g.chemin("cours.harmonie"), [&] { g.action("enregistrersous")->trigger(); }));
  g.change(4, 30);
  g.action("enregistrer")->trigger(); // saved: opening asks nothing
  const QString abime = g.chemin("abîmé.harmonie");
  g.ecris(abime, "# harmonie et filtre : réglages\nversion = 1\namplitude4 = 300\n");
  QString message;
  ASSERT_TRUE(choisis(abime, [&] {
    EXPECT_TRUE(clique(QString(), [&] { g.action("ouvrir")->trigger(); }, &message));
  }));
  EXPECT_TRUE(message.startsWith("Impossible d'ouvrir « abîmé.harmonie ». Ligne 3 : ")) << message.toStdString();
  EXPECT_EQ(g.a.logique.synthese.rangs[4].amplitude.position(), 30);
  EXPECT_EQ(g.titre(), base + " — cours.harmonie");
}

TEST(MenuFichier, AFileDroppedOnAnyWindowOpensIt)
{
  fichierqt g;
  const QString fichier = g.chemin("glissé.harmonie");
  g.ecris(fichier, "# harmonie et filtre : réglages\nversion = 1\nforme = T\nfiltre = B\n# fin des réglages\n");
  QMimeData donnees;
  donnees.setUrls({QUrl::fromLocalFile(fichier)});
  QWidget* cible = g.a.graphe.get();
  const QPoint ici(cible->width() / 2, cible->height() / 2);
  QDragEnterEvent entree(ici, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &entree);
  EXPECT_TRUE(entree.isAccepted());
  QDropEvent depot(QPointF(ici), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &depot);
  EXPECT_TRUE(depot.isAccepted());
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.a.logique.etat.forme == formesignal::triangle; }));
  EXPECT_EQ(g.a.logique.etat.filtre, typefiltre::passebas);
  EXPECT_EQ(g.titre(), base + " — glissé.harmonie");
  // Something that is no file is not taken.
  QMimeData texte;
  texte.setText(QStringLiteral("du texte"));
  QDragEnterEvent autre(ici, Qt::CopyAction, &texte, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &autre);
  EXPECT_FALSE(autre.isAccepted());
}

TEST(MenuFichier, ClosingWithUnsavedChangesAsks)
{
  struct cas {
    const char* bouton;
    bool ferme; // the window closes
    bool enregistre; // the change is in the file
  };
  const cas table[] = {{"annuler", false, false}, {"abandonner", true, false}, {"enregistrer", true, true}};
  for (const cas& c : table) {
    fichierqt g;
    ASSERT_TRUE(choisis(g.chemin("q.harmonie"), [&] { g.action("enregistrersous")->trigger(); }));
    g.change(6, 25);
    QString question;
    ASSERT_TRUE(clique(QString::fromLatin1(c.bouton), [&] { boitedefermeture(g.a.synth.get()); }, &question))
        << c.bouton;
    EXPECT_TRUE(question.contains("« q.harmonie »")) << question.toStdString();
    EXPECT_EQ(g.a.synth->isVisible(), !c.ferme) << c.bouton;
    EXPECT_EQ(g.lis(g.chemin("q.harmonie")).contains("\namplitude6 = 25\n"), c.enregistre) << c.bouton;
  }
  // With nothing changed it closes without a word.
  fichierqt g;
  boitedefermeture(g.a.synth.get());
  EXPECT_FALSE(g.a.synth->isVisible());
}

namespace {

// The file box is cancelled; its folder and name kept.
bool annule(const std::function<void()>& action, QString* dossier = nullptr, QString* nom = nullptr)
{
  return reponds<QFileDialog>(
      [&](QFileDialog* d) {
        if (dossier != nullptr) {
          *dossier = d->directory().absolutePath();
        }
        if (nom != nullptr) {
          auto* champ = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          *nom = champ != nullptr ? champ->text() : QString();
        }
        d->reject();
      },
      action);
}

const QString sanstitre = base + QStringLiteral(" — Sans titre *");

} // namespace

TEST(MenuFichier, ALessonNeverSavedIsAskedAboutAndMarked)
{
  struct cas {
    const char* bouton;
    bool dialogue; // the save box is shown
    bool choisit; // ... and a file chosen in it
    bool ferme;
  };
  const cas table[] = {{"annuler", false, false, false},
                       {"enregistrer", true, false, false}, // the save box cancelled: the close too
                       {"enregistrer", true, true, true},
                       {"abandonner", false, false, true}};
  for (const cas& c : table) {
    const std::string quoi = std::string(c.bouton) + (c.choisit ? " and a file" : "");
    fichierqt g;
    EXPECT_EQ(g.titre(), base);
    g.change(6, 25);
    EXPECT_EQ(g.titre(), sanstitre) << quoi;
    QString question;
    bool boite = false;
    const auto ferme = [&] {
      EXPECT_TRUE(clique(QString::fromLatin1(c.bouton), [&] { boitedefermeture(g.a.synth.get()); }, &question));
    };
    if (!c.dialogue) {
      ferme();
    } else if (c.choisit) {
      boite = choisis(g.chemin("sauvée"), ferme);
    } else {
      boite = annule(ferme);
    }
    EXPECT_EQ(boite, c.dialogue) << quoi;
    EXPECT_TRUE(question.startsWith("Les réglages ont changé et n'ont jamais été enregistrés.")) << question.toStdString();
    EXPECT_EQ(g.a.synth->isVisible(), !c.ferme) << quoi;
    EXPECT_EQ(g.lis(g.chemin("sauvée.harmonie")).contains("\namplitude6 = 25\n"), c.choisit) << quoi;
    if (!c.ferme) {
      EXPECT_EQ(g.titre(), sanstitre) << quoi;
    }
  }
}

TEST(MenuFichier, NewAndOpenAskBeforeAnUnsavedLessonIsLost)
{
  fichierqt g;
  const QString autre = g.chemin("autre.harmonie");
  g.ecris(autre, QByteArray::fromStdString(textereglages(reglageslus{})));
  g.change(2, 40);
  // Cancelled: nothing changes.
  EXPECT_TRUE(clique(QStringLiteral("annuler"), [&] { g.action("nouveau")->trigger(); }));
  EXPECT_TRUE(clique(QStringLiteral("annuler"), [&] { g.a.fichier->ouvrefichier(autre); }));
  EXPECT_EQ(g.a.logique.synthese.rangs[2].amplitude.position(), 40);
  EXPECT_EQ(g.titre(), sanstitre);
  // Given up: the start state, unchanged.
  EXPECT_TRUE(clique(QStringLiteral("abandonner"), [&] { g.action("nouveau")->trigger(); }));
  EXPECT_EQ(g.a.logique.synthese.rangs[2].amplitude.position(), 0);
  EXPECT_EQ(g.titre(), base);
  g.change(2, 40);
  EXPECT_TRUE(clique(QStringLiteral("abandonner"), [&] { g.a.fichier->ouvrefichier(autre); }));
  EXPECT_EQ(g.titre(), base + " — autre.harmonie");
  EXPECT_EQ(g.a.logique.synthese.rangs[2].amplitude.position(), 0);
}

TEST(MenuFichier, TheFileBoxesOpenInTheLessonsFolder)
{
  fichierqt g;
  QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("harmonieetfiltre"), QStringLiteral("harmonie"))
      .remove(QStringLiteral("fichiers/recents"));
  QString dossier, nom;
  // No lesson yet: the home folder.
  ASSERT_TRUE(annule([&] { g.action("enregistrersous")->trigger(); }, &dossier, &nom));
  EXPECT_EQ(dossier, QDir::homePath());
  EXPECT_EQ(nom, QStringLiteral("leçon.harmonie"));
  // A lesson given on the command line by a path relative to the working folder.
  ASSERT_TRUE(QDir(g.dossier.path()).mkpath(QStringLiteral("cours/physique")));
  const QString ici = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(g.chemin("cours")));
  g.a.document.prends("physique/ondes.harmonie");
  ASSERT_TRUE(annule([&] { g.action("enregistrersous")->trigger(); }, &dossier, &nom));
  EXPECT_EQ(dossier, g.chemin("cours/physique"));
  EXPECT_EQ(nom, QStringLiteral("ondes.harmonie"));
  // Saved there (under either name: the box may take the name it shows first), then "Nouveau":
  // the last lesson's folder.
  ASSERT_TRUE(choisis(g.chemin("cours/physique/vagues.harmonie"), [&] { g.action("enregistrersous")->trigger(); }));
  g.action("nouveau")->trigger();
  ASSERT_TRUE(annule([&] { g.action("enregistrersous")->trigger(); }, &dossier));
  EXPECT_EQ(dossier, g.chemin("cours/physique"));
  ASSERT_TRUE(reponds<QFileDialog>(
      [&](QFileDialog* d) {
        dossier = d->directory().absolutePath();
        d->reject();
      },
      [&] { g.action("ouvrir")->trigger(); }));
  EXPECT_EQ(dossier, g.chemin("cours/physique"));
  QDir::setCurrent(ici);
}

TEST(MenuFichier, ASaveThatFailsSaysWhyKeepsTheMarkAndTheOldFile)
{
  fichierqt g;
  const QString fichier = g.chemin("cours.harmonie");
  ASSERT_TRUE(choisis(fichier, [&] { g.action("enregistrersous")->trigger(); }));
  const QByteArray ancien = g.lis(fichier);
  ASSERT_GT(ancien.size(), 1000);
  g.change(3, 60);
  const QString marque = base + " — cours.harmonie *";
  ASSERT_EQ(g.titre(), marque);
  QString message;
  {
    limitetaille limite(1000); // a full disk
    ASSERT_TRUE(limite.ok());
    EXPECT_TRUE(clique(QString(), [&] { g.action("enregistrer")->trigger(); }, &message));
  }
  EXPECT_TRUE(message.startsWith("Impossible d'enregistrer « cours.harmonie » : écriture interrompue (disque plein ?)."))
      << message.toStdString();
  EXPECT_EQ(g.titre(), marque);
  EXPECT_EQ(g.lis(fichier), ancien);
  EXPECT_EQ(QDir(g.dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("cours.harmonie")});
  // Protected from writing: said of the file, not of its folder.
  ASSERT_TRUE(QFile::setPermissions(fichier, QFileDevice::ReadOwner));
  EXPECT_TRUE(clique(QString(), [&] { g.action("enregistrer")->trigger(); }, &message));
  EXPECT_TRUE(message.startsWith("Impossible d'enregistrer « cours.harmonie » : le fichier est protégé en écriture"))
      << message.toStdString();
  EXPECT_FALSE(message.contains("dossier")) << message.toStdString();
  EXPECT_EQ(g.titre(), marque);
  EXPECT_EQ(g.lis(fichier), ancien);
  // Closing then asks still.
  EXPECT_TRUE(clique(QStringLiteral("annuler"), [&] { boitedefermeture(g.a.synth.get()); }));
  EXPECT_TRUE(g.a.synth->isVisible());
}

TEST(MenuFichier, ALessonOpensWithItsControlsAndSavesBackTheSameFile)
{
  // A lesson with the print switch, the grid, the solid grid, a white background and the time
  // span halved twice.
  banc b;
  b.p.imprime(true);
  b.p.parametres.surquadrillage(true);
  b.p.parametres.surtypegrille(false);
  b.p.parametres.surfondnoir(false);
  b.synth.boutonforme(formesignal::triangle).clic();
  b.p.temps.divisetemps();
  b.p.temps.divisetemps();
  const std::string texte = ecritreglages(b.p);
  fichierqt g;
  const QString fichier = g.chemin("cours.harmonie");
  g.ecris(fichier, QByteArray::fromStdString(texte));
  ASSERT_TRUE(g.a.fichier->ouvrefichier(fichier));
  EXPECT_EQ(g.titre(), base + " — cours.harmonie");
  EXPECT_EQ(g.a.logique.etat.tmax, b.e.tmax);
  EXPECT_TRUE(g.action("actionimpression")->isChecked());
  QWidget* dialogue = g.a.parametres.get();
  EXPECT_TRUE(dialogue->findChild<QCheckBox*>(QStringLiteral("quadrillage"))->isChecked());
  EXPECT_FALSE(dialogue->findChild<QCheckBox*>(QStringLiteral("fondnoir"))->isChecked());
  EXPECT_TRUE(dialogue->findChild<QRadioButton*>(QStringLiteral("grillepleine"))->isChecked());
  EXPECT_FALSE(dialogue->findChild<QRadioButton*>(QStringLiteral("grillepointillee"))->isChecked());
  // "Parametres" and OK without a change lose nothing.
  QTest::mouseClick(g.a.synth->findChild<QWidget*>(QStringLiteral("parametres")), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialogue));
  QTest::mouseClick(dialogue->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
  ASSERT_FALSE(dialogue->isVisible());
  EXPECT_EQ(g.titre(), base + " — cours.harmonie");
  g.ecris(fichier, "changed on disk");
  g.action("enregistrer")->trigger();
  EXPECT_EQ(g.lis(fichier).toStdString(), texte);
}
