#include <gtest/gtest.h>

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "commandline/lettres.h"
#include "drawings/graphetemps.h"
#include "tests/support/boitesqt.h"
#include "tests/support/enregistreur.h"
#include "tests/support/etats.h"
#include "tests/support/programmeqt.h"
#include "ui/applicationqt.h"
#include "ui/couleurqt.h"
#include "ui/instruments/boutons.h"

using namespace harmonie;

namespace {

struct gui : programmeqt {
  template <class W = QWidget>
  W* trouve(QWidget* fenetre, const QString& nom)
  {
    W* w = fenetre->findChild<W*>(nom);
    EXPECT_NE(w, nullptr) << nom.toStdString();
    return w;
  }
  QWidget* synth() { return a.synth.get(); }
};

} // namespace

TEST(Gui, StartUpMakesTheFourWindows)
{
  gui g;
  EXPECT_EQ(g.a.synth->windowTitle(), "Synthese de signaux périodiques et filtrage");
  EXPECT_EQ(g.a.parametres->windowTitle(), "Parametres");
  EXPECT_EQ(g.a.graphe->windowTitle(), "Graphes temporels");
  EXPECT_EQ(g.a.spectres->windowTitle(), "Spectre(s)");
  EXPECT_TRUE(g.a.synth->isVisible());
  EXPECT_TRUE(g.a.graphe->isVisible());
  EXPECT_FALSE(g.a.spectres->isVisible());
  EXPECT_FALSE(g.a.parametres->isVisible());
  // The controls' area keeps its size below the menu bar, which takes the window's whole width.
  const QWidget* client = g.a.synth->findChild<QWidget*>(QStringLiteral("client"));
  const QWidget* menus = g.a.synth->findChild<QWidget*>(QStringLiteral("menus"));
  ASSERT_TRUE(client && menus);
  EXPECT_EQ(client->size(), QSize(785, 465));
  EXPECT_EQ(client->pos(), QPoint(0, menus->height()));
  EXPECT_GT(menus->height(), 10);
  EXPECT_EQ(g.a.synth->size(), QSize(785, 465 + menus->height()));
  // The first time graph came with the window's first size: outer 466 x 283.
  EXPECT_EQ(g.a.imagegraphe.rendu().deviceIndependentSize().toSize(), QSize(436, 173));
  EXPECT_EQ(g.a.logique.etat.demilargeur, 223);
}

TEST(Gui, TheSynthesizerWindowShowsWhatItsLogicHolds)
{
  // After each action through the window, every label that changes shows the logic's caption
  // whole, and every part the logic shows or hides is shown or hidden.
  gui g;
  fenetresynthese& l = g.a.logique.synthese;
  auto miroir = [&](const char* etat) {
    const std::pair<const char*, const etiquette*> textes[] = {
        {"unitefrequence", &l.unitefrequence},   {"textevaleur100", &l.textevaleur100},   {"textefrequence", &l.textefrequence},
        {"unitef0", &l.unitef0}, {"textef0tape", &l.textef0tape}, {"unitebande", &l.unitebande}};
    for (const auto& [nom, e] : textes) {
      auto* w = g.trouve<QLabel>(g.synth(), nom);
      EXPECT_EQ(w->text().toStdString(), e->texte) << etat << " " << nom;
      EXPECT_GE(w->width(), w->sizeHint().width()) << etat << " " << nom;
    }
    const std::pair<const char*, bool> visibles[] = {
        {"unitef0", l.unitef0.visible},   {"textef0tape", l.textef0tape.visible},
        {"cadrebande", l.cadrebande.visible}, {"lampesignalideal", l.lampesignalideal.visible},
        {"affichagef0", l.affichagef0.visible}};
    for (const auto& [nom, visible] : visibles) {
      EXPECT_EQ(g.trouve(g.synth(), nom)->isVisible(), visible) << etat << " " << nom;
    }
  };
  auto clic = [&](const char* nom) { QTest::mouseClick(g.trouve(g.synth(), nom), Qt::LeftButton); };
  miroir("start");
  clic("lampepassebande");
  ASSERT_TRUE(l.cadrebande.visible);
  miroir("band-pass");
  ASSERT_TRUE(repondsaisie(QStringLiteral("2,5"), [&] { clic("affichagef0"); }));
  ASSERT_TRUE(l.textef0tape.visible);
  EXPECT_EQ(g.a.logique.etat.f0, 2); // halves to even
  miroir("typed f0");
  // The typed f0 itself answers a press, as the knob's number did.
  ASSERT_TRUE(repondsaisie(QStringLiteral("7"), [&] {
    QTest::mousePress(g.trouve(g.synth(), "textef0tape"), Qt::LeftButton);
  }));
  EXPECT_EQ(g.a.logique.etat.f0, 7);
  miroir("second typed f0");
  QWidget* roue = g.trouve(g.synth(), "molettef0");
  roue->setFocus();
  QTest::keyClick(roue, Qt::Key_Up);
  ASSERT_FALSE(l.textef0tape.visible);
  miroir("knob after typed f0");
  clic("lampesans");
  ASSERT_FALSE(l.cadrebande.visible);
  miroir("no filter");
  clic("formecarre");
  ASSERT_TRUE(l.lampesignalideal.visible);
  miroir("square");
  clic("formelibre");
  ASSERT_FALSE(l.lampesignalideal.visible);
  miroir("free synthesis");
}

