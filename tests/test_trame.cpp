// The picture of whole pixels: the drawing target's rules, pixel by pixel, on small pictures
// drawn as text ('#' the pen, 'o' the brush, 'T' a text's letters, '.' the background).
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "graph/trame.h"

using namespace harmonie;

namespace {

constexpr couleur brosse = teintes::jaune;
constexpr couleur lettres = teintes::bleu;

// Letters as a run of 'T' two pixels high, 3 pixels a character.
class textesfixes : public ecrivaintextes {
public:
  int largeur(const policetrame&, const std::string& t) override { return 3 * static_cast<int>(t.size()); }
  int hauteur(const policetrame&) override { return 2; }
  void ecris(pixels& image, const boitetexte& b, int k, const policetrame&, couleur c, couleur, const std::string&) override
  {
    image.remplit(b.x + k, b.y, b.x + b.largeur - k, b.y + k, c);
  }
};

std::vector<std::string> dessine(int W, int H, const std::function<void(cible&)>& routine, int k = 1)
{
  pixels image(W * k, H * k, teintes::blanc);
  textesfixes textes;
  cibletrame c(image, textes, k);
  routine(c);
  std::vector<std::string> lignes;
  for (int y = 0; y < H * k; ++y) {
    std::string l;
    for (int x = 0; x < W * k; ++x) {
      const couleur p = image.a(x, y);
      l += p == teintes::blanc ? '.' : p == crayoninitial ? '#' : p == brosse ? 'o' : p == lettres ? 'T' : '?';
    }
    lignes.push_back(l);
  }
  return lignes;
}

using lignes = std::vector<std::string>;

} // namespace

TEST(Trame, LinesLeaveTheirEndPixelAndRoundToTheNearestPixel)
{
  struct cas {
    const char* nom;
    std::function<void(cible&)> routine;
    lignes attendu;
  };
  const cas table[] = {
      {"horizontal", [](cible& c) { c.deplace(1, 1); c.trace(6, 1); }, {"........", ".#####..", "........"}},
      {"leftwards", [](cible& c) { c.deplace(6, 1); c.trace(1, 1); }, {"........", "..#####.", "........"}},
      {"vertical", [](cible& c) { c.deplace(2, 0); c.trace(2, 2); }, {"..#.....", "..#.....", "........"}},
      {"one step", [](cible& c) { c.deplace(3, 1); c.trace(4, 1); }, {"........", "...#....", "........"}},
      {"nowhere", [](cible& c) { c.deplace(3, 1); c.trace(3, 1); }, {"........", "........", "........"}},
      {"diagonal", [](cible& c) { c.deplace(0, 0); c.trace(3, 3); }, {"#.......", ".#......", "..#....."}},
      // 1 down over 4 across: the half at the middle goes to the larger row.
      {"shallow", [](cible& c) { c.deplace(0, 0); c.trace(4, 1); }, {"##......", "..##....", "........"}},
      {"shallow back", [](cible& c) { c.deplace(4, 1); c.trace(0, 0); }, {".#......", "..###...", "........"}},
      // A polyline: each joint painted once, as the start of the next piece; the last end left.
      {"polyline", [](cible& c) { c.deplace(0, 2); c.trace(3, 2); c.trace(3, 0); c.trace(7, 0); },
       {"...####.", "...#....", "####...."}},
  };
  for (const cas& c : table) {
    EXPECT_EQ(dessine(8, 3, c.routine), c.attendu) << c.nom;
  }
}

TEST(Trame, WidePensDotsFillsAndTexts)
{
  // Width 3 and 2 across a vertical and a horizontal line: c - (w - 1) / 2 to c + w / 2.
  EXPECT_EQ(dessine(7, 4, [](cible& c) { c.epaisseurcrayon(3); c.deplace(2, 0); c.trace(2, 3); c.epaisseurcrayon(2); c.deplace(5, 1); c.trace(8, 1); }),
            (lignes{".###...", ".###.##", ".###.##", "......."}));
  // Dots: one pixel in three, counted on through a joint, from the first after a move.
  EXPECT_EQ(dessine(9, 3, [](cible& c) { c.traitcrayon(stylecrayon::pointille); c.deplace(0, 0); c.trace(4, 0); c.trace(4, 3); c.deplace(6, 2); c.trace(9, 2); }),
            (lignes{"#..#.....", ".........", "....#.#.."}));
  // Fills take [x1, x2) x [y1, y2), clipped; a text's box is filled first, then its letters.
  EXPECT_EQ(dessine(8, 3, [](cible& c) { c.couleurbrosse(brosse); c.remplit(-5, 2, 3, 9); c.couleurpolice(lettres); c.ecrit(4, 0, "a"); c.ecrit(5, 1, "bc"); }),
            (lignes{"....oTo.", "....ooTT", "ooo..ooo"}));
}

