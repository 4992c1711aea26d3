// One drawing per user action: the program whose windows are tied to a batch ends every action
// with the very pixels of the program that draws at every request, and draws each picture at
// most once per action.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <map>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "commandline/lettres.h"
#include "drawings/graphetemps.h"
#include "tests/support/posteqt.h"
#include "tests/support/programmeqt.h"

using namespace harmonie;

namespace {

using poste = posteqt;

struct action {
  std::string nom;
  std::function<void(poste&)> faire;
};

// Actions of every kind, in an order where each one changes what is shown.
std::vector<action> actions()
{
  return {
      {"spectre d'entrée", [](poste& x) { x.p.synthese.lampespectreentree.clic(); }},
      {"réponse du filtre", [](poste& x) { x.bode.montre(); }},
      {"carré", [](poste& x) { x.p.synthese.boutonforme(formesignal::carre).clic(); }},
      {"spectre de sortie", [](poste& x) { x.p.synthese.lampespectresortie.clic(); }},
      {"passe-bas", [](poste& x) { x.p.synthese.lampefiltre(typefiltre::passebas).clic(); }},
      {"triangle", [](poste& x) { x.p.synthese.boutonforme(formesignal::triangle).clic(); }},
      {"redressé", [](poste& x) { x.p.synthese.boutonforme(formesignal::redressement).clic(); }},
      {"harmonique 5", [](poste& x) { x.p.synthese.rangs[5].amplitude.positionne(35); }},
      {"valeur moyenne", [](poste& x) { x.p.synthese.curseurmoyenne.positionne(20); }},
      {"phase 3", [](poste& x) { x.p.synthese.rangs[3].phase.monte(); }},
      {"harmonique 3 vue", [](poste& x) { x.p.synthese.rangs[3].voir.clic(); }},
      {"molette f0", [](poste& x) { x.p.synthese.molettef0.tourne(4); }},
      {"amortissement", [](poste& x) { x.p.synthese.barreamortissement.positionne(30); }},
      {"passe-bande", [](poste& x) { x.p.synthese.lampefiltre(typefiltre::passebande).clic(); }},
      {"valeurs", [](poste& x) { x.p.spectres.basculevaleurs(); }},
      {"spectre RMS", [](poste& x) { x.p.parametres.surechellespectre(echellespectre::efficace); }},
      {"fond blanc", [](poste& x) { x.p.parametres.surfondnoir(false); }},
      {"fréquence 250 Hz",
       [](poste& x) {
         x.p.parametres.charge();
         x.p.parametres.champfrequence.ecrit("250");
         x.p.parametres.valide();
       }},
      {"/ 2", [](poste& x) { x.p.temps.divisetemps(); }},
      {"graphe agrandi",
       [](poste& x) {
         x.p.temps.prendstaille(900, 600);
         x.p.temps.surtaille();
       }},
      {"spectres agrandis",
       [](poste& x) {
         x.p.spectres.prendstaille(700, 450);
         x.p.spectres.surtaille();
       }},
      {"bode agrandi",
       [](poste& x) {
         x.bode.prendstaille(800, 500);
         x.bode.redessine();
       }},
      {"sinus", [](poste& x) { x.p.synthese.boutonforme(formesignal::libre).clic(); }},
      {"spectre d'entrée caché", [](poste& x) { x.p.synthese.lampespectreentree.clic(); }},
  };
}

} // namespace

