// Every text of every graph fits: inside its picture, and no two texts' boxes overlap. Over a
// table of graphs and setups (spans, frequencies, scales, values, switched on, print copies), of
// picture sizes (the windows at a desk, a copy, a projected screen's windows at 1366 x 768 and
// 1024 x 768 and smaller) and in both languages; the target measures its texts at their font's
// size, so that a projected drawing's large labels take their real room.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "commandline/lettres.h"
#include "drawings/bode.h"
#include "drawings/graphetemps.h"
#include "drawings/spectre.h"
#include "graph/echelle.h"
#include "graph/langue.h"
#include "graph/placetextes.h"
#include "tests/support/enregistreur.h"
#include "tests/support/etats.h"
#include "traductions/catalogueanglais.h"

using namespace harmonie;

namespace {

struct reglage {
  std::string nom;
  std::function<void(etatsynth&)> faire;
};

// The time span of n periods, as the program sets it.
void periodes(etatsynth& e, double n)
{
  e.nbperiodes = n;
  e.tmin = 0;
  e.tmax = n / e.frequence;
  echelle(e.pastemps, e.tmin, e.tmax, false);
}

etatsynth carrefiltre()
{
  etatsynth e = etatdemarre();
  e.forme = formesignal::carre;
  for (int k = 1; k <= nbrangs; k += 2) {
    e.amp[rg(k)] = 100.0 / k;
  }
  e.voirsignal = true;
  e.voirharmo[3] = true;
  e.filtre = typefiltre::passebas;
  e.f0 = 150;
  e.amort = 0.3;
  e.spectreentree = e.spectresortie = true;
  return e;
}

std::vector<reglage> reglagestemps()
{
  return {{"10 ms", [](etatsynth&) {}},
          {"2.5 ms", [](etatsynth& e) { periodes(e, 0.25); }},
          {"9 periods", [](etatsynth& e) { periodes(e, 9); }},
          {"999999 Hz", [](etatsynth& e) {
             e.frequence = 999999;
             periodes(e, 1);
           }},
          {"every curve", [](etatsynth& e) { e.voirharmo.fill(true); }},
          {"negative mean", [](etatsynth& e) { e.moyenne = -300; }},
          {"switched on", [](etatsynth& e) {
             e.voirtransitoire = true;
             e.periodestransitoire = 3;
           }},
          {"switched on beyond the span", [](etatsynth& e) {
             e.voirtransitoire = true;
             e.periodestransitoire = 0.5;
           }}};
}

std::vector<reglage> reglagesspectre()
{
  std::vector<reglage> r;
  for (const char u : {'P', 'A', 'R', 'D'}) {
    r.push_back({std::string("scale ") + u, [u](etatsynth& e) {
                   e.unitespectre = *echellede(u);
                   e.voirvaleurs = true;
                 }});
  }
  r.push_back({"without values", [](etatsynth&) {}});
  r.push_back({"wide values", [](etatsynth& e) {
                 e.voirvaleurs = true;
                 e.ampmax = 1.23e-7;
                 e.unitespectre = echellespectre::efficace;
                 e.moyenne = -250;
               }});
  r.push_back({"output alone", [](etatsynth& e) {
                 e.voirvaleurs = true;
                 e.spectreentree = false;
               }});
  return r;
}

std::vector<reglage> reglagesbode()
{
  return {{"low-pass under the floor", [](etatsynth& e) { e.f0 = 1; }},
          {"band-pass", [](etatsynth& e) {
             e.filtre = typefiltre::passebande;
             e.f0 = 300;
             e.amort = 0.05;
           }},
          {"high-pass, f0 far right", [](etatsynth& e) {
             e.filtre = typefiltre::passehaut;
             e.f0 = 900000;
           }}};
}

struct graphe {
  const char* nom;
  dessin d;
  std::vector<reglage> reglages;
};

std::vector<graphe> graphes()
{
  return {{"time graph", graphetemps{}, reglagestemps()},
          {"spectrum", tracespectre, reglagesspectre()},
          {"filter response", dessinbode(conventionnombres::portable()), reglagesbode()}};
}

// A picture's size, on a window or a copy, at a desk or projected (the factor its size gives).
struct taillecas {
  int W, H;
  support s;
  bool projete;
};

const taillecas tailles[] = {
    {420, 137, support::fenetre, false}, // a small time-graph window
    {436, 173, support::fenetre, false}, // the time graph as it opens
    {465, 188, support::fenetre, false}, // the spectra as they open
    {567, 416, support::copie, false},   // a copy, for paper
    {1134, 416, support::copie, false},  // a wide copy
    {798, 661, support::fenetre, true},  // projected at 1366 x 768
    {592, 661, support::fenetre, true},  // projected at 1024 x 768
    {500, 400, support::fenetre, true},  // projected, tiled smaller
    {1290, 700, support::fenetre, true}, // projected on a larger screen
};

std::string defauts(const enregistreur& r)
{
  std::string d;
  std::vector<const textetrace*> t;
  for (const textetrace& x : r.textes) {
    if (!x.texte.empty()) {
      t.push_back(&x);
    }
  }
  for (std::size_t i = 0; i < t.size(); ++i) {
    const boite a{t[i]->x, t[i]->y, t[i]->x + t[i]->largeur, t[i]->y + t[i]->hauteur};
    if (a.x1 < 0 || a.y1 < 0 || a.x2 > r.W || a.y2 > r.H) {
      d += " [" + t[i]->texte + "] cut by the edge;";
    }
    for (std::size_t j = i + 1; j < t.size(); ++j) {
      const boite b{t[j]->x, t[j]->y, t[j]->x + t[j]->largeur, t[j]->y + t[j]->hauteur};
      if (touche(a, b, 0)) {
        d += " [" + t[i]->texte + "] over [" + t[j]->texte + "];";
      }
    }
  }
  return d;
}

enregistreur dessine(const graphe& g, etatsynth e, const taillecas& t)
{
  e.enprojection = t.projete;
  if (e.voirtransitoire) {
    graphetemps{}.plagedemarrage(e);
  } else {
    recalcule(e);
  }
  retientmaxspectre(e, t.W, t.H);
  if (t.s == support::fenetre) {
    imageenregistreuse img;
    img.proportionnel = true;
    dessinefenetre(g.d, e, img, t.W, t.H);
    return std::move(*img.picture);
  }
  e.pourimpression = true;
  enregistreur r(t.W, t.H);
  r.proportionnel = true;
  dessinecopie(g.d, e, r, t.W, t.H);
  return r;
}

} // namespace