TEST(Trame, FarCoordinatesAndWidthsCostOnlyThePicture)
{
  // A line across the whole range of coordinates and an enormous pen: only what falls inside
  // the picture is walked, at once, and painted where the rules say.
  EXPECT_EQ(dessine(6, 3, [](cible& c) { c.deplace(INT_MIN, 1); c.trace(INT_MAX, 1); }), (lignes{"......", "######", "......"}));
  EXPECT_EQ(dessine(6, 3, [](cible& c) { c.epaisseurcrayon(INT_MAX); c.deplace(2, INT_MAX); c.trace(2, INT_MIN); }),
            (lignes{"######", "######", "######"}));
  EXPECT_EQ(dessine(4, 2, [](cible& c) { c.deplace(INT_MIN, INT_MIN); c.trace(INT_MAX, INT_MAX); }), (lignes{"#...", ".#.."}));
  EXPECT_EQ(dessine(4, 2, [](cible& c) { c.couleurbrosse(brosse); c.remplit(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }), (lignes{"oooo", "oooo"}));
  EXPECT_EQ(dessine(0, 0, [](cible& c) { c.deplace(0, 0); c.trace(5, 5); c.remplit(0, 0, 5, 5); }), lignes{});
}

TEST(Trame, OnADenseScreenEveryPixelIsABlockAndTextsAreWrittenLarger)
{
  // The pictures at 2 device pixels a pixel are those at 1, each pixel doubled both ways; the
  // letters are written by the platform at twice the size, where the box is.
  const auto routine = [](cible& c) {
    c.deplace(0, 0);
    c.trace(3, 1);
    c.epaisseurcrayon(2);
    c.traitcrayon(stylecrayon::pointille);
    c.deplace(0, 2);
    c.trace(4, 2);
    c.couleurbrosse(brosse);
    c.couleurpolice(lettres);
    c.ecrit(4, 0, "a");
  };
  const lignes simple = dessine(8, 4, routine);
  EXPECT_EQ(simple, (lignes{"##..oTo.", "..#.ooo.", "#..#....", "#..#...."}));
  lignes double_;
  for (const std::string& l : simple) {
    std::string d;
    for (char ch : l) {
      d += std::string(2, ch);
    }
    double_.push_back(d);
    double_.push_back(d);
  }
  EXPECT_EQ(dessine(8, 4, routine, 2), double_);
  EXPECT_EQ(dessine(3, 2, [](cible& c) { c.deplace(INT_MAX, 0); c.trace(INT_MIN, 1); c.couleurbrosse(brosse); c.ecrit(INT_MAX, INT_MAX, "a"); }, 3),
            (lignes{"#########", "#########", "#########", ".........", ".........", "........."}));
}

TEST(Trame, TheCanvasBytesAndTheQtValuesHoldTheSamePicture)
{
  // The page's pixels are bytes R, G, B, A; a window's picture is values 0xAARRGGBB held by its
  // image. The same drawing reads back the same in both, and each stores its own layout.
  const auto routine = [](cible& c) {
    c.couleurbrosse(teintes::rouge);
    c.remplit(1, 1, 4, 3); // rows copied from the first one
    c.couleurcrayon(rgb(1, 2, 3));
    c.deplace(0, 3);
    c.trace(5, 0);
  };
  textesfixes textes;
  pixels propre(5, 4, teintes::blanc);
  std::vector<std::uint32_t> memoire(5 * 4, 0xFFFFFFFFu);
  pixels vue(memoire.data(), 5, 4, ordrepixels::argb32);
  for (pixels* p : {&propre, &vue}) {
    cibletrame c(*p, textes);
    routine(c);
  }
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(propre.a(x, y), vue.a(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(propre.a(3, 2), teintes::rouge);
  EXPECT_EQ(propre.a(0, 2), teintes::blanc);
  EXPECT_EQ(propre.a(0, 3), rgb(1, 2, 3));
  EXPECT_EQ(memoire[2 * 5 + 3], 0xFFFF0000u);
  EXPECT_EQ(memoire[3 * 5 + 0], 0xFF010203u);
  const std::uint8_t* o = propre.octets() + (3 * 5 + 0) * 4;
  EXPECT_EQ((std::vector<int>{o[0], o[1], o[2], o[3]}), (std::vector<int>{1, 2, 3, 255}));
  EXPECT_EQ(pixels(nullptr, 5, 4, ordrepixels::argb32).largeur(), 0); // no memory, no picture
}
