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
// - a text's layout (its width and its glyphs) is made once per font and kept in a memory of
//   text layouts: a window's image keeps one for all its drawings (the labels of one drawing are
//   mostly those of the previous one); a copy lays out its own texts.
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QStaticText>
#include <map>
#include <optional>
#include <unordered_map>

#include "graph/cible.h"

namespace harmonie {

// The layouts of the texts drawn in each font, kept from drawing to drawing (forgotten all at once
// when they become many: the numbers of a moving axis are new at every drawing). Each family a
// font name resolves to has its own: a substitution made later gives other glyphs. Images of
// any pixel ratio may share them: the fonts are sized in pixels, and a laid-out text is drawn at
// the device's resolution.
class memoiretextes {
public:
  // A text's layout: its width, and its glyphs once it is drawn a second time (a text seen once,
  // such as a number, is drawn at the cost of a plain text).
  struct mise {
    int largeur;
    bool vu = false;
    std::optional<QStaticText> texte;
  };
  std::unordered_map<std::string, mise>& textes(const QFont& police);
  // A text's kept layout in the layouts of its font, measured the first time.
  static mise& misede(std::unordered_map<std::string, mise>& textes, const QFontMetrics& metriques,
                      const std::string& texte);
  // Draws a text with the top-left corner of its box at coin: from its kept glyphs when it was
  // seen before (laid out then), plainly the first time.
  static void dessine(QPainter& p, mise& m, const QFont& police, QPointF coin, int ascent, const std::string& texte);

private:
  std::map<QString, std::unordered_map<std::string, mise>> polices_;
};

class ciblepeintre : public cible {
public:
  // Draws on the device, the texts' layouts kept in memoire (none: kept for this drawing only).
  explicit ciblepeintre(QPaintDevice* appareil, memoiretextes* memoire = nullptr);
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

  // The font a name and a size in points give, as every target uses it.
  static QFont policede(const std::string& nom, int points);

private:
  void dessinelignes();
  const QFontMetrics& metriques();
  // The kept layout of a text in the current font.
  memoiretextes::mise& misede(const std::string& texte);

  memoiretextes propre_; // when no memory is given
  memoiretextes& memoire_;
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
  std::unordered_map<std::string, memoiretextes::mise>* mises_ = nullptr; // of the current font
  QColor couleurtexte_;
  QPoint position_;
  QPolygon lignes_; // the pending polyline
};

} // namespace harmonie