TEST(Gui, ControlsStandAtTheirDesignedPlaces)
{
  gui g;
  std::vector<std::pair<QString, QRect>> places{
      {"curseurmoyenne", {24, 136, 33, 185}}, {"molettef0", {536, 256, 85, 85}},
      {"barreamortissement", {696, 248, 49, 97}}, {"affichagef0", {544, 192, 65, 57}},
      {"quitter", {16, 352, 65, 57}}, {"parametres", {408, 64, 97, 25}}};
  for (int k = 1; k <= 12; ++k) {
    const int x = 104 + 32 * (k - 1); // one column a rank
    places.push_back({QStringLiteral("voir%1").arg(k), {x, 88, 25, 25}});
    places.push_back({QStringLiteral("amplitude%1").arg(k), {x, 136, 25, 185}});
    places.push_back({QStringLiteral("phase%1").arg(k), {x, 328, 26, 50}});
    places.push_back({QStringLiteral("rang%1").arg(k), {x, 416, 25, 16}});
  }
  for (int k = 1; k <= 6; ++k) {
    const char* const formes[] = {"formelibre", "formecarre", "formetriangle", "formemonoalternance",
                                   "formebialternance", "formeredressement"};
    places.push_back({QString::fromLatin1(formes[k - 1]), {16 + 80 * (k - 1), 0, 81, 33}});
  }
  // The filter lights in their frame: no filter alone at the top, then low- and band-pass, high-
  // and band-stop.
  places.insert(places.end(), {{"lampesans", {72, 16, 65, 25}},
                               {"lampepassebas", {16, 40, 89, 25}},
                               {"lampepassehaut", {8, 72, 97, 25}},
                               {"lampepassebande", {112, 40, 97, 25}},
                               {"lampecoupebande", {112, 72, 97, 25}}});
  for (const auto& [nom, place] : places) {
    EXPECT_EQ(g.trouve(g.synth(), nom)->geometry(), place) << nom.toStdString();
  }
  // The graph windows: their buttons side by side from the left, the picture below them.
  const std::pair<QWidget*, std::vector<QString>> graphes[] = {
      {g.a.graphe.get(), {"copier", "divisetemps", "doubletemps"}}, {g.a.spectres.get(), {"copier", "valeurs"}}};
  for (const auto& [fenetre, boutons] : graphes) {
    for (std::size_t i = 0; i < boutons.size(); ++i) {
      EXPECT_EQ(g.trouve(fenetre, boutons[i])->geometry(), QRect(120 * static_cast<int>(i), 0, 113, 57))
          << boutons[i].toStdString();
    }
    const vueimage* vue = nullptr; // no meta-object of its own: found by its C++ type
    for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
      vue = vue != nullptr ? vue : dynamic_cast<const vueimage*>(w);
    }
    ASSERT_NE(vue, nullptr);
    EXPECT_EQ(vue->pos(), QPoint(8, 64));
  }
}

TEST(Gui, ResizingAGraphWindowRedrawsAtItsNewSize)
{
  // Outer size = client size + 16 x 36; the time graph draws at outer - 30 x 110 with
  // arrondipair((outer width - 20) / 2) segments a curve, the spectrum at outer - 50 x 100.
  gui g;
  auto taille = [](const imageqt& i) { return i.rendu().deviceIndependentSize().toSize(); };
  g.a.graphe->resize(600, 400);
  EXPECT_TRUE(QTest::qWaitFor([&] { return taille(g.a.imagegraphe) == QSize(586, 326); }))
      << taille(g.a.imagegraphe).width() << "x" << taille(g.a.imagegraphe).height();
  EXPECT_EQ(g.a.logique.etat.demilargeur, 298);
  g.a.graphe->resize(600, 300); // the height alone
  EXPECT_TRUE(QTest::qWaitFor([&] { return taille(g.a.imagegraphe) == QSize(586, 226); }));
  g.a.graphe->resize(501, 300); // the width alone
  EXPECT_TRUE(QTest::qWaitFor([&] { return taille(g.a.imagegraphe) == QSize(487, 226); }));
  EXPECT_EQ(g.a.logique.etat.demilargeur, 248); // 248.5 rounds to even

  QTest::mouseClick(g.trouve(g.synth(), "lampespectreentree"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(g.a.spectres.get()));
  g.a.spectres->resize(500, 300);
  EXPECT_TRUE(QTest::qWaitFor([&] { return taille(g.a.imagespectre) == QSize(466, 236); }))
      << taille(g.a.imagespectre).width() << "x" << taille(g.a.imagespectre).height();
}

TEST(Gui, PicturesAtTheScreensPixelRatio)
{
  // Run with QT_SCALE_FACTOR=2 too: the pictures are as fine as the screen from the first one.
  gui g;
  auto fine = [&](const imageqt& i, const QWidget* w) {
    return i.rendu().devicePixelRatio() == w->devicePixelRatioF() &&
           i.rendu().size() == (i.rendu().deviceIndependentSize() * w->devicePixelRatioF()).toSize();
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return fine(g.a.imagegraphe, g.a.graphe.get()); }))
      << g.a.imagegraphe.rendu().devicePixelRatio() << " " << g.a.graphe->devicePixelRatioF();
  QTest::mouseClick(g.trouve(g.synth(), "lampespectreentree"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(g.a.spectres.get()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return fine(g.a.imagespectre, g.a.spectres.get()); }))
      << g.a.imagespectre.rendu().devicePixelRatio() << " " << g.a.spectres->devicePixelRatioF();
}

