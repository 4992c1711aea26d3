#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "graph/echelle.h"
#include "graph/projection.h"
#include "physics/signal.h"
#include "drawings/graphetemps.h"
#include "physics/mesures.h"
#include "physics/transitoire.h"
#include "tests/support/enregistreur.h"
#include "tests/support/etats.h"

using namespace harmonie;

namespace {
constexpr int W = 500, H = 300;

// The curves of a drawing: runs of demilargeur traits drawn after the axes and the title.
std::vector<std::vector<trait>> courbes(const enregistreur& r, int n)
{
  // Curves follow the last axis line (the horizontal axis drawn again).
  const int largeur = r.W;
  std::size_t debut = 0;
  for (std::size_t i = 0; i < r.traits.size(); ++i) {
    const trait& t = r.traits[i];
    if (t.x1 == 15 && t.x2 == largeur - 15 && t.y1 == t.y2 && t.crayon == teintes::gris) {
      debut = i + 1;
    }
  }
  std::vector<std::vector<trait>> out;
  for (std::size_t i = debut; i + static_cast<std::size_t>(n) <= r.traits.size(); i += static_cast<std::size_t>(n)) {
    out.emplace_back(r.traits.begin() + static_cast<long>(i), r.traits.begin() + static_cast<long>(i) + n);
  }
  return out;
}

enregistreur dessine(const etatsynth& e)
{
  imageenregistreuse img;
  dessinefenetre(graphetemps{}, e, img, W, H);
  EXPECT_EQ(img.assignations, 1);
  return std::move(*img.picture);
}
} // namespace

TEST(Tracetemps, CurvesInOrderAcrossTheFrame)
{
  etatsynth e = etatdemarre();
  e.forme = formesignal::carre;
  e.voirsignal = true;
  e.amp[1] = 100;
  e.amp[2] = 50;
  e.voirharmo[1] = true;
  e.voirharmo[2] = true;
  e.coulsortie = teintes::rouge;
  recalcule(e);
  const enregistreur r = dessine(e);
  const auto c = courbes(r, e.demilargeur);
  ASSERT_EQ(c.size(), 5u);
  const couleur ordre[] = {teintes::blanc, teintes::bordeaux, teintes::bleu, teintes::jaune, teintes::rouge};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(c[k].front().crayon, ordre[k]) << k;
    EXPECT_EQ(c[k].back().crayon, ordre[k]) << k;
    EXPECT_EQ(c[k].front().x1, 15);
    EXPECT_EQ(c[k].back().x2, W - 15);
    for (std::size_t i = 1; i < c[k].size(); ++i) {
      EXPECT_EQ(c[k][i].x1, c[k][i - 1].x2); // one polyline
    }
  }
  // The synthesized curve follows synthese at each segment end.
  for (int i = 1; i <= e.demilargeur; i += 37) {
    const double t = e.tmin + (static_cast<double>(i) / e.demilargeur) * (e.tmax - e.tmin);
    EXPECT_EQ(c[3][static_cast<std::size_t>(i - 1)].y2, projection::lineaire(10, H - 10, e.ymax, e.ymin).pixel(synthese(e, t)));
  }
  // Harmonic 1 alone, phase 0: starts on the value 0.
  EXPECT_EQ(c[1].front().y1, projection::lineaire(10, H - 10, e.ymax, e.ymin).pixel(0));
}

TEST(Tracetemps, TitleBackgroundAndTextBoxes)
{
  etatsynth e = etatdemarre();
  enregistreur fenetre = dessine(e);
  const textetrace* titre = fenetre.texte("t (s)");
  ASSERT_NE(titre, nullptr);
  // At W - 25, moved in as far as the picture's edge would cut it (the recorder's 30 pixels).
  EXPECT_EQ(titre->x, std::min(W - 25, W - fenetre.largeurtexte("t (s)")));
  EXPECT_EQ(titre->x, W - 30);
  EXPECT_EQ(titre->y, projection::lineaire(10, H - 10, e.ymax, e.ymin).pixel(0) - 16);
  EXPECT_EQ(titre->couleurtexte, teintes::gris);
  ASSERT_EQ(fenetre.remplissages.size(), 1u);
  EXPECT_EQ(fenetre.remplissages[0].x2, W);
  EXPECT_EQ(fenetre.remplissages[0].y2, H);
  EXPECT_EQ(fenetre.remplissages[0].brosse, teintes::noir);
  EXPECT_EQ(titre->brosse, teintes::noir);

  enregistreur copie(W, H);
  dessinecopie(graphetemps{}, e, copie, W, H);
  EXPECT_TRUE(copie.remplissages.empty()); // never a background on the copy
  EXPECT_EQ(copie.texte("t (s)")->brosse, teintes::blanc);
  // Apart from the background, the copy is the same drawing.
  ASSERT_EQ(copie.traits.size(), fenetre.traits.size());
  for (std::size_t i = 0; i < copie.traits.size(); ++i) {
    EXPECT_EQ(copie.traits[i].x2, fenetre.traits[i].x2);
    EXPECT_EQ(copie.traits[i].y2, fenetre.traits[i].y2);
  }
  EXPECT_EQ(copie.chaines(), fenetre.chaines());

  e.fondnoir = false;
  const enregistreur blanc = dessine(e);
  EXPECT_TRUE(blanc.remplissages.empty());
  EXPECT_EQ(blanc.texte("t (s)")->brosse, teintes::blanc);
}

