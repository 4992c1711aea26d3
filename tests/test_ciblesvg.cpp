// A drawing as an SVG document: the lines through the pixels' centres, stopping before their end
// pixel as on a picture; fills, text boxes and texts; everything escaped.
#include <gtest/gtest.h>

#include <string>

#include "graph/ciblesvg.h"

using namespace harmonie;

namespace {

// Every character 4 pixels wide, 11 high.
class mesuresfixes : public ecrivaintextes {
public:
  int largeur(const policetrame&, const std::string& t) override { return 4 * static_cast<int>(t.size()); }
  int hauteur(const policetrame&) override { return 11; }
  void ecris(pixels&, const boitetexte&, int, const policetrame&, couleur, couleur, const std::string&) override {}
};

bool contient(const std::string& s, const std::string& partie) { return s.find(partie) != std::string::npos; }

} // namespace

TEST(CibleSvg, LinesFillsAndTextsAsTheRulesSay)
{
  mesuresfixes mesures;
  ciblesvg c(120, 80, mesures, "Signal <1> & \"2\"");
  // A 1-pixel polyline: its last point moved back one pixel.
  c.couleurcrayon(rgb(255, 0, 0));
  c.deplace(0, 0);
  c.trace(10, 0);
  c.trace(10, 5);
  // A 2-pixel dotted line: centred on the pixels' edges.
  c.epaisseurcrayon(2);
  c.traitcrayon(stylecrayon::pointille);
  c.deplace(-3, 20);
  c.trace(30, 20);
  // A 1-pixel line one pixel long paints its first pixel only.
  c.epaisseurcrayon(1);
  c.traitcrayon(stylecrayon::plein);
  c.deplace(50, 50);
  c.trace(51, 50);
  c.couleurbrosse(rgb(0, 0, 255));
  c.remplit(5, 6, 25, 16);
  c.couleurpolice(rgb(255, 255, 0));
  c.taillepolice(8);
  c.nompolice("Arial");
  c.ecrit(40, 60, "a<b & c");
  EXPECT_EQ(c.largeurtexte("abc"), 12);
  const std::string svg = c.document();
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                              "width=\"120\" height=\"80\" viewBox=\"0 0 120 80\""))
      << svg;
  EXPECT_TRUE(contient(svg, "<title>Signal &lt;1&gt; &amp; &quot;2&quot;</title>")) << svg;
  EXPECT_TRUE(contient(svg, "stroke=\"#FF0000\" stroke-width=\"1\" stroke-linecap=\"square\" stroke-linejoin=\"miter\" "
                            "points=\"0.5,0.5 10.5,0.5 10.5,4.5\"/>"))
      << svg;
  EXPECT_TRUE(contient(svg, "stroke-width=\"2\" stroke-linecap=\"butt\" stroke-linejoin=\"miter\" stroke-dasharray=\"1 2\" "
                            "points=\"-2,21 31,21\"/>"))
      << svg;
  EXPECT_TRUE(contient(svg, "<rect x=\"50\" y=\"50\" width=\"1\" height=\"1\" fill=\"#FF0000\"/>")) << svg;
  EXPECT_TRUE(contient(svg, "<rect x=\"5\" y=\"6\" width=\"20\" height=\"10\" fill=\"#0000FF\"/>")) << svg;
  // The text's box first, in the brush's colour, then the text itself.
  const auto boite = svg.find("<rect x=\"40\" y=\"60\" width=\"28\" height=\"11\" fill=\"#0000FF\"/>");
  const auto texte = svg.find("<text x=\"40\" y=\"60\" font-family=\"Arial, Liberation Sans, Arial, sans-serif\" "
                              "font-size=\"11\" fill=\"#FFFF00\"");
  ASSERT_NE(boite, std::string::npos) << svg;
  ASSERT_NE(texte, std::string::npos) << svg;
  EXPECT_LT(boite, texte);
  EXPECT_TRUE(contient(svg, ">a&lt;b &amp; c</text>")) << svg;
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

TEST(CibleSvg, NegativeHalvesAndControlCharacters)
{
  mesuresfixes mesures;
  ciblesvg c(10, 10, mesures, std::string("t\x01itre"));
  c.deplace(-1, -2);
  c.trace(-1, 5);
  c.nompolice("A\"B");
  c.ecrit(0, 0, std::string("x\x02y"));
  const std::string svg = c.document();
  EXPECT_TRUE(contient(svg, "points=\"-0.5,-1.5 -0.5,4.5\"")) << svg;
  EXPECT_TRUE(contient(svg, "<title>titre</title>")) << svg;
  EXPECT_TRUE(contient(svg, "font-family=\"A&quot;B,")) << svg;
  EXPECT_TRUE(contient(svg, ">xy</text>")) << svg;
}
