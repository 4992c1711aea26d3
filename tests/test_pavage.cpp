// "Disposer": the program's windows tiled over common screens, every frame inside the work area,
// within its sizes, none covering another where the screen has room, else covering little.
#include <gtest/gtest.h>

#include <string>

#include "windows/pavage.h"

using namespace harmonie;

namespace {

// The program's windows as openbox frames them (a resizable window has a thicker bottom edge).
const bords fixe{1, 20, 1, 1}, redimensionnable{1, 20, 1, 5};
const fenetreapaver synth{{785, 484}, {785, 484}, fixe, {}};
const fenetreapaver dialogue{{458, 394}, {458, 394}, fixe, {}};
const fenetreapaver graphe{{300, 180}, {450, 247}, redimensionnable, {}};
const fenetreapaver spectres{{300, 180}, {549, 252}, redimensionnable, {}};
const fenetreapaver mesures{{493, 430}, {1165, 512}, redimensionnable, {}};
const fenetreapaver bode{{300, 180}, {630, 480}, redimensionnable, {}};

taille cadre(taille client, const bords& b)
{
  return {client.largeur + b.gauche + b.droite, client.hauteur + b.haut + b.bas};
}

std::string texte(const rectangle& r)
{
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.largeur) + "x" +
         std::to_string(r.hauteur);
}

std::int64_t recouvrementtotal(const std::vector<rectangle>& cadres)
{
  std::int64_t total = 0;
  for (std::size_t i = 0; i < cadres.size(); ++i) {
    for (std::size_t j = i + 1; j < cadres.size(); ++j) {
      total += recouvrement(cadres[i], cadres[j]);
    }
  }
  return total;
}

} // namespace

TEST(Pavage, Overlap)
{
  struct cas {
    rectangle a, b;
    std::int64_t attendu;
  };
  const cas table[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, 25},
      {{0, 0, 10, 10}, {10, 0, 10, 10}, 0}, // side by side
      {{0, 0, 10, 10}, {0, 10, 10, 10}, 0}, // one above the other
      {{0, 0, 10, 10}, {2, 3, 4, 5}, 20},    // one inside the other
      {{-5, -5, 10, 10}, {0, 0, 0, 0}, 0},   // an empty one
  };
  for (const cas& c : table) {
    EXPECT_EQ(recouvrement(c.a, c.b), c.attendu) << texte(c.a) << " and " << texte(c.b);
    EXPECT_EQ(recouvrement(c.b, c.a), c.attendu);
  }
}

TEST(Pavage, CommonScreens)
{
  struct cas {
    const char* nom;
    rectangle zone;
    std::vector<fenetreapaver> fenetres;
    bool sansrecouvrement;
  };
  const std::vector<fenetreapaver> cinq{synth, graphe, spectres, mesures, bode};
  const std::vector<fenetreapaver> six{synth, graphe, spectres, mesures, bode, dialogue};
  const cas table[] = {
      {"1366x768, five windows", {0, 0, 1366, 768}, cinq, true},
      {"1366x768, a panel at the top", {0, 32, 1366, 736}, {synth, graphe, spectres, bode, dialogue}, true},
      {"1920x1080, every window", {0, 0, 1920, 1080}, six, true},
      {"1920x1080 beside a first screen", {1280, 0, 1920, 1080}, six, true},
      {"1600x900, every window", {0, 0, 1600, 900}, six, true},
      {"1366x768, every window", {0, 0, 1366, 768}, six, false},
      {"1024x768, every window", {0, 0, 1024, 768}, six, false},
      {"800x600, every window", {0, 0, 800, 600}, six, false},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    const std::vector<rectangle> cadres = pave(c.zone, c.fenetres);
    ASSERT_EQ(cadres.size(), c.fenetres.size());
    for (std::size_t i = 0; i < cadres.size(); ++i) {
      const rectangle& r = cadres[i];
      const fenetreapaver& f = c.fenetres[i];
      const taille minimum = cadre(f.minimum, f.cadre), voulue = cadre(f.voulue, f.cadre);
      EXPECT_EQ(recouvrement(r, c.zone), std::int64_t{r.largeur} * r.hauteur) << texte(r) << " outside the zone";
      EXPECT_GE(r.largeur, std::min(minimum.largeur, c.zone.largeur)) << texte(r);
      EXPECT_GE(r.hauteur, std::min(minimum.hauteur, c.zone.hauteur)) << texte(r);
      EXPECT_LE(r.largeur, voulue.largeur) << texte(r);
      EXPECT_LE(r.hauteur, voulue.hauteur) << texte(r);
    }
    if (c.sansrecouvrement) {
      EXPECT_EQ(recouvrementtotal(cadres), 0);
    }
  }
}

