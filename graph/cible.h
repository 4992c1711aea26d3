#pragma once
// The drawing target every graph is drawn on: a canvas with the operations of a classic 2-D
// drawing surface. Implementations: a recording target (tests), a silent one (the command line
// without windows), and Qt targets on an image (shown or saved as PNG), an SVG generator and a
// PDF writer.
//
// Rules every implementation keeps:
// - coordinates are whole pixels, rows growing downwards;
// - trace draws from the current position to (x, y), which becomes the current position; with a
//   1-pixel pen the end point itself is not painted;
// - a pen of width w > 1 covers, across the line, the pixels from c - (w - 1) / 2 to c + w / 2;
// - ecrit anchors the top-left corner of the text at (x, y) and first fills the text's box
//   (largeurtexte x hauteurtexte) with the brush colour;
// - remplit fills [x1, x2) x [y1, y2) with the brush colour.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "graph/couleurs.h"

namespace harmonie {

// A pen's style: solid, or a pattern of dashes and dots (the ones a copy for paper tells its
// curves apart by).
enum class stylecrayon {
  plein,
  pointille,
  tirets,
  tiretslongs,
  tiretpoint,
  tiretpointpoint,
  tiretlongpoint,
  tiretlongpointpoint
};
inline constexpr int nbstylescrayon = 8;

// A style's pattern: the lengths painted and left, in turn, along the line, in pixels (steps
// along the line's longer axis) whatever the pen's width; empty for a solid pen. Every target
// keeps it.
inline std::span<const int> motif(stylecrayon s)
{
  static constexpr int pointille[] = {1, 2};
  static constexpr int tirets[] = {6, 3};
  static constexpr int tiretslongs[] = {12, 4};
  static constexpr int tiretpoint[] = {6, 3, 1, 3};
  static constexpr int tiretpointpoint[] = {6, 3, 1, 3, 1, 3};
  static constexpr int tiretlongpoint[] = {12, 4, 1, 4};
  static constexpr int tiretlongpointpoint[] = {12, 4, 1, 4, 1, 4};
  switch (s) {
  case stylecrayon::pointille:
    return pointille;
  case stylecrayon::tirets:
    return tirets;
  case stylecrayon::tiretslongs:
    return tiretslongs;
  case stylecrayon::tiretpoint:
    return tiretpoint;
  case stylecrayon::tiretpointpoint:
    return tiretpointpoint;
  case stylecrayon::tiretlongpoint:
    return tiretlongpoint;
  case stylecrayon::tiretlongpointpoint:
    return tiretlongpointpoint;
  case stylecrayon::plein:
    break;
  }
  return {};
}

// Whether the pattern paints at `pas` pixels from its start.
inline bool peint(std::span<const int> m, long long pas)
{
  if (m.empty()) {
    return true;
  }
  long long periode = 0;
  for (const int l : m) {
    periode += l;
  }
  long long r = pas % periode;
  for (std::size_t i = 0; i < m.size(); ++i) {
    r -= m[i];
    if (r < 0) {
      return i % 2 == 0;
    }
  }
  return false;
}

// The state a new canvas starts with.
inline constexpr couleur crayoninitial = teintes::noir;
inline constexpr couleur brosseinitiale = teintes::blanc;
inline constexpr couleur policecouleurinitiale = teintes::noir;
inline constexpr int policetailleinitiale = 8;
inline const char* const policenominitial = "MS Sans Serif";

// Pixel height of a font size in points (96 dots per inch, rounded as the classic canvas), from
// 1 to 4000: every target sizes its fonts so.
constexpr int pixelsdepoints(int points)
{
  const long long px = (static_cast<long long>(points) * 96 + 36) / 72;
  return px < 1 ? 1 : (px > 4000 ? 4000 : static_cast<int>(px));
}

// The pixel before (bx, by) on the line from (ax, ay): where a 1-pixel trace to (bx, by) stops
// painting (for the targets that stroke whole polylines).
inline std::pair<int, int> pixelavant(int ax, int ay, int bx, int by)
{
  const int dx = bx - ax;
  const int dy = by - ay;
  if (std::abs(dx) >= std::abs(dy)) {
    const int x = bx - (dx > 0 ? 1 : -1);
    const long long num = static_cast<long long>(x - ax) * dy;
    return {x, ay + static_cast<int>(std::llround(static_cast<double>(num) / dx))};
  }
  const int y = by - (dy > 0 ? 1 : -1);
  const long long num = static_cast<long long>(y - ay) * dx;
  return {ax + static_cast<int>(std::llround(static_cast<double>(num) / dy)), y};
}

class cible {
public:
  virtual ~cible() = default;

  virtual void couleurcrayon(couleur c) = 0;
  virtual void traitcrayon(stylecrayon s) = 0;
  virtual void epaisseurcrayon(int w) = 0;
  virtual void couleurbrosse(couleur c) = 0;
  virtual void nompolice(const std::string& nom) = 0;
  virtual void taillepolice(int points) = 0;
  virtual void couleurpolice(couleur c) = 0;

  virtual void deplace(int x, int y) = 0;
  virtual void trace(int x, int y) = 0;
  virtual void ecrit(int x, int y, const std::string& texte) = 0;
  virtual int largeurtexte(const std::string& texte) = 0;
  virtual int hauteurtexte(const std::string& texte) = 0;
  virtual void remplit(int x1, int y1, int x2, int y2) = 0;
};

// A drawing routine: draws a whole picture on the target it is given.
using routinedessin = std::function<void(cible&)>;

// A window's image: makes a new white bitmap of W x H, and takes a finished one as its picture.
class image {
public:
  virtual ~image() = default;
  virtual std::unique_ptr<cible> nouvellebitmap(int W, int H) = 0;
  // Takes the bitmap as the picture and releases it. Never throws: it runs while unwinding too.
  virtual void assigne(std::unique_ptr<cible> bitmap) noexcept = 0;
};

// Hands a bitmap over to its image when the drawing ends, normally or on an error.
class remiseimage {
public:
  remiseimage(image& img, int W, int H) : img_(img), bitmap_(img.nouvellebitmap(W, H)) {}
  ~remiseimage() { img_.assigne(std::move(bitmap_)); }
  remiseimage(const remiseimage&) = delete;
  remiseimage& operator=(const remiseimage&) = delete;
  cible& toile() { return *bitmap_; }

private:
  image& img_;
  std::unique_ptr<cible> bitmap_;
};

} // namespace harmonie