TEST(Gui, DraggingAnAmplitudeSliderAndKeys)
{
  gui g;
  QWidget* v3 = g.trouve(g.synth(), "amplitude3");
  const QImage avant = g.a.imagegraphe.rendu();
  // Press on the thumb at the bottom, drag to the middle.
  const QPoint bas(v3->width() / 2, v3->height() - 9);
  QTest::mousePress(v3, Qt::LeftButton, {}, bas);
  QMouseEvent deplace(QEvent::MouseMove, QPointF(v3->width() / 2, v3->height() / 2),
                      v3->mapToGlobal(QPointF(v3->width() / 2, v3->height() / 2)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(v3, &deplace);
  QTest::mouseRelease(v3, Qt::LeftButton, {}, QPoint(v3->width() / 2, v3->height() / 2));
  const double amp = g.a.logique.etat.amp[3];
  EXPECT_GT(amp, 35);
  EXPECT_LT(amp, 65);
  EXPECT_NE(g.a.imagegraphe.rendu(), avant);

  v3->setFocus();
  QTest::keyClick(v3, Qt::Key_Up);
  EXPECT_EQ(g.a.logique.etat.amp[3], amp + 5);
  QTest::keyClick(v3, Qt::Key_End);
  EXPECT_EQ(g.a.logique.etat.amp[3], 100);
  QTest::keyClick(v3, Qt::Key_Home);
  EXPECT_EQ(g.a.logique.etat.amp[3], 0);
}

TEST(Gui, PresetClickAndEnter)
{
  gui g;
  QWidget* carre = g.trouve(g.synth(), "formecarre");
  QTest::mouseClick(carre, Qt::LeftButton);
  EXPECT_EQ(lettrede(g.a.logique.etat.forme), 'C');
  EXPECT_EQ(g.a.logique.etat.amp[3], 33);
  EXPECT_TRUE(g.trouve(g.synth(), "lampesignalideal")->isVisible());

  QWidget* tri = g.trouve(g.synth(), "formetriangle");
  tri->setFocus();
  QTest::keyClick(tri, Qt::Key_Return);
  EXPECT_TRUE(g.a.logique.synthese.boutonforme(formesignal::triangle).allumee());
  EXPECT_FALSE(g.a.logique.synthese.boutonforme(formesignal::carre).allumee());
  EXPECT_EQ(lettrede(g.a.logique.etat.forme), 'C'); // not loaded
  QTest::keyClick(tri, Qt::Key_Space);
  EXPECT_EQ(lettrede(g.a.logique.etat.forme), 'T');
}

TEST(Gui, KnobDragChangesF0)
{
  gui g;
  QWidget* m = g.trouve(g.synth(), "molettef0");
  const QPoint c = m->rect().center();
  QTest::mousePress(m, Qt::LeftButton, {}, c + QPoint(0, 30)); // half a turn from the top
  QTest::mouseRelease(m, Qt::LeftButton, {}, c + QPoint(0, 30));
  EXPECT_EQ(g.a.logique.synthese.molettef0.position(), 550);
  EXPECT_EQ(g.a.logique.etat.f0, 6); // 5.5 Hz rounds to even
  // Arrows and wheel go on across the top of the turn into the next decade, as a drag does.
  g.a.logique.synthese.molettef0.positionne(991);
  m->setFocus();
  QTest::keyClick(m, Qt::Key_Up);
  QTest::keyClick(m, Qt::Key_Right);
  EXPECT_EQ(g.a.logique.synthese.molettef0.position(), 109);
  EXPECT_EQ(g.a.logique.synthese.memoiref0.decade, 2);
  EXPECT_EQ(g.a.logique.etat.f0, 11);
  QWheelEvent molette(QPointF(c), m->mapToGlobal(QPointF(c)), QPoint(), QPoint(0, -240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(m, &molette);
  EXPECT_EQ(g.a.logique.synthese.molettef0.position(), 991);
  EXPECT_EQ(g.a.logique.synthese.memoiref0.decade, 1);
  EXPECT_EQ(g.a.logique.etat.f0, 10); // 9.91 Hz
  // Down and Left turn back, as the wheel does.
  QTest::keyClick(m, Qt::Key_Down);
  QTest::keyClick(m, Qt::Key_Left);
  QTest::keyClick(m, Qt::Key_Left);
  EXPECT_EQ(g.a.logique.synthese.molettef0.position(), 964);
  EXPECT_EQ(g.a.logique.synthese.memoiref0.decade, 1);
}

TEST(Gui, KeysAndWheelOfTheTrackBarSwitchAndSlider)
{
  gui g;
  auto roule = [](QWidget* w, int crans) {
    const QPointF c = QRectF(w->rect()).center();
    QWheelEvent e(c, w->mapToGlobal(c), QPoint(), QPoint(0, 120 * crans), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  };
  etatsynth& e = g.a.logique.etat;
  QWidget* glissiere = g.trouve(g.synth(), "barreamortissement");
  glissiere->setFocus();
  // From 141 (m = 0.705).
  const struct {
    Qt::Key touche;
    int position;
  } touches[] = {{Qt::Key_Up, 142},     {Qt::Key_PageUp, 192}, {Qt::Key_Down, 191},
                 {Qt::Key_PageDown, 141}, {Qt::Key_End, 1000},  {Qt::Key_Home, 0}};
  for (const auto& t : touches) {
    QTest::keyClick(glissiere, t.touche);
    EXPECT_EQ(g.a.logique.synthese.barreamortissement.position(), t.position) << t.touche;
  }
  EXPECT_EQ(e.amort, 0.0001);
  roule(glissiere, 2);
  EXPECT_EQ(g.a.logique.synthese.barreamortissement.position(), 20);
  EXPECT_EQ(e.amort, 0.1);

  QWidget* sw = g.trouve(g.synth(), "phase4");
  sw->setFocus();
  QTest::keyClick(sw, Qt::Key_Up);
  EXPECT_EQ(e.phase[4], 90);
  QTest::keyClick(sw, Qt::Key_Right);
  EXPECT_EQ(e.phase[4], 180);
  QTest::keyClick(sw, Qt::Key_Down);
  QTest::keyClick(sw, Qt::Key_Left);
  QTest::keyClick(sw, Qt::Key_Left);
  EXPECT_EQ(e.phase[4], -90);

  QWidget* moy = g.trouve(g.synth(), "curseurmoyenne");
  roule(moy, 3);
  EXPECT_EQ(e.moyenne, 15);
  EXPECT_EQ(valeurmoyenne(e), 0.15);
  roule(moy, -4);
  EXPECT_EQ(e.moyenne, -5);

  // Page Up and Page Down: a tenth of the slider's range (10 % of amplitude, 80 % of mean), at
  // least the increment.
  QWidget* amp = g.trouve(g.synth(), "amplitude3");
  const curseur& a3 = g.a.logique.synthese.rangs[3].amplitude;
  const curseur& m = g.a.logique.synthese.curseurmoyenne;
  const struct {
    QWidget* w;
    Qt::Key touche;
    const curseur* modele;
    int attendu;
  } pages[] = {{amp, Qt::Key_PageUp, &a3, 10},   {amp, Qt::Key_PageUp, &a3, 20},   {amp, Qt::Key_Down, &a3, 15},
               {amp, Qt::Key_PageDown, &a3, 5},  {amp, Qt::Key_PageDown, &a3, 0},  {moy, Qt::Key_PageUp, &m, 75},
               {moy, Qt::Key_PageDown, &m, -5},  {moy, Qt::Key_PageDown, &m, -85}};
  for (const auto& p : pages) {
    p.w->setFocus();
    QTest::keyClick(p.w, p.touche);
    EXPECT_EQ(p.modele->position(), p.attendu) << p.w->objectName().toStdString() << " " << p.touche;
  }
  EXPECT_EQ(e.amp[3], 0);
  EXPECT_EQ(e.moyenne, -85);
  g.a.logique.synthese.rangs[3].amplitude.fixeincrement(30);
  QTest::keyClick(amp, Qt::Key_PageUp);
  EXPECT_EQ(e.amp[3], 30) << "the increment when it is larger than a tenth";
}

TEST(Gui, SlidersTrackBarAndSwitchFollowThePointer)
{
  gui g;
  fenetresynthese& l = g.a.logique.synthese;
  l.rangs[3].amplitude.positionne(37);
  l.curseurmoyenne.positionne(123); // 800 positions over fewer rows
  g.a.actualisetout();
  auto glisse = [](QWidget* w, QPoint depuis, QPoint vers) {
    QTest::mousePress(w, Qt::LeftButton, {}, depuis);
    QMouseEvent deplace(QEvent::MouseMove, QPointF(vers), w->mapToGlobal(QPointF(vers)), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &deplace);
    QTest::mouseRelease(w, Qt::LeftButton, {}, vers);
  };
  for (const auto& [nom, modele] : {std::pair{"amplitude3", &l.rangs[3].amplitude}, {"curseurmoyenne", &l.curseurmoyenne}}) {
    QWidget* w = g.trouve(g.synth(), nom);
    // The thumb's line: the track runs from row h - 9 (minimum) up h - 17 rows (maximum).
    const int h = w->height();
    const int etendue = modele->maximum() - modele->minimum();
    const double f = double(modele->position() - modele->minimum()) / etendue;
    const int ligne = h - 9 - static_cast<int>(std::lround(f * (h - 17)));
    const int x = w->width() / 2;
    for (const int d : {-5, 0, 4}) { // anywhere on the 12-row thumb
      const int avant = modele->position();
      glisse(w, {x, ligne + d}, {x, ligne + d});
      EXPECT_EQ(modele->position(), avant) << nom << " grabbed at " << d;
    }
    const int avant = modele->position();
    glisse(w, {x, ligne + 4}, {x, ligne + 4 - 20});
    const double pixel = double(etendue) / (h - 17);
    EXPECT_NEAR(modele->position() - avant, 20 * pixel, pixel) << nom;
  }
  // The track bar: its top is the maximum, its bottom the minimum.
  QWidget* glissiere = g.trouve(g.synth(), "barreamortissement");
  QTest::mouseClick(glissiere, Qt::LeftButton, {}, QPoint(glissiere->width() / 2, 0));
  EXPECT_EQ(l.barreamortissement.position(), 1000);
  QTest::mouseClick(glissiere, Qt::LeftButton, {}, QPoint(glissiere->width() / 2, glissiere->height() - 1));
  EXPECT_EQ(l.barreamortissement.position(), 0);
  // The switch: four positions from the bottom (0) to the top (3), each at its quarter.
  QWidget* sw = g.trouve(g.synth(), "phase5");
  const int haut = 7, bas = sw->height() - 8;
  for (const int o : {3, 0, 2, 1}) {
    QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(sw->width() / 2, bas - o * (bas - haut) / 3));
    EXPECT_EQ(l.rangs[5].phase.cran(), o);
  }
  QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(sw->width() / 2, 0));
  EXPECT_EQ(l.rangs[5].phase.cran(), 3);
}

TEST(Gui, AnImageOutlivesItsGraphWindow)
{
  imageqt img;
  fenetreenregistreuse logique(466, 283);
  auto* fenetre = new fenetregrapheqt(QStringLiteral("Graphes temporels"), logique, img, {},
                                      [] {}, [] {}, [] {});
  QWidget* vue = fenetre->findChild<vueimage*>();
  ASSERT_NE(vue, nullptr);
  dessinefenetre(graphetemps{}, etatdemarre(), img, 120, 90);
  EXPECT_EQ(vue->size(), QSize(120, 90)); // the view takes each new picture's size
  delete fenetre;
  dessinefenetre(graphetemps{}, etatdemarre(), img, 130, 95); // no view any more: the picture alone changes
  EXPECT_EQ(img.rendu().deviceIndependentSize().toSize(), QSize(130, 95));
}

TEST(Gui, SpectrumLedsShowAndHideTheSpectrumWindow)
{
  gui g;
  QWidget* entree = g.trouve(g.synth(), "lampespectreentree");
  QTest::mouseClick(entree, Qt::LeftButton);
  EXPECT_TRUE(g.a.spectres->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowExposed(g.a.spectres.get()));
  EXPECT_EQ(g.a.imagespectre.rendu().deviceIndependentSize().toSize(), QSize(515, 188));
  EXPECT_FALSE(g.a.spectres->isMinimized());
  QTest::mouseClick(entree, Qt::LeftButton);
  EXPECT_FALSE(g.a.spectres->isVisible());
  // Shown again, it opens as a normal window too, where the user last left it.
  g.a.spectres->move(g.a.spectres->pos() + QPoint(37, 23));
  const QPoint laissee = g.a.spectres->pos();
  QTest::mouseClick(g.trouve(g.synth(), "lampespectresortie"), Qt::LeftButton);
  EXPECT_TRUE(g.a.spectres->isVisible());
  EXPECT_FALSE(g.a.spectres->isMinimized());
  EXPECT_EQ(g.a.spectres->pos(), laissee);
}

TEST(Gui, DialogOkAppliesAndHides)
{
  gui g;
  QTest::mouseClick(g.trouve<QPushButton>(g.synth(), "parametres"), Qt::LeftButton);
  ASSERT_TRUE(g.a.parametres->isVisible());
  auto* amplitude = g.trouve<QLineEdit>(g.a.parametres.get(), "champvaleur100");
  EXPECT_EQ(amplitude->text(), "1");
  amplitude->selectAll();
  QTest::keyClicks(amplitude, "2.5");
  auto* frequence = g.trouve<QLineEdit>(g.a.parametres.get(), "champfrequence");
  frequence->setFocus();
  QTest::keyClick(frequence, Qt::Key_Backspace);
  QTest::keyClicks(frequence, "x5."); // letters and points are refused
  EXPECT_EQ(frequence->text(), "105");
  auto* periodes = g.trouve<QLineEdit>(g.a.parametres.get(), "champperiodes");
  periodes->selectAll();
  QTest::keyClicks(periodes, "3,5");
  QTest::mouseClick(g.trouve<QPushButton>(g.a.parametres.get(), "ok"), Qt::LeftButton);
  EXPECT_FALSE(g.a.parametres->isVisible());
  EXPECT_EQ(g.a.logique.etat.ampmax, 2.5);
  EXPECT_EQ(g.a.logique.etat.frequence, 105);
  EXPECT_EQ(g.a.logique.etat.nbperiodes, 3.5);
}

TEST(Gui, TheDialogShowsWhatItsLogicHolds)
{
  gui g;
  QTest::mouseClick(g.trouve<QPushButton>(g.synth(), "parametres"), Qt::LeftButton);
  dialogueparametresqt* d = g.a.parametres.get();
  ASSERT_TRUE(d->isVisible());
  dialogueparametres& l = g.a.logique.parametres;
  // Spectrum type: each radio button sets its scale and stays the only one checked.
  const char* const boutons[] = {"spectrepourcent", "spectreamplitude", "spectreefficace"};
  for (const int k : {2, 1, 0, 2}) {
    QTest::mouseClick(g.trouve<QRadioButton>(d, boutons[k]), Qt::LeftButton);
    EXPECT_EQ(indice(g.a.logique.etat.unitespectre), k) << k;
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(g.trouve<QRadioButton>(d, boutons[j])->isChecked(), j == k) << k << j;
    }
  }
  // Decibels, from the spectrum window's "dB": none of the three; again, RMS back.
  g.a.logique.synthese.lampespectreentree.allume(true);
  g.a.actualisetout();
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.a.spectres->isVisible(); }));
  for (const bool db : {true, false}) {
    QTest::mouseClick(g.trouve<QAbstractButton>(g.a.spectres.get(), "decibels"), Qt::LeftButton);
    EXPECT_EQ(g.a.logique.etat.unitespectre == echellespectre::decibels, db);
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(g.trouve<QRadioButton>(d, boutons[j])->isChecked(), !db && j == 2) << j;
    }
  }
  // Grid type: "Pointillés" is item 1.
  for (const auto& [texte, item] : {std::pair{"Pointillés", 1}, {"Plein", 0}, {"Pointillés", 1}}) {
    for (QRadioButton* r : d->findChildren<QRadioButton*>()) {
      if (r->text() == QString::fromUtf8(texte)) {
        QTest::mouseClick(r, Qt::LeftButton);
      }
    }
    EXPECT_EQ(g.trouve<QRadioButton>(d, "grillepointillee")->isChecked(), item == 1) << texte;
    EXPECT_EQ(g.a.logique.etat.pargraph.pointille, item == 1) << texte;
  }
  // The clickable labels show the logic's captions, before and after a change.
  auto legendes = [&](const char* etat) {
    EXPECT_EQ(g.trouve<QLabel>(d, "textegraduations")->text().toStdString(), l.textegraduations()) << etat;
    for (const auto& [nom, e] : {std::pair{"textelargeurcopie", &l.textelargeurcopie}, {"textehauteurcopie", &l.textehauteurcopie}}) {
      EXPECT_EQ(g.trouve<QLabel>(d, nom)->text().toStdString(), e->texte) << etat << " " << nom;
    }
  };
  legendes("open");
  ASSERT_TRUE(repondsaisie(QStringLiteral("7"), [&] { QTest::mouseClick(g.trouve(d, "textegraduations"), Qt::LeftButton); }));
  ASSERT_TRUE(repondsaisie(QStringLiteral("20"), [&] { QTest::mouseClick(g.trouve(d, "textelargeurcopie"), Qt::LeftButton); }));
  ASSERT_TRUE(repondsaisie(QStringLiteral("12,5"), [&] { QTest::mouseClick(g.trouve(d, "textehauteurcopie"), Qt::LeftButton); }));
  EXPECT_EQ(g.a.logique.etat.pargraph.longgrad, 7);
  legendes("changed");
  // Each colour label is written in the colour it sets.
  std::vector<const QLabel*> couleurs;
  for (const QLabel* w : d->findChildren<QLabel*>()) {
    if (w->toolTip() == QStringLiteral("Cliquer pour choisir la couleur")) {
      couleurs.push_back(w);
    }
  }
  ASSERT_EQ(couleurs.size(), dialogueparametres::couleurs().size());
  for (std::size_t i = 0; i < couleurs.size(); ++i) {
    const couleur c = l.couleurde(static_cast<int>(i));
    const std::string texte = dialogueparametres::couleurs()[i].texte;
    EXPECT_EQ(couleurs[i]->text().toStdString(), texte) << i;
    EXPECT_EQ(couleurs[i]->palette().color(QPalette::WindowText), QColor(static_cast<int>(rouge(c)), static_cast<int>(vert(c)), static_cast<int>(bleu(c))))
        << texte;
  }
  // Every name reads on what it is painted on (4.5:1): white, yellow and cyan on black, the
  // others on the dialog's silver; also once the colours change.
  auto lisibles = [&](const char* etat) {
    for (std::size_t i = 0; i < couleurs.size(); ++i) {
      const QPalette p = couleurs[i]->palette();
      EXPECT_TRUE(couleurs[i]->autoFillBackground()) << i;
      EXPECT_GE(contraste(depuisqt(p.color(QPalette::WindowText)), depuisqt(p.color(QPalette::Window))), 4.5)
          << etat << " " << dialogueparametres::couleurs()[i].texte;
    }
  };
  lisibles("start");
  EXPECT_EQ(depuisqt(couleurs[1]->palette().color(QPalette::Window)), teintes::noir); // "Couleur signal", white
  EXPECT_EQ(depuisqt(couleurs[4]->palette().color(QPalette::Window)), teintes::argent); // harmonic 1, maroon
  for (std::size_t i = 0; i < couleurs.size(); ++i) {
    l.couleurde(static_cast<int>(i)) = i % 2 == 0 ? teintes::noir : rgb(200, 200, 210);
  }
  g.a.actualisetout();
  lisibles("changed");
}

