/*
 * Turns drawing calls into SVG elements appended to one growing body, corps_. Successive traces
 * gather in lignes_ as a pending polyline, which ecritlignes writes as a single element once a pen
 * change, a move elsewhere, a fill, a text or the end of the document interrupts it. Elements
 * stand in corps_ in call order, which is also SVG's painting order, so whatever is written later
 * covers what came before. Colours and widths are read at the moment of writing, hence the pending
 * line must go out before the pen changes.
 */
#include "graph/ciblesvg.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace harmonie {

namespace {

// The pieces appended in order (no temporary strings joined: GCC's Release build warns about
// copies it makes up for those).
void ajoute(std::string& s, std::initializer_list<std::string_view> pieces)
{
  // The views may point to temporaries built in the caller's argument list; they live until the
  // call ends, so none may be kept.
  for (const std::string_view p : pieces) {
    s += p;
  }
}

// Text as XML character data or an attribute's value.
std::string echappe(const std::string& t)
{
  std::string r;
  for (const char c : t) {
    switch (c) {
    case '&': r += "&amp;"; break;
    case '<': r += "&lt;"; break;
    case '>': r += "&gt;"; break;
    case '"': r += "&quot;"; break;
    case '\'': r += "&apos;"; break;
    default:
      // Control characters have no place in XML 1.0.
      if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') {
        r += c;
      }
    }
  }
  return r;
}

// v + d / 2, d being 0, 1 or 2: a pixel's edge or its centre, written exactly.
std::string demi(long long v, int d)
{
  // Works on the doubled value to stay in integers: v = 3, d = 1 gives 7, hence "3.5". For v = -1,
  // d = 1 the division yields 0 and loses the sign, so "-" is put in front by hand: "-0.5".
  const long long double_ = 2 * v + d;
  std::string t = double_ < 0 && double_ / 2 == 0 ? "-" : "";
  t += std::to_string(double_ / 2);
  if (double_ % 2 != 0) {
    t += ".5";
  }
  return t;
}

} // namespace

// The writer is held by reference and must outlive this object; a negative size counts as 0.
ciblesvg::ciblesvg(int largeur, int hauteur, ecrivaintextes& mesures, std::string titre)
    : largeur_(largeur < 0 ? 0 : largeur), hauteur_(hauteur < 0 ? 0 : hauteur), mesures_(mesures), titre_(std::move(titre))
{
}

void ciblesvg::couleurcrayon(couleur c)
{
  if (c != crayon_) {
    ecritlignes();
    crayon_ = c;
  }
}

void ciblesvg::traitcrayon(stylecrayon s)
{
  if (s != style_) {
    ecritlignes();
    style_ = s;
  }
}

void ciblesvg::epaisseurcrayon(int w)
{
  // Clamped before the comparison, so that asking for 0 with a width of 1 doesn't split the
  // pending polyline.
  w = w < 1 ? 1 : w;
  if (w != epaisseur_) {
    ecritlignes();
    epaisseur_ = w;
  }
}

void ciblesvg::deplace(int x, int y)
{
  // A move to the current position leaves the polyline open, so the next trace extends it with a
  // proper join.
  if (x != x_ || y != y_) {
    ecritlignes();
  }
  x_ = x;
  y_ = y;
}

void ciblesvg::trace(int x, int y)
{
  // Skipping null steps keeps neighbouring points distinct, which pixelavant needs: it divides by
  // the larger of the two distances.
  if (x != x_ || y != y_) {
    if (lignes_.empty()) {
      lignes_.emplace_back(x_, y_);
    }
    lignes_.emplace_back(x, y);
  }
  x_ = x;
  y_ = y;
}

