#pragma once
// A window's image on Qt: each drawing gets a new white QImage of the drawing size (in logical
// pixels, at the screen's device-pixel ratio), which becomes the picture when it is finished.
// At a whole ratio (1, 2, 3...) lines, dots and fills are placed on whole pixels by the program's
// own rules (graph/trame), the pixels the browser's page shows too, and only the texts are Qt's;
// at a fractional ratio the painter draws everything.
// A drawing of the same size reuses the buffer of the picture it replaces, whitened: a
// full-screen image is megabytes, and mapping fresh memory for every slider step costs more than
// the whole drawing. (Nothing shows the picture while a drawing runs: both happen on the
// interface's thread.)
#include <QImage>
#include <functional>
#include <optional>

#include "graph/cible.h"
#include "graph/trame.h"
#include "ui/ciblepeintre.h"
#include "ui/textesqt.h"

namespace harmonie {

class bitmapblanche;

class imageqt : public image {
public:
  // Device pixels per logical pixel of the pictures to come.
  void ratio(qreal dpr) { ratio_ = dpr > 0 ? dpr : 1.0; }
  qreal ratio() const { return ratio_; }

  std::unique_ptr<cible> nouvellebitmap(int W, int H) override;
  void assigne(std::unique_ptr<cible> bitmap) noexcept override;

  const QImage& rendu() const { return rendu_; } // the last picture made
  // The layouts of the texts its drawings write, kept for the next ones.
  memoiretextes& textes() { return textes_; }

  // Called after each new picture (e.g. to repaint the widget showing it).
  std::function<void()> nouvelleimage;

private:
  qreal ratio_ = 1.0;
  QImage rendu_;
  memoiretextes textes_;
};

// A bitmap: a new white image and the target drawing on it. The white is laid just before the
// first operation that paints, unless that operation fills the whole image anyway (a black
// background): a full-screen image is filled once, not twice.
class bitmapblanche : public cible {
public:
  void couleurcrayon(couleur c) override { toile().couleurcrayon(c); }
  void traitcrayon(stylecrayon s) override { toile().traitcrayon(s); }
  void epaisseurcrayon(int w) override { toile().epaisseurcrayon(w); }
  void couleurbrosse(couleur c) override { toile().couleurbrosse(c); }
  void nompolice(const std::string& nom) override { toile().nompolice(nom); }
  void taillepolice(int points) override { toile().taillepolice(points); }
  void couleurpolice(couleur c) override { toile().couleurpolice(c); }
  void deplace(int x, int y) override { toile().deplace(x, y); }
  void trace(int x, int y) override
  {
    blanchit();
    toile().trace(x, y);
  }
  void ecrit(int x, int y, const std::string& t) override
  {
    blanchit();
    toile().ecrit(x, y, t);
  }
  int largeurtexte(const std::string& t) override { return toile().largeurtexte(t); }
  int hauteurtexte(const std::string& t) override { return toile().hauteurtexte(t); }
  void remplit(int x1, int y1, int x2, int y2) override;

  // Ends the drawing and gives the image away.
  virtual QImage termine() = 0;

protected:
  explicit bitmapblanche(QImage image) : image_(std::move(image)) {}
  // The target drawing on the image, and how it lays the white.
  virtual cible& toile() = 0;
  virtual void peintblanc() = 0;
  void blanchit();
  QImage image_;

private:
  bool vierge_ = true; // the white is not laid yet
};

// At a fractional ratio: the painter draws everything, scaling the drawing.
class bitmapqt final : public bitmapblanche {
public:
  bitmapqt(QImage toile, memoiretextes& textes);
  QImage termine() override;

private:
  cible& toile() override { return toile_; }
  void peintblanc() override { toile_.peintfond(Qt::white); }
  ciblepeintre toile_;
};

// At a whole ratio: the program's whole-pixel target over the image's pixels.
class bitmaptrame final : public bitmapblanche {
public:
  // Texts by Qt, their layouts kept in textes.
  bitmaptrame(QImage toile, memoiretextes& textes);
  // Texts by another writer (the tests measure them as the page did).
  bitmaptrame(QImage toile, ecrivaintextes& textes);
  QImage termine() override;

private:
  cible& toile() override { return toile_; }
  void peintblanc() override { pixels_.remplit(0, 0, pixels_.largeur(), pixels_.hauteur(), teintes::blanc); }
  pixels pixels_;
  std::optional<textesqt> textesqt_;
  cibletrame toile_;
  ecrivaintextes& ecrivain_; // textesqt_ or the one given
};

} // namespace harmonie
