#pragma once
// The texts of a whole-pixel picture (graph/trame) measured and written by Qt, as a window's
// picture shows them: the fonts and metrics every Qt target uses (ciblepeintre::policede), each
// text's layout kept in a memory of text layouts from drawing to drawing, its glyphs kept inside
// its box.
#include <QImage>
#include <QPainter>
#include <optional>
#include <unordered_map>

#include "graph/trame.h"
#include "ui/ciblepeintre.h"

namespace harmonie {

class textesqt final : public ecrivaintextes {
public:
  explicit textesqt(memoiretextes& memoire) : memoire_(memoire) {}

  int largeur(const policetrame& p, const std::string& texte) override;
  int hauteur(const policetrame& p) override;
  void ecris(pixels& image, const boitetexte& boite, int k, const policetrame& p, couleur c, couleur fond,
             const std::string& texte) override;
  // The picture is done: the painter of its texts lets it go.
  void termine() override;

private:
  // Makes p the current font.
  void choisit(const policetrame& p);
  memoiretextes::mise& misede(const std::string& texte);
  // A QImage over the picture's pixels, the same one for every text of a picture (its paint
  // engine is made once).
  QImage& vuesur(pixels& image, int k);

  memoiretextes& memoire_;
  std::optional<policetrame> police_;
  QFont qpolice_;
  std::optional<QFontMetrics> metriques_;
  std::unordered_map<std::string, memoiretextes::mise>* mises_ = nullptr;
  QImage vue_;
  const std::uint8_t* vuede_ = nullptr;
  // One painter for every text of a picture, begun at its first text (a painter's beginning
  // costs about as much as a short text).
  std::optional<QPainter> peintre_;
};

} // namespace harmonie