TEST(Tracetemps, ShapesOfSpecialCurves)
{
  etatsynth e = etatdemarre();
  e.voirharmo[4] = true; // amplitude 0: a flat line on the value 0
  e.voirsignal = true; // free synthesis: no ideal waveform
  e.amp[1] = 80;
  e.phase[1] = 90;
  e.voirharmo[1] = true;
  e.ampmax = 2;
  recalcule(e);
  const enregistreur r = dessine(e);
  const auto c = courbes(r, e.demilargeur);
  ASSERT_EQ(c.size(), 4u); // harmonics 1 and 4, synthesis, output
  EXPECT_EQ(c[0].front().y1, projection::lineaire(10, H - 10, e.ymax, e.ymin).pixel(1.6)); // starts at its peak
  const int zero = projection::lineaire(10, H - 10, e.ymax, e.ymin).pixel(0);
  for (const trait& t : c[1]) {
    EXPECT_EQ(t.y2, zero);
  }
  EXPECT_TRUE(r.traitsde(teintes::blanc).empty());
}

TEST(Tracetemps, SegmentsFollowTheWindowNotTheTarget)
{
  etatsynth e = etatdemarre();
  e.demilargeur = 60;
  enregistreur copie(567, 416);
  dessinecopie(graphetemps{}, e, copie, 567, 416);
  const auto c = courbes(copie, 60);
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(c[0].back().x2, 567 - 15);

  e.demilargeur = 0;
  enregistreur vide(W, H);
  dessinecopie(graphetemps{}, e, vide, W, H);
  EXPECT_TRUE(vide.traitsde(teintes::jaune).empty());
}

TEST(Tracetemps, PictureIsHandedOverWhenDrawingFails)
{
  class casse : public image {
  public:
    std::unique_ptr<cible> nouvellebitmap(int largeur, int hauteur) override
    {
      struct fragile : enregistreur {
        using enregistreur::enregistreur;
        void trace(int x, int y) override
        {
          if (traits.size() > 30) {
            throw std::runtime_error("drawing failed");
          }
          enregistreur::trace(x, y);
        }
      };
      return std::make_unique<fragile>(largeur, hauteur);
    }
    void assigne(std::unique_ptr<cible> b) noexcept override
    {
      const auto* r = dynamic_cast<const enregistreur*>(b.get());
      recue = r != nullptr ? r->traits.size() : 0;
    }
    std::size_t recue = 0;
  } img;
  const etatsynth e = etatdemarre();
  EXPECT_THROW(dessinefenetre(graphetemps{}, e, img, W, H), std::runtime_error);
  EXPECT_EQ(img.recue, 31u); // what was drawn so far
}

TEST(Tracetemps, NothingForAnEmptySize)
{
  const etatsynth e = etatdemarre();
  imageenregistreuse img;
  dessinefenetre(graphetemps{}, e, img, 0, 100);
  dessinefenetre(graphetemps{}, e, img, 100, -5);
  EXPECT_EQ(img.assignations, 0);
}

namespace {
// A filtered square-like signal switched on, its value range computed as the refresh does.
etatsynth etatdemarrage(typefiltre f, double periodes)
{
  etatsynth e = etatdemarre();
  e.amp[1] = 100;
  e.amp[3] = 33;
  e.filtre = f;
  e.f0 = 150;
  e.amort = 0.3;
  e.voirtransitoire = true;
  e.periodestransitoire = periodes;
  e.coulsortie = teintes::rouge;
  calculsortie(e);
  graphetemps{}.plagedemarrage(e);
  return e;
}
} // namespace