TEST(Gui, CopyPutsThreeFormsOnTheClipboard)
{
  gui g;
  QTest::mouseClick(g.trouve<QAbstractButton>(g.a.graphe.get(), "copier"), Qt::LeftButton);
  const QMimeData* donnees = QApplication::clipboard()->mimeData();
  ASSERT_NE(donnees, nullptr);
  ASSERT_TRUE(donnees->hasFormat("image/svg+xml"));
  ASSERT_TRUE(donnees->hasFormat("application/pdf"));
  ASSERT_TRUE(donnees->hasFormat("image/png"));
  EXPECT_TRUE(donnees->data("image/svg+xml").contains("viewBox=\"0 0 567 416\""));
  EXPECT_TRUE(donnees->data("application/pdf").contains("/MediaBox [0 0 425.000000 312.000000]"));
  EXPECT_EQ(QImage::fromData(donnees->data("image/png"), "PNG").size(), QSize(567, 416));
}

TEST(Gui, FlatButtonsHoverColour)
{
  gui g;
  auto* b = g.trouve<QAbstractButton>(g.a.graphe.get(), "divisetemps");
  QTest::mouseMove(b, b->rect().center());
  ASSERT_TRUE(QTest::qWaitFor([b] { return b->underMouse(); }));
  const QImage vue = b->grab().toImage();
  EXPECT_EQ(vue.pixelColor(vue.width() - 6, vue.height() / 2), boutonplat::coulsurvol());
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(g.a.logique.etat.tmax, 0.006);
}