void ciblesvg::ecritlignes()
{
  if (lignes_.size() < 2) {
    lignes_.clear();
    return;
  }
  const bool simple = epaisseur_ == 1 && style_ == stylecrayon::plein;
  if (simple) {
    const auto [ax, ay] = lignes_[lignes_.size() - 2];
    const auto [bx, by] = lignes_.back();
    const auto avant = pixelavant(ax, ay, bx, by);
    // A last step of one pixel stops on its own start, so the point is dropped instead of doubled:
    // (0,0) to (1,0) leaves one point, drawn below as a 1 x 1 rectangle.
    if (avant == lignes_[lignes_.size() - 2]) {
      lignes_.pop_back();
    } else {
      lignes_.back() = avant;
    }
  }
  // The centre of the pen across the line: the pixel's centre for an odd width, its edge for an
  // even one (a width w covers c - (w - 1) / 2 to c + w / 2).
  const int d = epaisseur_ % 2 == 1 ? 1 : 2;
  if (lignes_.size() == 1) {
    ajoute(corps_, {"<rect x=\"", std::to_string(lignes_[0].first), "\" y=\"", std::to_string(lignes_[0].second),
                    "\" width=\"1\" height=\"1\" fill=\"", textecouleur(crayon_), "\"/>\n"});
  } else {
    // The first length opens the attribute and the others follow a space, so {6, 3} gives "6 3"; a
    // solid pen adds no attribute.
    std::string tirets;
    for (const int l : motif(style_)) {
      tirets += (tirets.empty() ? " stroke-dasharray=\"" : " ") + std::to_string(l);
    }
    tirets += tirets.empty() ? "" : "\"";
    ajoute(corps_, {"<polyline fill=\"none\" stroke=\"", textecouleur(crayon_), "\" stroke-width=\"", std::to_string(epaisseur_),
                    "\" stroke-linecap=\"", simple ? "square" : "butt", "\" stroke-linejoin=\"miter\"", tirets, " points=\""});
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
      ajoute(corps_, {i == 0 ? "" : " ", demi(lignes_[i].first, d), ",", demi(lignes_[i].second, d)});
    }
    corps_ += "\"/>\n";
  }
  // The current position stays untouched, so a trace after a pen change carries on from where the
  // line ended.
  lignes_.clear();
}

void ciblesvg::remplit(int x1, int y1, int x2, int y2)
{
  ecritlignes();
  // An empty or reversed rectangle writes nothing; the sizes are subtracted in 64 bits because
  // extreme corners would overflow an int.
  if (x2 > x1 && y2 > y1) {
    ajoute(corps_, {"<rect x=\"", std::to_string(x1), "\" y=\"", std::to_string(y1), "\" width=\"",
                    std::to_string(static_cast<long long>(x2) - x1), "\" height=\"",
                    std::to_string(static_cast<long long>(y2) - y1), "\" fill=\"", textecouleur(brosse_), "\"/>\n"});
  }
}

void ciblesvg::ecrit(int x, int y, const std::string& texte)
{
  ecritlignes();
  const int l = mesures_.largeur(police_, texte);
  const int h = mesures_.hauteur(police_);
  // The box goes in before the text so as not to cover it; its far corner is capped at the largest
  // int.
  remplit(x, y, static_cast<int>(std::min<long long>(static_cast<long long>(x) + l, INT32_MAX)),
          static_cast<int>(std::min<long long>(static_cast<long long>(y) + h, INT32_MAX)));
  if (texte.empty()) {
    return;
  }
  ajoute(corps_, {"<text x=\"", std::to_string(x), "\" y=\"", std::to_string(y), "\" font-family=\"", echappe(police_.nom),
                  ", Liberation Sans, Arial, sans-serif\" font-size=\"", std::to_string(pixelsdepoints(police_.points)),
                  "\" fill=\"", textecouleur(couleurtexte_),
                  "\" dominant-baseline=\"text-before-edge\" xml:space=\"preserve\">", echappe(texte), "</text>\n"});
}

std::string ciblesvg::document()
{
  // corps_ is not emptied, so drawing may go on and the document be asked for again.
  ecritlignes();
  std::string d;
  ajoute(d, {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"",
             std::to_string(largeur_), "\" height=\"", std::to_string(hauteur_), "\" viewBox=\"0 0 ", std::to_string(largeur_),
             " ", std::to_string(hauteur_), "\" shape-rendering=\"crispEdges\">\n<title>", echappe(titre_), "</title>\n",
             corps_, "</svg>\n"});
  return d;
}

} // namespace harmonie