TEST(Tracetemps, SwitchedOnCurvesRiseFromZeroBesideTheDottedSteadyOutput)
{
  for (const typefiltre f : {typefiltre::passebas, typefiltre::passehaut}) {
    const etatsynth e = etatdemarrage(f, 4);
    const enregistreur r = dessine(e);
    std::vector<double> ts;
    instantstransitoire(e, ts);
    const std::size_t n = ts.size() - 1;
    // 24 instants a period of rank 3 over 4 periods: more than the window's 240 segments.
    ASSERT_EQ(n, 288u);
    const intervalletemps i = intervalletransitoire(e);
    EXPECT_EQ(i.tmin, 0);
    EXPECT_EQ(ts.back(), i.tmax);
    const projection px = projection::lineaire(15, W - 15, 0, i.tmax);
    const projection py = projection::lineaire(10, H - 10, e.ymax, e.ymin);
    const transitoire t(e);
    // The steady output dotted, then the input and the output from rest in full, each rising
    // from 0 at t = 0; the output at the exact closed form; last, the legend's lines of the
    // three, with their curves' pens.
    const std::vector<trait> rouges = r.traitsde(teintes::rouge);
    const std::vector<trait> jaunes = r.traitsde(teintes::jaune);
    ASSERT_EQ(rouges.size(), n + (n + 1) + 2);
    ASSERT_EQ(jaunes.size(), n + 1 + 1);
    EXPECT_EQ(rouges[rouges.size() - 2].style, stylecrayon::plein);
    EXPECT_EQ(rouges.back().style, stylecrayon::pointille);
    EXPECT_EQ(jaunes.back().style, stylecrayon::plein);
    for (const auto& [nom, premier] : {std::pair{"Entrée", &jaunes.back()}, {"Sortie", &rouges[rouges.size() - 2]},
                                       {"Sortie permanente", &rouges.back()}}) {
      const textetrace* x = r.texte(nom);
      ASSERT_NE(x, nullptr) << nom;
      EXPECT_EQ(x->couleurtexte, premier->crayon) << nom;
      EXPECT_EQ(x->brosse, teintes::noir) << nom; // the window's background
      EXPECT_LT(premier->x2, x->x) << nom; // its line on its left
      EXPECT_GE(premier->y1, x->y) << nom;
      EXPECT_LT(premier->y1, x->y + r.hauteurligne) << nom;
    }
    for (std::size_t k = 0; k < n; ++k) {
      EXPECT_EQ(rouges[k].style, stylecrayon::pointille);
      EXPECT_EQ(rouges[k].y2, py.pixel(t.permanente(ts[k + 1]))) << k;
    }
    EXPECT_EQ(jaunes[0].x1, px.pixel(0));
    EXPECT_EQ(jaunes[0].y1, py.pixel(0));
    EXPECT_EQ(jaunes[0].y2, py.pixel(t.entree(0)));
    EXPECT_EQ(rouges[n].y1, py.pixel(0));
    EXPECT_EQ(rouges[n].y2, py.pixel(t.sortie(0)));
    for (std::size_t k = 1; k <= n; k += 17) {
      EXPECT_EQ(rouges[n + k].style, stylecrayon::plein);
      EXPECT_EQ(rouges[n + k].x2, px.pixel(ts[k]));
      EXPECT_EQ(rouges[n + k].y2, py.pixel(t.sortie(ts[k]))) << k;
      EXPECT_EQ(jaunes[k].y2, py.pixel(t.entree(ts[k]))) << k;
    }
    EXPECT_EQ(rouges[2 * n].x2, W - 15);
    // Every value drawn within the range: the range holds the overshoot.
    for (const trait& x : rouges) {
      EXPECT_GE(x.y2, 10);
      EXPECT_LE(x.y2, H - 10);
    }
  }
}