TEST(LotDessins, EveryActionEndsWithThePixelsOfOneDrawingPerRequest)
{
  lotdessins lot;
  int attentes = 0;
  lot.surattente = [&] { ++attentes; };
  poste chaque(nullptr), lie(&lot);
  lot.vide();
  int demandesdifferees = 0;
  for (const action& a : actions()) {
    SCOPED_TRACE(a.nom);
    const std::array<int, 3> avantchaque = chaque.dessins, avantlie = lie.dessins;
    const int attentesavant = attentes;
    a.faire(chaque);
    chaque.fin();
    a.faire(lie);
    EXPECT_EQ(lie.dessins, avantlie) << "nothing drawn before the action is over";
    lie.fin(); // the end of the action empties the batch
    EXPECT_LE(attentes - attentesavant, 1) << "one call for the emptying per action";
    EXPECT_FALSE(lot.enattente());
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const int requetes = chaque.dessins[i] - avantchaque[i];
      const int faits = lie.dessins[i] - avantlie[i];
      EXPECT_EQ(faits, requetes > 0 ? 1 : 0);
      demandesdifferees += requetes - faits;
      EXPECT_EQ(lie.images[i].rendu(), chaque.images[i].rendu());
    }
  }
  EXPECT_EQ(lettrede(lie.p.etat.forme), lettrede(chaque.p.etat.forme));
  EXPECT_EQ(lie.p.etat.ymax, chaque.p.etat.ymax);
  // The preset loads and the dialog's OK asked for many drawings that were not made.
  EXPECT_GT(demandesdifferees, 50);
}

TEST(LotDessins, AKeptDrawingIsReplacedAndMadeOnce)
{
  lotdessins lot;
  int attentes = 0;
  lot.surattente = [&] { ++attentes; };
  poste x(&lot);
  EXPECT_EQ(attentes, 1);
  EXPECT_EQ(x.dessins[0], 1) << "the first graph, made as its action ended";
  // Three requests: one drawing, of the state at the last one.
  for (const double a : {10.0, 20.0, 30.0}) {
    x.p.etat.amp[2] = a;
    x.p.temps.trace();
  }
  EXPECT_EQ(attentes, 2);
  x.p.etat.amp[2] = 99; // a change after the last request is not drawn, as no request followed it
  lot.vide();
  EXPECT_EQ(x.dessins[0], 2);
  lot.vide();
  EXPECT_EQ(x.dessins[0], 2) << "an empty batch draws nothing";
  imageqt attendue;
  etatsynth e = x.p.etat;
  e.amp[2] = 30;
  const dimensions t = tailleimage(x.p.temps);
  dessinefenetre(graphetemps{}, e, attendue, t.W, t.H);
  EXPECT_EQ(x.images[0].rendu(), attendue.rendu());
}

// In the desktop program, a click on a preset button draws each open window's picture once.
TEST(LotDessins, APresetClickDrawsEveryPictureOnce)
{
  programmeqt g;
  g.a.logique.synthese.lampespectreentree.clic();
  g.a.logique.synthese.lampespectresortie.clic();
  g.a.montrebode();
  g.a.actualisetout();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(g.a.spectres.get()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(g.a.bode.get()));
  std::array<int, 3> dessins{};
  std::array<imageqt*, 3> images{&g.a.imagegraphe, &g.a.imagespectre, &g.a.imagebode};
  for (std::size_t i = 0; i < 3; ++i) {
    images[i]->nouvelleimage = [&dessins, i, suite = images[i]->nouvelleimage] {
      ++dessins[i];
      suite();
    };
  }
  QWidget* carre = g.a.synth->findChild<QWidget*>(QStringLiteral("formecarre"));
  ASSERT_NE(carre, nullptr);
  QTest::mouseClick(carre, Qt::LeftButton);
  ASSERT_EQ(lettrede(g.a.logique.etat.forme), 'C');
  EXPECT_EQ(dessins, (std::array<int, 3>{1, 1, 1}));
  EXPECT_FALSE(g.a.logique.lot.enattente());
  imageqt attendue;
  attendue.ratio(g.a.imagegraphe.ratio());
  const dimensions t = tailleimage(g.a.logique.temps);
  dessinefenetre(graphetemps{}, g.a.logique.etat, attendue, t.W, t.H);
  EXPECT_EQ(g.a.imagegraphe.rendu(), attendue.rendu());
  // A change made some other way than an action of the windows is drawn at the next turn of
  // the event loop.
  g.a.logique.synthese.rangs[4].amplitude.positionne(50);
  EXPECT_TRUE(g.a.logique.enattente());
  EXPECT_TRUE(QTest::qWaitFor([&] { return dessins[0] == 2; }));
  EXPECT_FALSE(g.a.logique.enattente());
}