TEST(Gui, RefusedEntryStaysAsTypedAndComingBackReloads)
{
  gui g;
  QTest::mouseClick(g.trouve<QPushButton>(g.synth(), "parametres"), Qt::LeftButton);
  dialogueparametresqt* d = g.a.parametres.get();
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  auto* amplitude = g.trouve<QLineEdit>(d, "champvaleur100");
  const char* const champs[] = {"champfrequence", "champcoefmoyenne", "champincrement", "champperiodes"};
  std::vector<QString> ouverts;
  for (const char* nom : champs) {
    ouverts.push_back(g.trouve<QLineEdit>(d, nom)->text());
  }
  amplitude->selectAll();
  QTest::keyClicks(amplitude, "0");
  // The error box is modal: answer it as a user would, once it is up.
  bool vue = false;
  QTimer::singleShot(50, [&] {
    if (QWidget* boite = QApplication::activeModalWidget()) {
      vue = boite->windowTitle() == "Erreur";
      boite->close();
    }
  });
  QTest::mouseClick(g.trouve<QPushButton>(d, "ok"), Qt::LeftButton);
  EXPECT_TRUE(vue);
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(amplitude->text(), "0"); // still as typed
  EXPECT_EQ(g.a.logique.etat.ampmax, 1);

  // The other fields edited without OK: they come back to the state as well.
  for (std::size_t i = 0; i < std::size(champs); ++i) {
    auto* champ = g.trouve<QLineEdit>(d, champs[i]);
    champ->selectAll();
    QTest::keyClicks(champ, "3");
    EXPECT_NE(champ->text(), ouverts[i]) << champs[i];
  }
  g.synth()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(g.synth()));
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  EXPECT_EQ(amplitude->text(), "1"); // reloaded from the state
  for (std::size_t i = 0; i < std::size(champs); ++i) {
    EXPECT_EQ(g.trouve<QLineEdit>(d, champs[i])->text(), ouverts[i]) << champs[i];
  }
}

