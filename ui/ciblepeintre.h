#pragma once
// The drawing target over a QPainter: the same calls give the same pixels on an image, an SVG
// generator and a PDF writer.
//
// How the classic canvas rules map onto an aliased QPainter:
// - strokes are offset by half a pixel so that a 1-pixel line covers exactly its pixels, also on
//   high-density images (a logical pixel is then a block of device pixels);
// - consecutive trace calls with one pen are kept and drawn as one polyline (much faster than a
//   line per segment); its last point is moved back one pixel along the last segment, so that
//   the end point is not painted, and square caps paint every other pixel;
// - dotted pens are 1 pixel on, 2 off;
// - text metrics come from one reference (the font alone, in pixels), never from the device, so
//   every target lays out the texts identically;
// - a text's layout (its width and its glyphs) is made once per font and kept for the drawings
//   to come: the labels of one drawing are mostly those of the previous one.
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QStaticText>
#include <optional>

#include "graph/cible.h"

namespace harmonie {

class ciblepeintre : public cible {
public:
  explicit ciblepeintre(QPaintDevice* appareil);
  ~ciblepeintre() override;
  ciblepeintre(const ciblepeintre&) = delete;
  ciblepeintre& operator=(const ciblepeintre&) = delete;

  // Draws what is pending and ends the painter; later calls do nothing.
  void finit();
  // Fills the whole device with a colour, leaving pen, brush and font as they are.
  void peintfond(const QColor& c);

  void couleurcrayon(couleur c) override;
  void traitcrayon(stylecrayon s) override;
  void epaisseurcrayon(int w) override;
  void couleurbrosse(couleur c) override;
  void nompolice(const std::string& nom) override;
  void taillepolice(int points) override;
  void couleurpolice(couleur c) override;
  void deplace(int x, int y) override;
  void trace(int x, int y) override;
  void ecrit(int x, int y, const std::string& texte) override;
  int largeurtexte(const std::string& texte) override;
  int hauteurtexte(const std::string& texte) override;
  void remplit(int x1, int y1, int x2, int y2) override;

  // Pixel height of a font size in points (96 dots per inch, rounded as the classic canvas).
  static int pixelsdepoints(int points);
  // The font a name and a size in points give, as every target uses it.
  static QFont policede(const std::string& nom, int points);

private:
  void dessinelignes();
  const QFontMetrics& metriques();
  // The kept layout of a text in the current font: its width, and its glyphs once it is drawn a
  // second time (a text seen once, such as a number, is drawn at the cost of a plain text).
  struct mise {
    int largeur;
    bool vu = false;
    std::optional<QStaticText> texte;
  };
  mise& misede(const std::string& texte);
  class misesenpage;

  QPainter p_;
  bool actif_ = false;
  QColor crayon_;
  stylecrayon style_ = stylecrayon::plein;
  int epaisseur_ = 1;
  QColor brosse_;
  std::string nompolice_;
  int taillepolice_;
  QFont police_;
  std::optional<QFontMetrics> metriques_;
  misesenpage* mises_ = nullptr; // the kept layouts of the current font
  QColor couleurtexte_;
  QPoint position_;
  QPolygon lignes_; // the pending polyline
};

} // namespace harmonie