TEST(Pavage, AsLittleOverlapAsCanBe)
{
  // Two fixed frames of 400 x 300 on 600 x 400: they share at least 200 columns and 200 rows.
  const fenetreapaver f{{398, 279}, {398, 279}, fixe, {}};
  const std::vector<rectangle> cadres = pave({0, 0, 600, 400}, {f, f});
  EXPECT_EQ(recouvrementtotal(cadres), 200 * 200);
  // A resizable window shrinks to its minimum rather than cover a fixed one.
  const fenetreapaver souple{{98, 75}, {598, 375}, redimensionnable, {}};
  const std::vector<rectangle> deux = pave({0, 0, 600, 400}, {f, souple});
  EXPECT_EQ(recouvrementtotal(deux), 0);
  EXPECT_EQ(deux[1].largeur, 200) << texte(deux[1]);
  // Two resizable windows each wishing the whole zone share it rather than cover each other.
  const std::vector<rectangle> partage = pave({0, 0, 600, 400}, {souple, souple});
  EXPECT_EQ(recouvrementtotal(partage), 0);
  EXPECT_EQ(std::int64_t{partage[0].largeur} * partage[0].hauteur + std::int64_t{partage[1].largeur} * partage[1].hauteur,
            600 * 400);
}

TEST(Pavage, RoomEnoughKeepsTheWishedSizes)
{
  const std::vector<rectangle> cadres = pave({0, 0, 1920, 1080}, {synth, graphe, dialogue});
  EXPECT_EQ(cadres[1].largeur, 452);
  EXPECT_EQ(cadres[1].hauteur, 272);
  EXPECT_EQ(recouvrementtotal(cadres), 0);
}

TEST(Pavage, TheWindowsMoveAsLittleAsCanBe)
{
  // The synthesizer window stays in the corner it is nearest, and a layout tiled again does
  // not move.
  for (const rectangle& ou : {rectangle{0, 263, 787, 505}, rectangle{579, 0, 787, 505}, rectangle{579, 263, 787, 505}}) {
    std::vector<fenetreapaver> fenetres{synth, graphe, spectres, mesures, bode};
    fenetres[0].actuel = ou;
    std::vector<rectangle> cadres = pave({0, 0, 1366, 768}, fenetres);
    EXPECT_EQ(cadres[0], ou) << texte(cadres[0]);
    for (std::size_t i = 0; i < fenetres.size(); ++i) {
      fenetres[i].actuel = cadres[i];
    }
    EXPECT_EQ(pave({0, 0, 1366, 768}, fenetres), cadres);
  }
}