TEST(Gui, TheF0EntryIsReachedWithTabAndOpenedWithEnterOrSpace)
{
  gui g;
  // Tab from the first control until the named one has the focus.
  auto tabulejusqua = [&](const char* nom) {
    g.a.synth->activateWindow(); // back from a box
    EXPECT_TRUE(QTest::qWaitForWindowActive(g.synth()));
    g.trouve(g.synth(), "curseurmoyenne")->setFocus();
    for (int i = 0; i < 120; ++i) {
      QWidget* f = QApplication::focusWidget();
      if (f != nullptr && f->objectName() == QLatin1String(nom)) {
        return f;
      }
      QTest::keyClick(f != nullptr ? f : g.synth(), Qt::Key_Tab);
    }
    return static_cast<QWidget*>(nullptr);
  };
  QWidget* affichage = tabulejusqua("affichagef0");
  ASSERT_NE(affichage, nullptr) << "the knob's number is in the Tab order";
  // Focused, the display shows a frame.
  const QImage avec = affichage->grab().toImage();
  g.trouve(g.synth(), "molettef0")->setFocus();
  const QImage sans = affichage->grab().toImage();
  EXPECT_NE(avec, sans) << "a focused display looks focused";
  affichage->setFocus();
  ASSERT_TRUE(repondsaisie(QStringLiteral("250"), [&] { QTest::keyClick(affichage, Qt::Key_Return); }));
  EXPECT_EQ(g.a.logique.etat.f0, 250);
  ASSERT_TRUE(g.a.logique.synthese.textef0tape.visible);
  // The typed f0 that takes the display's place is reached and opened the same way.
  auto* tape = static_cast<QLabel*>(tabulejusqua("textef0tape"));
  ASSERT_NE(tape, nullptr) << "the typed f0 is in the Tab order";
  EXPECT_NE(tape->frameStyle(), QFrame::NoFrame) << "framed while focused";
  ASSERT_TRUE(repondsaisie(QStringLiteral("40"), [&] { QTest::keyClick(tape, Qt::Key_Space); }));
  EXPECT_EQ(g.a.logique.etat.f0, 40);
  g.trouve(g.synth(), "molettef0")->setFocus();
  EXPECT_EQ(tape->frameStyle(), QFrame::NoFrame);
}

