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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "tests/support/boitesqt.h"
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
  EXPECT_TRUE(g.lis(fichier).startsWith("# harmonie et filtre : réglages\nversion = 1\nforme = C\n"));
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
  g.change(4, 30);
  const QString abime = g.chemin("abîmé.harmonie");
  g.ecris(abime, "# harmonie et filtre : réglages\nversion = 1\namplitude4 = 300\n");
  QString message;
  ASSERT_TRUE(choisis(abime, [&] {
    EXPECT_TRUE(clique(QString(), [&] { g.action("ouvrir")->trigger(); }, &message));
  }));
  EXPECT_TRUE(message.startsWith("Impossible d'ouvrir « abîmé.harmonie ». Ligne 3 : ")) << message.toStdString();
  EXPECT_EQ(g.a.logique.synthese.rangs[4].amplitude.position(), 30);
  EXPECT_EQ(g.titre(), base);
}

TEST(MenuFichier, AFileDroppedOnAnyWindowOpensIt)
{
  fichierqt g;
  const QString fichier = g.chemin("glissé.harmonie");
  g.ecris(fichier, "# harmonie et filtre : réglages\nversion = 1\nforme = T\nfiltre = B\n");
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
  // Without a file, or with nothing changed, it closes without a word.
  fichierqt g;
  g.change(6, 25);
  boitedefermeture(g.a.synth.get());
  EXPECT_FALSE(g.a.synth->isVisible());
}