namespace {

// Counts the paint events of the widgets it watches.
class compteurpeintures : public QObject {
public:
  std::map<QObject*, int> peintures;

protected:
  bool eventFilter(QObject* objet, QEvent* e) override
  {
    if (e->type() == QEvent::Paint) {
      ++peintures[objet];
    }
    return false;
  }
};

} // namespace

// After an action only the instruments whose display changed are painted again, and each
// seven-segment display shows its own text.
TEST(LotDessins, AnActionRepaintsOnlyTheInstrumentsThatChanged)
{
  programmeqt g;
  auto trouve = [&](const char* nom) {
    QWidget* w = g.a.synth->findChild<QWidget*>(QString::fromLatin1(nom));
    EXPECT_NE(w, nullptr) << nom;
    return w;
  };
  QWidget* curseur3 = trouve("amplitude3");
  QWidget* chiffres3 = trouve("affichageamplitude3");
  QWidget* chiffres4 = trouve("affichageamplitude4");
  ASSERT_TRUE(curseur3 && chiffres3 && chiffres4);
  const QImage zero = chiffres3->grab().toImage();
  EXPECT_EQ(zero, chiffres4->grab().toImage()) << "both show 0";
  QApplication::processEvents();
  compteurpeintures compteur;
  const char* autres[] = {"amplitude4", "affichageamplitude4", "affichagephase3", "phase3", "voir5", "affichagemoyenne", "molettef0"};
  for (QWidget* w : {curseur3, chiffres3}) {
    w->installEventFilter(&compteur);
  }
  for (const char* nom : autres) {
    trouve(nom)->installEventFilter(&compteur);
  }
  curseur3->setFocus();
  QTest::keyClick(curseur3, Qt::Key_Up);
  ASSERT_EQ(g.a.logique.etat.amp[3], 5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return compteur.peintures[chiffres3] > 0 && compteur.peintures[curseur3] > 0; }));
  QApplication::processEvents();
  for (const char* nom : autres) {
    EXPECT_EQ(compteur.peintures[trouve(nom)], 0) << nom;
  }
  // "5" is not "0", and a display drawn again with its old text is the picture it had.
  EXPECT_NE(chiffres3->grab().toImage(), chiffres4->grab().toImage());
  QTest::keyClick(curseur3, Qt::Key_Down);
  ASSERT_EQ(g.a.logique.etat.amp[3], 0);
  EXPECT_EQ(chiffres3->grab().toImage(), zero);
  // A light another one turned off, and a slider whose range the dialog changed, are painted.
  // A click on a light, counting from then on.
  auto clique = [&](QWidget* lumiere) {
    QApplication::processEvents();
    compteur.peintures.clear();
    QTest::mouseClick(lumiere, Qt::LeftButton, {}, QPoint(8, lumiere->height() / 2));
  };
  QWidget* sansfiltre = trouve("lampesans");
  QWidget* moyenne = trouve("curseurmoyenne");
  QWidget* passebas = trouve("lampepassebas");
  QWidget* passehaut = trouve("lampepassehaut");
  ASSERT_TRUE(sansfiltre && moyenne && passebas && passehaut);
  for (QWidget* w : {sansfiltre, moyenne, passebas}) {
    w->installEventFilter(&compteur);
  }
  clique(passebas);
  ASSERT_EQ(lettrede(g.a.logique.etat.filtre), 'B');
  EXPECT_TRUE(QTest::qWaitFor([&] { return compteur.peintures[sansfiltre] > 0; }));
  EXPECT_EQ(compteur.peintures[moyenne], 0);
  // Low-pass to high-pass: two lights apart from each other, the first one turned off by code.
  clique(passehaut);
  ASSERT_EQ(lettrede(g.a.logique.etat.filtre), 'H');
  EXPECT_TRUE(QTest::qWaitFor([&] { return compteur.peintures[passebas] > 0; }));
  g.a.logique.parametres.charge();
  g.a.logique.parametres.champcoefmoyenne.affiche(2);
  g.a.logique.parametres.valide();
  g.a.actualisetout();
  ASSERT_EQ(g.a.logique.synthese.curseurmoyenne.maximum(), 200);
  EXPECT_TRUE(QTest::qWaitFor([&] { return compteur.peintures[moyenne] > 0; }));
}