TEST(Gui, TheInputBoxIsWideEnoughForItsWholeTitle)
{
  // The window manager elides a title wider than its bar ("Fréque...culière"): the box leaves
  // room for the title in bold and the bar's icon and buttons.
  gui g;
  QString titre;
  int largeur = 0;
  QTimer attente;
  QObject::connect(&attente, &QTimer::timeout, [&] {
    if (auto* boite = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
      titre = boite->windowTitle();
      largeur = boite->width();
      boite->reject();
      attente.stop();
    }
  });
  attente.start(10);
  QTest::mouseClick(g.trouve(g.synth(), "affichagef0"), Qt::LeftButton);
  ASSERT_EQ(titre, QStringLiteral("Fréquence particulière"));
  QFont gras = QApplication::font();
  gras.setBold(true);
  EXPECT_GE(largeur, QFontMetrics(gras).horizontalAdvance(titre) + 100);
}

TEST(Gui, TheWindowsMenuBringsBackEveryWindow)
{
  gui g;
  QMenu* menu = g.synth()->findChild<QMenu*>(QStringLiteral("menufenetres"));
  ASSERT_NE(menu, nullptr);
  auto action = [&](const char* nom) {
    QAction* a = menu->findChild<QAction*>(QLatin1String(nom));
    EXPECT_NE(a, nullptr) << nom;
    return a;
  };
  auto ouvre = [&] { emit menu->aboutToShow(); }; // as the menu updates itself when it opens
  // The time graph closed with its close box is minimized; the menu brings it back, drawn anew.
  boitedefermeture(g.a.graphe.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.a.graphe->isMinimized(); }));
  g.a.logique.synthese.rangs[1].amplitude.positionne(80);
  action("ramenegraphe")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !g.a.graphe->isMinimized() && g.a.graphe->isVisible(); }));
  EXPECT_EQ(g.a.logique.etat.amp[1], 80);
  // The spectra: only while a spectrum light is on; closed with their close box, they come back.
  ouvre();
  EXPECT_FALSE(action("ramenespectres")->isEnabled());
  g.a.logique.synthese.lampespectreentree.allume(true);
  g.a.actualisetout();
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.a.spectres->isVisible(); }));
  boitedefermeture(g.a.spectres.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !g.a.spectres->isVisible(); }));
  ouvre();
  ASSERT_TRUE(action("ramenespectres")->isEnabled());
  action("ramenespectres")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.a.spectres->isVisible(); }));
  EXPECT_TRUE(g.a.logique.spectres.visible());
  // Mesures and the filter response, closed, come back the same way.
  for (const auto& fenetre : {std::pair{"ramenemesures", static_cast<QWidget*>(g.a.mesures.get())},
                              std::pair{"ramenebode", static_cast<QWidget*>(g.a.bode.get())}}) {
    const char* nom = fenetre.first;
    QWidget* w = fenetre.second; // (a lambda may not capture a structured binding in clang 14)
    action(nom)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isVisible(); })) << nom;
    boitedefermeture(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); })) << nom;
    action(nom)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isVisible(); })) << nom;
  }
  // The dialog: only while it is open.
  ouvre();
  EXPECT_FALSE(action("ramenerparametres")->isEnabled());
}

