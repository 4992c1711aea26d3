#pragma once
// A picture of whole pixels drawn by the drawing target's rules (graph/cible.h) computed here,
// the same in every build: lines, dots and fills are placed by this code, texts are left to the
// platform, which knows the fonts. The pixels are a canvas's RGBA bytes (its ImageData takes them
// as they are) or a QImage's 32-bit values.
//
// Lines: from the start to the end pixel, one pixel per step along the longer axis, the other
// coordinate rounded to the nearest pixel (a half to the larger coordinate); the end pixel is
// left unpainted, whatever the width. A pen of width w covers, across the line, the pixels from
// c - (w - 1) / 2 to c + w / 2. Dots: one pixel painted, two left, counted along the longer
// axis from the first pixel after a move, and on through the joints of a line.
//
// On a screen of k device pixels a pixel (k = 2 on most high-density screens), every pixel of
// the drawing is a block of k x k, and texts are written at k times their size: the same
// picture, its letters sharp.
#include <cstdint>
#include <string>
#include <vector>

#include "graph/cible.h"

namespace harmonie {

// How a pixel's four bytes are laid out: the canvas's R, G, B, A bytes, or a 32-bit value
// 0xAARRGGBB (a QImage's RGB32 and ARGB32 formats).
enum class ordrepixels { rgba, argb32 };

class pixels {
public:
  // A picture of its own, filled with fond, in the canvas's byte order.
  pixels(int largeur, int hauteur, couleur fond);
  // A picture over memory held elsewhere (largeur x hauteur values, row after row), as it is.
  pixels(std::uint32_t* memoire, int largeur, int hauteur, ordrepixels ordre);
  pixels(const pixels&) = delete;
  pixels& operator=(const pixels&) = delete;

  int largeur() const { return largeur_; }
  int hauteur() const { return hauteur_; }
  ordrepixels ordre() const { return ordre_; }
  // The colour of a pixel inside the picture.
  couleur a(int x, int y) const;
  // Outside the picture nothing is painted.
  void peint(int x, int y, couleur c) { peintvaleur(x, y, valeur(c)); }
  // The same with the colour as this picture stores it (valeurde).
  void peintvaleur(int x, int y, std::uint32_t v)
  {
    if (static_cast<unsigned>(x) < static_cast<unsigned>(largeur_) && static_cast<unsigned>(y) < static_cast<unsigned>(hauteur_)) {
      valeurs_[static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur_) + static_cast<std::size_t>(x)] = v;
    }
  }
  std::uint32_t valeurde(couleur c) const { return valeur(c); }
  // [x1, x2) x [y1, y2), clipped to the picture.
  void remplit(int x1, int y1, int x2, int y2, couleur c);
  // The pixels, 4 bytes each, row after row.
  const std::uint8_t* octets() const { return reinterpret_cast<const std::uint8_t*>(valeurs_); }
  std::uint8_t* octets() { return reinterpret_cast<std::uint8_t*>(valeurs_); }

private:
  // An opaque colour as this picture stores it.
  std::uint32_t valeur(couleur c) const
  {
    if (ordre_ == ordrepixels::rgba) {
      // Bytes R, G, B, A in memory: a little-endian value 0xAABBGGRR, the colour's own layout.
      return (c & 0xFFFFFFu) | 0xFF000000u;
    }
    return 0xFF000000u | rouge(c) << 16 | vert(c) << 8 | bleu(c);
  }

  int largeur_;
  int hauteur_;
  ordrepixels ordre_ = ordrepixels::rgba;
  std::vector<std::uint32_t> propres_; // when the picture holds its pixels
  std::uint32_t* valeurs_;
};

struct policetrame {
  std::string nom;
  int points = policetailleinitiale;
};

// A text's box in the picture's device pixels.
struct boitetexte {
  int x, y, largeur, hauteur;
};

// What the platform draws: texts in a font, measured, and written into the picture.
class ecrivaintextes {
public:
  virtual ~ecrivaintextes() = default;
  // Widths and heights in the drawing's pixels.
  virtual int largeur(const policetrame& p, const std::string& texte) = 0;
  virtual int hauteur(const policetrame& p) = 0;
  // Writes the text in colour c at k times its size in its box, which is already filled with the
  // colour fond; nothing is painted outside the box.
  virtual void ecris(pixels& image, const boitetexte& boite, int k, const policetrame& p, couleur c, couleur fond,
                     const std::string& texte) = 0;
  // The picture is done: a writer that held on to it lets it go.
  virtual void termine() {}
};

class cibletrame : public cible {
public:
  // The picture holds k x k device pixels for each pixel of the drawing.
  cibletrame(pixels& image, ecrivaintextes& textes, int k = 1) : image_(image), textes_(textes), k_(k < 1 ? 1 : k) {}

  void couleurcrayon(couleur c) override { crayon_ = c; }
  void traitcrayon(stylecrayon s) override;
  void epaisseurcrayon(int w) override { epaisseur_ = w < 1 ? 1 : w; }
  void couleurbrosse(couleur c) override { brosse_ = c; }
  void nompolice(const std::string& nom) override { police_.nom = nom; }
  void taillepolice(int points) override { police_.points = points; }
  void couleurpolice(couleur c) override { couleurtexte_ = c; }

  void deplace(int x, int y) override;
  void trace(int x, int y) override;
  void ecrit(int x, int y, const std::string& texte) override;
  int largeurtexte(const std::string& texte) override { return textes_.largeur(police_, texte); }
  int hauteurtexte(const std::string&) override { return textes_.hauteur(police_); }
  void remplit(int x1, int y1, int x2, int y2) override;

private:
  // The pixel of a line's path, widened across the line (a row when the line runs along x);
  // travers: the picture's size across the line, in pixels of the drawing.
  void point(long long x, long long y, bool enx, long long travers);
  // A coordinate of the drawing in device pixels, held where no picture reaches.
  int enappareil(int v) const;

  pixels& image_;
  ecrivaintextes& textes_;
  int k_;
  couleur crayon_ = crayoninitial;
  couleur brosse_ = brosseinitiale;
  couleur couleurtexte_ = policecouleurinitiale;
  stylecrayon style_ = stylecrayon::plein;
  int epaisseur_ = 1;
  policetrame police_{policenominitial, policetailleinitiale};
  int x_ = 0;
  int y_ = 0;
  long long pas_ = 0; // steps since the last move, for the pattern
};

} // namespace harmonie
