/*
 * Draws Bode diagrams, gain above and phase below on a logarithmic frequency axis, into a
 * recorder, then checks the recorded lines, texts and fills. Most tests build a state with filtre
 * and hand it to bode, which draws it and works out the same frame again, so that expected gains,
 * phases and frequencies can be turned into pixels. These checks hold only while drawing and frame
 * share the same state, size and number convention. The other tests call the drawing functions
 * directly, to go through sizes, backgrounds and colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "commandline/lettres.h"
#include "graph/couleurs.h"
#include "graph/echelle.h"
#include "graph/projection.h"
#include "physics/filtres.h"
#include "drawings/bode.h"
#include "tests/support/enregistreur.h"
#include "tests/support/etats.h"

using namespace harmonie;

namespace {

constexpr int W = 616, H = 406;
const conventionnombres point = conventionnombres::portable();

// Starts from the start state, so what a test does not set, such as the colours, keeps its start
// value. The result of filtrede is dereferenced at once: type must be a letter it has a filter
// for, as B, H, P, C and S are here.
etatsynth filtre(char type, double f0, double m, int frequence = 100)
{
  etatsynth e = etatdemarre();
  e.filtre = *filtrede(type);
  e.f0 = f0;
  e.amort = m;
  e.frequence = frequence;
  return e;
}

// Construction draws once into r and puts the frame in k; the helpers only read them. X, YG and YP
// turn a frequency, a gain in dB and a phase in degrees into pixels of that frame, and courbe,
// passe and carre look for what was drawn there. With e changed afterwards, the recording would no
// longer match it.
struct bode {
  enregistreur r;
  cadrebode k;
  bode(const etatsynth& e, int largeur = W, int hauteur = H) : r(largeur, hauteur)
  {
    dessinecopie(dessinbode(point), e, r, largeur, hauteur);
    // The frame is measured on a second recorder, so that nothing its computation may record gets
    // mixed with the drawing that the tests examine.
    enregistreur mesure(largeur, hauteur);
    k = cadredebode(e, mesure, largeur, hauteur, point);
  }
  // The axis is linear in the exponent: with dmin 1 and dmax 5, 1000 Hz has the logarithm 3 and
  // falls halfway. f must be above 0.
  int X(double f) const { return projection::lineaire(k.gauche, k.droite, k.dmin, k.dmax).pixel(std::log10(f)); }
  // gmax is given first because y grows downwards. The clamp puts lower gains on the floor, even
  // the minus infinity that log10 gives for a gain of 0.
  int YG(double gdb) const { return projection::lineaire(k.haut1, k.bas1, k.gmax, k.gmin).pixel(std::max(gdb, gainplancher)); }
  int YP(double deg) const { return projection::lineaire(k.haut2, k.bas2, 180, -180).pixel(deg); }
  // The ends of the curve's segments in one graph, left to right.
  std::vector<std::pair<int, int>> courbe(const etatsynth& e, bool gain) const
  {
    std::vector<std::pair<int, int>> p;
    // The curve is recognised by its colour alone, so this works only while the output colour is
    // drawn exactly as chosen, without being darkened for the white background.
    for (const trait& t : r.traitsde(e.coulsortie)) {
      // A segment belongs to the graph in which it ends; its start is not looked at.
      const bool dedans = gain ? t.y2 >= k.haut1 && t.y2 <= k.bas1 : t.y2 >= k.haut2 && t.y2 <= k.bas2;
      if (dedans) {
        // Each segment is taken to start where the one before ended, so only the first start is
        // kept: n segments give n + 1 points.
        if (p.empty()) {
          p.emplace_back(t.x1, t.y1); // where the curve starts
        }
        p.emplace_back(t.x2, t.y2);
      }
    }
    return p;
  }
  // Exact to the pixel: the curve must have a drawn point there, and a segment merely crossing the
  // pixel does not count.
  bool passe(const etatsynth& e, bool gain, int x, int y) const
  {
    for (const auto& [px, py] : courbe(e, gain)) {
      if (px == x && py == y) {
        return true;
      }
    }
    return false;
  }
  // A filled mark is 5 pixels square around its point, with the right and bottom edges one past
  // the last pixel: x = 100 gives 98 to 103. The pointer leads into r, so it must not outlive this
  // object.
  const remplissage* carre(int x, int y) const
  {
    for (const remplissage& f : r.remplissages) {
      if (f.x1 == x - 2 && f.y1 == y - 2 && f.x2 == x + 3 && f.y2 == y + 3) {
        return &f;
      }
    }
    return nullptr;
  }
};

} // namespace

TEST(Tracebode, DecadesAndTheirLabels)
{
  struct cas {
    double f0;
    int frequence;
    int dmin, dmax;
    std::vector<const char*> etiquettes;
  };
  // In these rows dmin is one less than the whole decade at or below the smaller of f0 and
  // frequence: 1000 and 100 give 2 - 1 = 1. dmax fits rank 12 rounded up to a decade, plus one: 12
  // x 100 = 1200 gives 4 + 1 = 5.
  const cas table[] = {
      {1, 100, -1, 5, {"100 mHz", "1 Hz", "10 Hz", "100 Hz", "1 kHz", "10 kHz", "100 kHz"}},
      {1000, 100, 1, 5, {"10 Hz", "100 Hz", "1 kHz", "10 kHz", "100 kHz"}},
      {0.001, 1, -4, 3, {"100 µHz", "1 mHz", "10 mHz", "100 mHz", "1 Hz", "10 Hz", "100 Hz", "1 kHz"}},
      {999999, 999999, 4, 9, {"10 kHz", "100 kHz", "1 MHz", "10 MHz", "100 MHz", "1 GHz"}},
      {100, 10, 0, 4, {"1 Hz", "10 Hz", "100 Hz", "1 kHz", "10 kHz"}},
  };
  for (const cas& c : table) {
    const etatsynth e = filtre('B', c.f0, 0.705, c.frequence);
    int dmin = 0, dmax = 0;
    decadesbode(e, dmin, dmax);
    EXPECT_EQ(dmin, c.dmin) << c.f0 << " " << c.frequence;
    EXPECT_EQ(dmax, c.dmax) << c.f0 << " " << c.frequence;
    // A picture this wide leaves room for the label of every decade; the narrower ones are tried
    // in LabelsAndMarksInPlace.
    const bode b(e, 1200, 500);
    // Both end decades are labelled, hence the + 1: -1 to 5 makes seven labels.
    ASSERT_EQ(c.etiquettes.size(), static_cast<std::size_t>(dmax - dmin + 1));
    for (std::size_t i = 0; i < c.etiquettes.size(); ++i) {
      // The drawing used the portable convention and this call the French one; the same strings
      // serve for both because none has a decimal part.
      EXPECT_EQ(etiquettefrequence(dmin + static_cast<int>(i), conventionnombres::francaise()), c.etiquettes[i]);
      const textetrace* t = b.r.texte(c.etiquettes[i]);
      ASSERT_NE(t, nullptr) << c.etiquettes[i];
      // The decade is already a logarithm, so it goes to the projection directly and not through
      // X.
      const int x = projection::lineaire(b.k.gauche, b.k.droite, b.k.dmin, b.k.dmax).pixel(c.dmin + static_cast<int>(i));
      // Centred under its decade; the one pixel allowed covers the halving of an odd width and the
      // rounding of the column.
      EXPECT_NEAR(t->x + enregistreur().largeurtexte(t->texte) / 2.0, x, 1.0) << c.etiquettes[i];
      EXPECT_GT(t->y, b.k.bas2) << "under the phase graph";
    }
  }
}

// The gain the drawn curve shows at f: the point drawn nearest its column, read back on the axis.
double gainlu(const bode& b, const etatsynth& e, double f)
{
  // YG run backwards. On an axis from 20 to -100 dB over 240 pixels, a point 60 pixels below the
  // top reads 20 - 60 x 120 / 240 = -10 dB. The result is no finer than one pixel, so the slopes
  // taken from it need a tolerance.
  const int x = b.X(f);
  int meilleur = 1 << 30, y = 0;
  for (const auto& [px, py] : b.courbe(e, true)) {
    if (std::abs(px - x) < meilleur) {
      meilleur = std::abs(px - x);
      y = py;
    }
  }
  return b.k.gmax - (y - b.k.haut1) * (b.k.gmax - b.k.gmin) / (b.k.bas1 - b.k.haut1);
}

TEST(Tracebode, LowPassAtAndFarAboveF0)
{
  for (const double m : {0.1, 0.5, 0.705, 2.0}) {
    const etatsynth e = filtre('B', 100, m);
    const bode b(e);
    // At f0: 1 / (2m), -90°.
    EXPECT_TRUE(b.passe(e, true, b.X(100), b.YG(20 * std::log10(1 / (2 * m))))) << m;
    EXPECT_TRUE(b.passe(e, false, b.X(100), b.YP(-90))) << m;
    // Two decades above f0, -40 dB a decade, measured on the drawn points half a decade apart.
    EXPECT_NEAR((gainlu(b, e, std::pow(10, 4.25)) - gainlu(b, e, std::pow(10, 3.75))) / 0.5, -40, 3) << m;
  }
  // The high-pass rises 40 dB a decade two decades below f0.
  const etatsynth h = filtre('H', 1e4, 0.3, 100);
  const bode b(h);
  EXPECT_NEAR((gainlu(b, h, std::pow(10, 2.25)) - gainlu(b, h, std::pow(10, 1.75))) / 0.5, 40, 3);
}

TEST(Tracebode, ThePeakIsDrawnAtItsTrueHeight)
{
  // m = 0.0001: a resonance far narrower than a pixel, 1 / (2m sqrt(1 - m^2)), about 74 dB.
  const double m = 0.0001;
  // The resonance is about 2 x m x f0 = 0.2 Hz wide, while one column near 1000 Hz covers some 15
  // Hz or more: four decades share fewer than 616 pixels. Points spaced by column would step over
  // the peak.
  const etatsynth e = filtre('B', 1000, m);
  const bode b(e);
  const double pic = 20 * std::log10(1 / (2 * m * std::sqrt(1 - m * m)));
  EXPECT_NEAR(pic, 73.98, 0.01);
  EXPECT_GE(b.k.gmax, pic);
  // The smallest y is the highest point. It must equal the computed peak exactly, which holds only
  // if the curve has a point at the resonance itself.
  int haut = 1 << 30;
  for (const auto& p : b.courbe(e, true)) {
    haut = std::min(haut, p.second);
  }
  EXPECT_EQ(haut, b.YG(pic));
}

TEST(Tracebode, RanksOnBothCurvesFilledOrHollow)
{
  etatsynth e = filtre('B', 350, 0.3);
  // Only ranks 1 and 3 are given an amplitude, and they are the two whose marks must be filled.
  e.amp[1] = 100;
  e.amp[3] = 33;
  const bode b(e);
  const couleur teinte = lisiblesur(e.coulspectreentree, teintes::blanc); // yellow darkened on white
  for (int n = 1; n <= 12; ++n) {
    const reponse r = reponsefiltre(e, n);
    const int x = b.X(n * 100.0);
    // The same rank is marked on both graphs; dephasage is in radians and the phase axis in
    // degrees.
    for (const int y : {b.YG(20 * std::log10(r.gain)), b.YP(r.dephasage * 180 / std::numbers::pi)}) {
      const remplissage* f = b.carre(x, y);
      if (n == 1 || n == 3) {
        ASSERT_NE(f, nullptr) << n;
        EXPECT_EQ(f->brosse, teinte);
      } else {
        EXPECT_EQ(f, nullptr) << n;
        // A hollow mark is four lines, each starting at a different corner of the square, so
        // counting the lines that start on a corner must give 4.
        int cotes = 0;
        for (const trait& t : b.r.traitsde(teinte)) {
          cotes += (t.x1 == x - 2 || t.x1 == x + 2) && (t.y1 == y - 2 || t.y1 == y + 2) ? 1 : 0;
        }
        EXPECT_EQ(cotes, 4) << "a hollow square at rank " << n;
      }
    }
  }
  // Every rank's number above the gain graph (the first ranks are far enough apart).
  for (const char* t : {"1", "2", "3", "4"}) {
    const textetrace* x = b.r.texte(t);
    ASSERT_NE(x, nullptr) << t;
    EXPECT_LT(x->y, b.k.haut1);
  }
}

TEST(Tracebode, BandPassEdgesAreTheBandwidth)
{
  const etatsynth e = filtre('P', 1000, 0.2);
  double fa = 0, fb = 0;
  bordsbande(e, fa, fb);
  // With m = 0.2 and f0 = 1000 the edges are about 819.8 and 1219.8 Hz, 400 Hz apart. They are not
  // centred on f0: their product is f0 squared, so they lie evenly about it on the logarithmic
  // axis.
  EXPECT_NEAR(fb - fa, 2 * e.amort * e.f0, 1e-9) << "the bandwidth shown under Bande pass -3dB";
  // -3.0103 dB is a gain of 1 / sqrt(2), half the power.
  EXPECT_NEAR(20 * std::log10(reponsefrequence(e, fa).gain), -3.0103, 1e-3);
  EXPECT_NEAR(20 * std::log10(reponsefrequence(e, fb).gain), -3.0103, 1e-3);
  const bode b(e);
  bool bande = false;
  for (const remplissage& f : b.r.remplissages) {
    // The band covers the columns of both edges, hence the + 1 on its right side, and the height
    // of the gain graph only.
    bande = bande || (f.x1 == b.X(fa) && f.x2 == b.X(fb) + 1 && f.y1 == b.k.haut1 && f.y2 == b.k.bas1);
  }
  EXPECT_TRUE(bande);
  // No band for the other filters.
  const bode s(filtre('B', 1000, 0.2));
  for (const remplissage& f : s.r.remplissages) {
    EXPECT_FALSE(f.y1 == s.k.haut1 && f.y2 == s.k.bas1 && f.x2 - f.x1 > 5);
  }
}

TEST(Tracebode, TheNotchIsClippedAndSaidSo)
{
  // The start frequence is 100, so rank 1 falls exactly on the notch, where the gain is 0 and has
  // no finite value in dB.
  etatsynth e = filtre('C', 100, 0.5);
  e.amp[1] = 100;
  const bode b(e);
  EXPECT_LE(b.k.gmin, gainplancher);
  EXPECT_NE(b.r.texte("< -100 dB"), nullptr);
  EXPECT_NE(b.carre(b.X(100), b.YG(gainplancher)), nullptr) << "rank 1, removed, on the floor";
  bool pointille = false;
  for (const trait& t : b.r.traitsde(e.coulsortie)) {
    // The clipped part is shown by a level dotted line on the floor, in the colour of the curve.
    pointille = pointille || (t.style == stylecrayon::pointille && t.y1 == b.YG(gainplancher) && t.y2 == t.y1);
  }
  EXPECT_TRUE(pointille);
  // Without a filter: flat 0 dB and 0° lines, nothing clipped.
  const etatsynth s = filtre('S', 100, 0.5);
  const bode p(s);
  EXPECT_EQ(p.r.texte("< -100 dB"), nullptr);
  for (const auto& [x, y] : p.courbe(s, true)) {
    EXPECT_EQ(y, p.YG(0));
  }
  for (const auto& [x, y] : p.courbe(s, false)) {
    EXPECT_EQ(y, p.YP(0));
  }
}

TEST(Tracebode, AnySizeWithoutFault)
{
  // The extreme peak of ThePeakIsDrawnAtItsTrueHeight, here in pictures with little or no room for
  // the graphs.
  etatsynth e = filtre('B', 1000, 0.0001);
  e.amp[1] = 100;
  for (const auto& [w, h] : {std::pair{1, 1}, std::pair{2, 300}, std::pair{300, 2}, std::pair{40, 40},
                            std::pair{120, 90}, std::pair{4000, 3000}}) {
    enregistreur r(w, h);
    dessinecopie(dessinbode(point), e, r, w, h);
    // Coordinates are stored as x, y, x, y, so a step of 2 checks the x values alone.
    for (std::size_t i = 0; i < r.coordonnees.size(); i += 2) {
      EXPECT_GE(r.coordonnees[i], -5) << w << "x" << h;
      EXPECT_LE(r.coordonnees[i], w + 5) << w << "x" << h;
    }
    imageenregistreuse img;
    dessinefenetre(dessinbode(point), e, img, w, h);
    // The window's picture must be set exactly once, whatever the size.
    EXPECT_EQ(img.assignations, 1);
  }
}

TEST(Tracebode, SmoothCurvesAtEveryColumn)
{
  for (const char type : {'B', 'H', 'P', 'C', 'S'}) {
    etatsynth e = filtre(type, 300, 0.2);
    const bode b(e);
    for (const bool gain : {true, false}) {
      const auto p = b.courbe(e, gain);
      ASSERT_FALSE(p.empty());
      // At least one point in every pixel column of the axis.
      std::vector<bool> vue(static_cast<std::size_t>(b.k.droite - b.k.gauche + 1), false);
      for (const auto& [x, y] : p) {
        // Points beyond the axis are left out, or they would index outside vue.
        if (x >= b.k.gauche && x <= b.k.droite) {
          vue[static_cast<std::size_t>(x - b.k.gauche)] = true;
        }
      }
      EXPECT_EQ(std::count(vue.begin(), vue.end(), false), 0) << type << gain;
      // Refined where it bends: no step of more than 2 pixels, but at the notch's jump.
      for (std::size_t i = 1; i < p.size(); ++i) {
        // The notch is exempt because its phase turns over by 180° at f0 and its gain drops to the
        // floor there, which no added point can smooth.
        if (type != 'C') {
          EXPECT_LE(std::abs(p[i].second - p[i - 1].second), 2) << type << gain << " at x " << p[i].first;
        }
      }
    }
  }
}

TEST(Tracebode, LabelsAndMarksInPlace)
{
  for (const int largeur : {160, 300, 616, 1500}) {
    const etatsynth e = filtre('B', 700, 0.3, 50);
    const bode b(e, largeur, 400);
    // f0: a dotted line across both graphs, its name beside it.
    const int x0 = b.X(700);
    int lignes = 0;
    // The start signal colour is white, so on a copy the line is found by its darkened shade.
    for (const trait& t : b.r.traitsde(lisiblesur(e.coulsignal, teintes::blanc))) {
      lignes += t.x1 == x0 && t.x2 == x0 && t.style == stylecrayon::pointille ? 1 : 0;
    }
    EXPECT_EQ(lignes, 2) << largeur;
    const textetrace* f0 = b.r.texte("f0");
    ASSERT_NE(f0, nullptr);
    EXPECT_EQ(f0->x, x0 + 3);
    // Every text inside the picture; the frequency labels and the rank numbers never overlap.
    std::vector<std::pair<int, int>> dessous, dessus;
    for (const textetrace& t : b.r.textes) {
      const int l = enregistreur().largeurtexte(t.texte);
      EXPECT_GE(t.x, 0) << t.texte << " " << largeur;
      EXPECT_LE(t.x + l, largeur) << t.texte << " " << largeur;
      if (t.y > b.k.bas2) {
        dessous.emplace_back(t.x, t.x + l);
      } else if (t.y < b.k.haut1) {
        dessus.emplace_back(t.x, t.x + l);
      }
    }
    for (auto* rangee : {&dessous, &dessus}) {
      // Once sorted by left edge, comparing neighbours is enough to rule out an overlap anywhere
      // in the row. The comparison is strict, so at least one blank column separates two texts.
      std::sort(rangee->begin(), rangee->end());
      for (std::size_t i = 1; i < rangee->size(); ++i) {
        EXPECT_LT((*rangee)[i - 1].second, (*rangee)[i].first) << largeur;
      }
    }
    EXPECT_GE(dessous.size(), 2u) << largeur;
    EXPECT_GE(dessus.size(), 2u) << largeur;
  }
}

// The value labels, in pictures from roomy to cramped: each one level with its graduation, a
// quarter of a step off at most (further, it seems to name the graduation beside it), one every
// so many graduations from the one nearest 0, so that the phase shows 0 whenever it shows a label.
TEST(Tracebode, ValueLabelsStandLevelWithTheirGraduationsEveryKthFromZero)
{
  for (const char type : {'B', 'P'}) {
    for (int hauteur = 100; hauteur <= 420; hauteur += 8) {
      const etatsynth e = filtre(type, 700, 0.3, 50);
      const bode b(e, W, hauteur);
      std::vector<double> gains, phases;
      for (const textetrace& t : b.r.textes) {
        char* fin = nullptr;
        const double v = std::strtod(t.texte.c_str(), &fin);
        // Keeps the texts wholly left of the graphs that strtod reads to their last character.
        // "100 Hz" is left out because reading stops before the unit, and "f0" because nothing is
        // read at all.
        if (t.x + t.largeur > b.k.gauche || fin == t.texte.c_str() || *fin != '\0') {
          continue;
        }
        const int centre = t.y + t.hauteur / 2;
        // Compares with the middle of the gap between the graphs; both sides are doubled to avoid
        // halving an odd sum.
        const bool gain = 2 * centre < b.k.bas1 + b.k.haut2;
        const int niveau = gain ? b.YG(v) : b.YP(v);
        // A label pushed back inside at the top or bottom of the picture cannot stay level with
        // its graduation, so it is excused.
        const bool aubord = t.y == 0 || t.y + t.hauteur == hauteur;
        // Pixels between two graduations. With 20 of them a label may be 20 / 4 + 1 = 6 pixels
        // off; with 3, only 1.
        const int pas = gain ? b.YG(b.k.gmin) - b.YG(b.k.gmin + b.k.pasg) : b.YP(0) - b.YP(45);
        EXPECT_TRUE(std::abs(centre - niveau) <= std::max(1, pas / 4 + 1) || aubord)
            << type << " " << hauteur << ": [" << t.texte << "] at " << centre << ", its graduation at " << niveau;
        (gain ? gains : phases).push_back(v);
      }
      for (std::vector<double>* l : {&gains, &phases}) {
        std::sort(l->begin(), l->end());
        // The first two labels set the spacing and the rest must repeat it: -90, 0, 90 passes and
        // -90, 0, 45 does not. Fewer than three labels have nothing to compare.
        for (std::size_t i = 2; i < l->size(); ++i) {
          EXPECT_NEAR((*l)[i] - (*l)[i - 1], (*l)[1] - (*l)[0], 1e-9) << type << " " << hauteur << ": irregular labels";
        }
      }
      if (!phases.empty()) {
        EXPECT_NE(std::find(phases.begin(), phases.end(), 0.0), phases.end()) << type << " " << hauteur;
      }
      if (hauteur >= 180) {
        EXPECT_GE(gains.size(), 2u) << type << " " << hauteur;
        EXPECT_GE(phases.size(), 3u) << type << " " << hauteur;
      }
    }
  }
}

TEST(Tracebode, AGraduationAtEveryStep)
{
  // Ticks on the left of each graph: the gain's every pasg, the phase's every 45°.
  const etatsynth e = filtre('B', 300, 0.2);
  const bode b(e);
  auto tick = [&](int y) {
    for (const trait& t : b.r.traitsde(e.pargraph.coulaxes)) {
      if (t.x1 == b.k.gauche && t.x2 == b.k.gauche + e.pargraph.longgrad && t.y1 == y && t.y2 == y) {
        return true;
      }
    }
    return false;
  };
  int n = 0;
  // The limit lies half a step beyond gmax, so that the top graduation is still visited if the
  // repeated additions end slightly above it.
  for (double v = b.k.gmin; v <= b.k.gmax + b.k.pasg / 2; v += b.k.pasg, ++n) {
    EXPECT_TRUE(tick(b.YG(v))) << v;
  }
  EXPECT_GE(n, 3);
  for (int v = -180; v <= 180; v += 45) {
    EXPECT_TRUE(tick(b.YP(v))) << v;
  }
}

TEST(Tracebode, EveryCurveMarkAndTextStandsOutOfItsBackground)
{
  // On the window's black or white background and on a copy's white: 3:1 at least for every
  // line (but the grid's and the band's), every filled mark and every text, whatever colours the
  // user chose; a colour that is seen stays as chosen.
  struct cas {
    const char* nom;
    bool fondnoir;
    support s;
    couleur signal, sortie, rangs, axes;
  };
  const cas table[] = {
      {"start colours, window", true, support::fenetre, teintes::blanc, teintes::fuchsia, teintes::jaune, teintes::gris},
      {"start colours, copy", true, support::copie, teintes::blanc, teintes::fuchsia, teintes::jaune, teintes::gris},
      {"white window", false, support::fenetre, teintes::blanc, teintes::jaune, teintes::cyan, teintes::argent},
      {"dark colours, black window", true, support::fenetre, teintes::noir, teintes::marine, teintes::bordeaux, teintes::noir},
  };
  for (const cas& c : table) {
    // The band-pass, the amplitude of rank 1 and the grid make sure the band, a filled mark and
    // grid lines are all in the picture.
    etatsynth e = filtre('P', 700, 0.3, 50);
    e.amp[1] = 100;
    e.fondnoir = c.fondnoir;
    e.coulsignal = c.signal;
    e.coulsortie = c.sortie;
    e.coulspectreentree = c.rangs;
    e.pargraph.coulaxes = c.axes;
    e.pargraph.quadrillage = true;
    // A copy is white even when the state asks for a black background; only the window follows
    // fondnoir.
    const couleur arriere = c.s == support::fenetre && c.fondnoir ? teintes::noir : teintes::blanc;
    enregistreur r(W, H);
    tracebode(e, r, W, H, c.s, point);
    const couleur bande = rgb(120, 120, 255);
    for (const trait& t : r.traits) {
      // The grid and the band's edges are meant to stay faint, so they are left out by their exact
      // colours.
      if (t.crayon != coulgrille && t.crayon != bande) {
        EXPECT_GE(contraste(t.crayon, arriere), 3.0) << c.nom << " line " << std::hex << t.crayon;
      }
    }
    for (const textetrace& t : r.textes) {
      EXPECT_GE(contraste(t.couleurtexte, arriere), 3.0) << c.nom << " " << t.texte;
    }
    for (const remplissage& f : r.remplissages) {
      const bool marque = f.x2 - f.x1 == 5 && f.y2 - f.y1 == 5;
      if (marque) {
        EXPECT_GE(contraste(f.brosse, arriere), 3.0) << c.nom << " a rank's mark";
      }
    }
    // Colours that are seen are the user's own.
    for (const couleur u : {c.signal, c.sortie, c.rangs, c.axes}) {
      // White on black has a contrast of 21 and must come back unchanged; white on white has 1, so
      // nothing is asked of it here.
      if (contraste(u, arriere) >= 3.0) {
        EXPECT_EQ(lisiblesur(u, arriere), u) << c.nom;
      }
    }
  }
}

TEST(Tracebode, WithoutAFilterAFlatZeroAndNoF0)
{
  etatsynth e = filtre('S', 1, 0.705);
  const bode b(e);
  EXPECT_EQ(b.r.texte("f0"), nullptr) << "no characteristic frequency without a filter";
  for (const char* t : {"-1", "0", "1"}) {
    EXPECT_NE(b.r.texte(t), nullptr) << t;
  }
  int etiquettesgain = 0;
  for (const textetrace& t : b.r.textes) {
    // The 13 pixels above the graph let in the label of the top graduation, which is centred on it
    // and so begins higher than the axis.
    if (t.x < b.k.gauche && t.y >= b.k.haut1 - 13 && t.y <= b.k.bas1) { // the gain axis's labels
      EXPECT_EQ(t.texte.find('.'), std::string::npos) << "no tenths of a decibel: " << t.texte;
      ++etiquettesgain;
    }
  }
  // A flat curve at 0 dB still gets an axis with some height: -1, 0 and 1, one decibel apart.
  EXPECT_EQ(etiquettesgain, 3);
  EXPECT_EQ(b.k.pasg, 1);
}

TEST(Tracebode, AxisLabelsClearOfOneAnother)
{
  // The frequencies under the phase graph meet neither one another nor the values beside the
  // graphs (the lowest phase label and the first frequency share the bottom left corner).
  for (const etatsynth& e : {filtre('B', 1, 0.705), filtre('P', 1000, 0.1), filtre('S', 1, 0.7, 10),
                             filtre('H', 0.001, 2, 1)}) {
    const bode b(e);
    enregistreur m;
    std::vector<const textetrace*> axes;
    for (const textetrace& t : b.r.textes) {
      if (t.x < b.k.gauche || t.y > b.k.bas2) {
        axes.push_back(&t);
      }
    }
    // Makes sure the pairs below are real ones: with few or no labels collected, the loops would
    // pass without testing anything.
    ASSERT_GT(axes.size(), 10u);
    for (std::size_t i = 0; i < axes.size(); ++i) {
      for (std::size_t j = i + 1; j < axes.size(); ++j) {
        const textetrace& a = *axes[i];
        const textetrace& c = *axes[j];
        if (a.y <= b.k.bas2 && c.y <= b.k.bas2) {
          continue; // two values
        }
        // Two boxes are clear of one another when one ends before the other begins, across or
        // down; sharing an edge is allowed.
        const bool apart = a.x + m.largeurtexte(a.texte) <= c.x || c.x + m.largeurtexte(c.texte) <= a.x ||
                           a.y + m.hauteurtexte(a.texte) <= c.y || c.y + m.hauteurtexte(c.texte) <= a.y;
        EXPECT_TRUE(apart) << a.texte << " meets " << c.texte;
      }
    }
  }
}