TEST(Tracetemps, TheSettlingTimeIsMarkedWhereItFallsAndWrittenOtherwise)
{
  const conventionnombres virgule = conventionnombres::francaise();
  // The settling time here is 6.71 ms (10 ms a period): over 1 period its value right of its
  // mark; over 0.7 left of it, the picture ending first; over 10 right of it but clear of the
  // axis labels; over 0.5 in the top left corner with an arrow, without a mark.
  enum class ou { droite, gauche, dehors };
  struct cas {
    double periodes;
    ou place;
  };
  for (const cas c : {cas{1, ou::droite}, cas{0.7, ou::gauche}, cas{10, ou::droite}, cas{0.5, ou::dehors}}) {
    const etatsynth e = etatdemarrage(typefiltre::passebas, c.periodes);
    const double ts = *calculmesures(e).transitoire.etablissement;
    ASSERT_NEAR(ts, 0.00671, 1e-5);
    imageenregistreuse img;
    dessinefenetre(graphetemps(virgule), e, img, W, H);
    enregistreur& r = *img.picture;
    const std::string texte = "5 % : " + avecprefixe(ts, "s", virgule) + (c.place == ou::dehors ? " →" : "");
    const textetrace* t = r.texte(texte);
    ASSERT_NE(t, nullptr) << texte;
    EXPECT_EQ(t->y, 10);
    const int largeur = r.largeurtexte(texte);
    // Clear of every other text (the axes' labels, "t (s)").
    for (const textetrace& autre : r.textes) {
      if (&autre != t) {
        const bool disjoints = autre.x + r.largeurtexte(autre.texte) <= t->x || t->x + largeur <= autre.x ||
                               autre.y + r.hauteurligne <= t->y || t->y + r.hauteurligne <= autre.y;
        EXPECT_TRUE(disjoints) << c.periodes << " over " << autre.texte;
      }
    }
    const projection px = projection::lineaire(15, W - 15, 0, intervalletransitoire(e).tmax);
    // The mark: dashed across the graph, a pen no grid line has (plain or dotted).
    std::vector<trait> marques;
    for (const trait& x : r.traitsde(teintes::gris)) {
      if (x.x1 == x.x2 && x.y1 == 10 && x.y2 == H - 10 && x.x1 != 15) {
        marques.push_back(x);
      }
    }
    for (const trait& x : marques) {
      EXPECT_EQ(x.style, stylecrayon::tirets);
      EXPECT_NE(x.style, stylecrayon::pointille);
      EXPECT_NE(x.crayon, coulgrille);
    }
    if (c.place == ou::dehors) {
      EXPECT_TRUE(marques.empty());
      EXPECT_LT(t->x, W / 3);
      continue;
    }
    ASSERT_EQ(marques.size(), 1u);
    EXPECT_EQ(marques[0].x1, px.pixel(ts));
    if (c.place == ou::gauche) {
      EXPECT_EQ(t->x + largeur, px.pixel(ts) - 4) << c.periodes;
    } else {
      EXPECT_GE(t->x, px.pixel(ts) + 4) << c.periodes;
      EXPECT_LE(t->x + largeur, W) << c.periodes;
    }
  }
  // Without a filter: the input alone, no mark, no text.
  etatsynth e = etatdemarrage(typefiltre::sans, 4);
  const enregistreur r = dessine(e);
  EXPECT_TRUE(r.traitsde(teintes::rouge).empty());
  for (const std::string& s : r.chaines()) {
    EXPECT_EQ(s.find("5 %"), std::string::npos) << s;
  }
}

TEST(Tracetemps, AKeptSwitchedOnDrawingFollowsEveryChange)
{
  // One drawing kept from picture to picture, as a window's, against a new one for each state.
  graphetemps garde;
  auto dessinegarde = [&garde](etatsynth& e) {
    garde.plagedemarrage(e);
    imageenregistreuse img;
    dessinefenetre([&garde](const etatsynth& x, cible& c, int L, int Ht, support s) { garde(x, c, L, Ht, s); }, e,
                   img, W, H);
    return std::move(*img.picture);
  };
  auto memes = [](const enregistreur& a, const enregistreur& b) {
    if (a.traits.size() != b.traits.size() || a.chaines() != b.chaines()) {
      return false;
    }
    for (std::size_t i = 0; i < a.traits.size(); ++i) {
      const trait &x = a.traits[i], &y = b.traits[i];
      if (x.x1 != y.x1 || x.y1 != y.y1 || x.x2 != y.x2 || x.y2 != y.y2 || x.style != y.style) {
        return false;
      }
    }
    return true;
  };
  etatsynth e = etatdemarrage(typefiltre::passebas, 4);
  dessinegarde(e);
  const std::vector<void (*)(etatsynth&)> changements = {
      [](etatsynth& x) { x.amp[3] = 80; }, // the signal
      [](etatsynth& x) { x.amort = 0.6; }, // m: other free motions
      [](etatsynth& x) { x.f0 = 90; },
      [](etatsynth& x) { x.filtre = typefiltre::passehaut; },
      [](etatsynth& x) { x.periodestransitoire = 3; },
      [](etatsynth& x) { x.demilargeur = 200; },
  };
  for (std::size_t k = 0; k < changements.size(); ++k) {
    changements[k](e);
    calculsortie(e);
    const enregistreur garde_ = dessinegarde(e);
    etatsynth neuf = e;
    graphetemps{}.plagedemarrage(neuf);
    EXPECT_EQ(neuf.ymax, e.ymax) << k;
    imageenregistreuse img;
    dessinefenetre(graphetemps{}, neuf, img, W, H);
    EXPECT_TRUE(memes(garde_, *img.picture)) << "change " << k;
  }
}