TEST(Gui, TheDisplayMenusProjectionAndPrintSwitches)
{
  gui g;
  auto* projection = g.a.synth->findChild<QAction*>(QStringLiteral("actionprojection"));
  auto* impression = g.a.synth->findChild<QAction*>(QStringLiteral("actionimpression"));
  ASSERT_TRUE(projection && impression);
  EXPECT_TRUE(projection->isCheckable() && impression->isCheckable());
  QWidget* f0 = g.a.synth->findChild<QWidget*>(QStringLiteral("affichagef0"));
  QWidget* amplitude = g.a.synth->findChild<QWidget*>(QStringLiteral("affichageamplitude5"));
  QWidget* voisine = g.a.synth->findChild<QWidget*>(QStringLiteral("affichageamplitude6"));
  ASSERT_TRUE(f0 && amplitude && voisine);
  const QRect placef0 = f0->geometry(), placeamplitude = amplitude->geometry();
  const QSize graphe = g.a.graphe->size();
  const QSize synth = g.a.synth->size();
  projection->trigger();
  EXPECT_TRUE(g.a.logique.etat.enprojection);
  // The displays zoomed within the window, a rank's clear of the next one's; the window as it was.
  EXPECT_GE(f0->height(), placef0.height() * 3 / 2);
  EXPECT_GE(amplitude->height(), placeamplitude.height() * 3 / 2);
  EXPECT_LT(amplitude->geometry().right(), voisine->geometry().left());
  for (QWidget* w : {f0, amplitude}) {
    EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
  }
  EXPECT_EQ(g.a.synth->size(), synth);
  // The windows laid out for the projected screen (windows/pavage's tests), inside it.
  EXPECT_TRUE(g.a.graphe->screen()->availableGeometry().contains(g.a.graphe->frameGeometry()));
  projection->trigger();
  EXPECT_FALSE(g.a.logique.etat.enprojection);
  EXPECT_EQ(f0->geometry(), placef0);
  EXPECT_EQ(amplitude->geometry(), placeamplitude);
  EXPECT_EQ(g.a.graphe->size(), graphe);

  // Copies for paper: a PNG on opaque white; as the windows, on a transparent background.
  auto pngcopie = [&g] {
    QTest::mouseClick(g.trouve<QAbstractButton>(g.a.graphe.get(), "copier"), Qt::LeftButton);
    return QImage::fromData(QApplication::clipboard()->mimeData()->data("image/png"), "PNG");
  };
  EXPECT_EQ(qAlpha(pngcopie().pixel(0, 0)), 0);
  impression->trigger();
  EXPECT_TRUE(g.a.logique.etat.pourimpression);
  const QImage papier = pngcopie();
  EXPECT_EQ(papier.pixel(0, 0), qRgba(255, 255, 255, 255));
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->data("image/svg+xml").contains("Sortie"));
}