TEST(Pavage, TheRoomIsSharedOut)
{
  // Where there is room for every window, none is smaller than its wish while the windows beside
  // it could make way, and windows that weigh alike share a band evenly.
  struct attente {
    std::size_t fenetre;
    taille auplus; // the frame at least this large
  };
  struct cas {
    const char* nom;
    rectangle zone;
    std::vector<fenetreapaver> fenetres;
    std::vector<attente> attentes;
  };
  const fenetreapaver souple{{98, 250}, {998, 275}, redimensionnable, {}};
  const fenetreapaver haute{{98, 75}, {998, 575}, redimensionnable, {}};
  const taille tempsvoulu = cadre(graphe.voulue, redimensionnable), spectrevoulu = cadre(spectres.voulue, redimensionnable);
  // Over the synthesizer window on 1366 x 768: 263 rows.
  const taille tempsbande{tempsvoulu.largeur, 263}, spectrebande{spectrevoulu.largeur, 263};
  const cas table[] = {
      {"1366x768, five windows: both graphs at their sizes", {0, 0, 1366, 768}, {synth, graphe, spectres, mesures, bode},
       {{1, tempsbande}, {2, spectrebande}, {4, {360, 260}}}},
      {"1440x900 with the dialog: the spectra at its size, the filter response in the room left", {0, 0, 1440, 900},
       {synth, dialogue, graphe, spectres, bode}, {{2, tempsvoulu}, {3, spectrevoulu}, {4, {430, 480}}}},
      {"1600x900 with Mesures: the spectra at its size", {0, 0, 1600, 900}, {synth, graphe, spectres, mesures, bode},
       {{1, tempsvoulu}, {2, spectrevoulu}, {3, {810, 530}}, {4, {590, 390}}}},
      {"two windows wishing a whole band share it", {0, 0, 1000, 300}, {souple, souple}, {{0, {500, 300}}, {1, {500, 300}}}},
      {"three windows wishing a whole column share it", {0, 0, 1000, 600}, {haute, haute, haute},
       {{0, {1000, 200}}, {1, {1000, 200}}, {2, {1000, 200}}}},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    const std::vector<rectangle> cadres = pave(c.zone, c.fenetres);
    EXPECT_EQ(recouvrementtotal(cadres), 0);
    for (const attente& a : c.attentes) {
      const rectangle& r = cadres[a.fenetre];
      EXPECT_GE(r.largeur, a.auplus.largeur) << a.fenetre << ": " << texte(r);
      EXPECT_GE(r.hauteur, a.auplus.hauteur) << a.fenetre << ": " << texte(r);
      EXPECT_EQ(recouvrement(r, c.zone), std::int64_t{r.largeur} * r.hauteur) << texte(r) << " outside the zone";
    }
  }
}

TEST(Pavage, AProjectedScreen)
{
  // The graph windows take the room the synthesizer window leaves, none covering another or it
  // where there is room, the time graph (counting twice) the largest part of it: the column right
  // of the synthesizer window on 1366 x 768, the band over or under it on 1024 x 768, where the
  // others share what is left.
  struct cas {
    const char* nom;
    rectangle zone;
    std::size_t graphes; // the time graph, then the spectra, then the filter response
    taille temps;        // the time graph's frame at least this large
  };
  const cas table[] = {
      {"1366x768, the time graph alone", {0, 0, 1366, 768}, 1, {579, 768}},
      {"1366x768, and the spectra", {0, 0, 1366, 768}, 2, {579, 768}},
      {"1366x768, and the filter response", {0, 0, 1366, 768}, 3, {579, 768}},
      {"1024x768, the time graph alone", {0, 0, 1024, 768}, 1, {1024, 263}},
      {"1024x768, and the spectra", {0, 0, 1024, 768}, 2, {700, 263}},
      {"1024x768, and the filter response", {0, 0, 1024, 768}, 3, {400, 263}},
      {"1920x1080 and a panel, every graph", {0, 32, 1920, 1048}, 3, {1133, 1048}},
      {"1280x800, every graph", {0, 0, 1280, 800}, 3, {493, 800}},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    std::vector<fenetreapaver> fenetres{synth};
    const fenetreapaver projetes[] = {projetee(graphe, c.zone, 2), projetee(spectres, c.zone, 1),
                                      projetee(bode, c.zone, 1)};
    fenetres.insert(fenetres.end(), projetes, projetes + c.graphes);
    const std::vector<rectangle> cadres = pave(c.zone, fenetres);
    EXPECT_EQ(recouvrementtotal(cadres), 0);
    const rectangle& temps = cadres[1];
    EXPECT_GE(temps.largeur, c.temps.largeur) << texte(temps);
    EXPECT_GE(temps.hauteur, c.temps.hauteur) << texte(temps);
    for (std::size_t i = 0; i < cadres.size(); ++i) {
      EXPECT_EQ(recouvrement(cadres[i], c.zone), std::int64_t{cadres[i].largeur} * cadres[i].hauteur)
          << texte(cadres[i]) << " outside the zone";
      EXPECT_TRUE(i < 2 || std::int64_t{cadres[i].largeur} * cadres[i].hauteur <
                               std::int64_t{temps.largeur} * temps.hauteur)
          << "as large as the time graph: " << texte(cadres[i]);
    }
  }
}