class Miseenpage : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override { installecatalogue(GetParam() ? &catalogueanglais() : nullptr); }
  void TearDown() override { installecatalogue(nullptr); }
};

TEST_P(Miseenpage, EveryTextFitsItsPictureWithoutTouchingAnother)
{
  int pictures = 0;
  for (const graphe& g : graphes()) {
    for (const reglage& r : g.reglages) {
      etatsynth e = carrefiltre();
      r.faire(e);
      for (const taillecas& t : tailles) {
        const enregistreur x = dessine(g, e, t);
        ++pictures;
        EXPECT_FALSE(x.textes.empty());
        const std::string d = defauts(x);
        EXPECT_TRUE(d.empty()) << g.nom << ", " << r.nom << ", " << t.W << " x " << t.H
                               << (t.projete ? " projected" : "") << (t.s == support::copie ? " copy" : "") << ":" << d;
      }
    }
  }
  EXPECT_EQ(pictures, 18 * 9);
}

// Every second graduation labelled where they leave room (the rule as it always was); one in
// two of those in a low window, the gap kept; the last time label moved in rather than cut.
TEST_P(Miseenpage, TheGraduationRuleHoldsWhereItLeavesRoom)
{
  etatsynth e = carrefiltre();
  e.voirharmo.fill(false);
  recalcule(e);
  auto etiquettes = [&](int W, int H) {
    imageenregistreuse img;
    dessinefenetre(graphetemps{}, e, img, W, H);
    return img.picture->chaines();
  };
  auto ecrite = [](const std::vector<std::string>& l, const char* t) { return std::find(l.begin(), l.end(), t) != l.end(); };
  const std::vector<std::string> hautes = etiquettes(500, 300);
  for (const char* t : {" 1E-3", " 3E-3", " 5E-3", " 7E-3", " 9E-3", ".8", ".6", ".4", ".2", "0", "-0.2", "-0.4", "-0.6", "-0.8"}) {
    EXPECT_TRUE(ecrite(hautes, t)) << t;
  }
  // 137 pixels high: the labels 0.2 apart would touch; one in two, from 0.
  const std::vector<std::string> basses = etiquettes(500, 137);
  for (const char* t : {".8", ".4", "0", "-0.4", "-0.8", " 1E-3", " 9E-3"}) {
    EXPECT_TRUE(ecrite(basses, t)) << t;
  }
  for (const char* t : {".6", ".2", "-0.2", "-0.6"}) {
    EXPECT_FALSE(ecrite(basses, t)) << t;
  }
  // 150 pixels wide: the time labels would run into each other; one in two.
  const std::vector<std::string> etroites = etiquettes(150, 300);
  for (const char* t : {" 1E-3", " 5E-3", " 9E-3"}) {
    EXPECT_TRUE(ecrite(etroites, t)) << t;
  }
  for (const char* t : {" 3E-3", " 7E-3"}) {
    EXPECT_FALSE(ecrite(etroites, t)) << t;
  }
}

INSTANTIATE_TEST_SUITE_P(Langues, Miseenpage, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "en" : "fr"; });