TEST(Pavage, AnOpeningWindowNearlyItsSizeNearItsPlace)
{
  // The spectra opening on 1366 x 768 beside the time graph, wished at (3, 7): over the
  // synthesizer window, 18 rows shorter, rather than at its whole size in the larger room right
  // of it; too short a room there (more than a tenth less), the larger room.
  const rectangle zone{0, 0, 1366, 768};
  const std::vector<rectangle> deux{{3, 259, 787, 505}, {790, 2, 452, 272}};
  rectangle r;
  ASSERT_TRUE(placelibre(zone, spectres, deux, 3, 7, r));
  EXPECT_EQ(r, (rectangle{3, 0, 551, 259})) << texte(r);
  const std::vector<rectangle> plusbas{{3, 240, 787, 528}, {790, 2, 452, 272}};
  ASSERT_TRUE(placelibre(zone, spectres, plusbas, 3, 7, r));
  EXPECT_EQ(r, (rectangle{790, 274, 551, 277})) << texte(r);
}

TEST(Pavage, NoWindow)
{
  EXPECT_TRUE(pave({0, 0, 1366, 768}, {}).empty());
}

TEST(Pavage, MovedInsideTheZone)
{
  const rectangle zone{0, 0, 1366, 768};
  struct cas {
    rectangle r, attendu;
  };
  const cas table[] = {
      {{906, 373, 460, 415}, {906, 353, 460, 415}},   // the dialog's bottom past the screen's
      {{-10, -5, 100, 100}, {0, 0, 100, 100}},        // above and left of it
      {{1300, 700, 100, 100}, {1266, 668, 100, 100}}, // right and below
      {{50, 60, 100, 100}, {50, 60, 100, 100}},       // inside already
      {{50, 60, 2000, 100}, {0, 60, 2000, 100}},      // wider than the zone: at its left
  };
  for (const cas& c : table) {
    EXPECT_EQ(dedans(zone, c.r), c.attendu) << texte(c.r);
  }
}

TEST(Pavage, AnOpeningWindowClearOfTheOthers)
{
  // The synthesizer window and the time graph as they open on 1366 x 768 under openbox.
  const rectangle zone{0, 0, 1366, 768};
  const std::vector<rectangle> deux{{3, 259, 787, 505}, {790, 2, 452, 272}};
  const std::vector<rectangle> trois{{3, 259, 787, 505}, {790, 2, 452, 272}, {790, 274, 576, 494}};
  struct cas {
    const char* nom;
    fenetreapaver f;
    std::vector<rectangle> evite;
    bool libre;
    rectangle attendu;
  };
  const cas table[] = {
      {"Mesures, shrunk to the room right of the synthesizer window", mesures, deux, true, {790, 274, 576, 494}},
      {"the filter response, then above the synthesizer window", bode, trois, true, {790 - 632, 0, 632, 259}},
      {"a small window at its size, at the wished place", {{98, 75}, {98, 75}, redimensionnable, {}}, deux, true,
       {790, 274, 100, 100}},
      {"the larger room: beside the synthesizer window", {{98, 75}, {998, 375}, redimensionnable, {}}, deux, true,
       {790, 274, 576, 400}},
      {"the larger room: above it", {{98, 75}, {998, 225}, redimensionnable, {}}, deux, true, {0, 9, 790, 250}},
      {"below a window along the top", {{98, 75}, {98, 75}, redimensionnable, {}}, {{0, 0, 1366, 300}}, true,
       {790, 300, 100, 100}},
      {"too large a minimum", {{700, 600}, {700, 600}, fixe, {}}, deux, false, {}},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    rectangle r;
    ASSERT_EQ(placelibre(zone, c.f, c.evite, 790, 259, r), c.libre);
    if (c.libre) {
      EXPECT_EQ(r, c.attendu) << texte(r);
      for (const rectangle& e : c.evite) {
        EXPECT_EQ(recouvrement(r, e), 0);
      }
    }
  }
}
