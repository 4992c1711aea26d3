#include "ui/imageqt.h"

#include <cmath>

namespace harmonie {

bitmapqt::bitmapqt(QImage toile, memoiretextes& textes) : image_(std::move(toile)), toile_(&image_, &textes) {}

void bitmapqt::blanchit()
{
  if (vierge_) {
    vierge_ = false;
    toile_.peintfond(Qt::white);
  }
}

void bitmapqt::remplit(int x1, int y1, int x2, int y2)
{
  const QSizeF logique = image_.deviceIndependentSize();
  const bool tout = x1 <= 0 && y1 <= 0 && x2 >= logique.width() && y2 >= logique.height();
  if (tout) {
    vierge_ = false; // this fill covers the white
  } else {
    blanchit();
  }
  toile_.remplit(x1, y1, x2, y2);
}

QImage bitmapqt::termine()
{
  blanchit();
  toile_.finit();
  return std::move(image_);
}

std::unique_ptr<cible> imageqt::nouvellebitmap(int W, int H)
{
  const QSize taille(static_cast<int>(std::ceil(W * ratio_)), static_cast<int>(std::ceil(H * ratio_)));
  QImage toile;
  if (rendu_.size() == taille && rendu_.devicePixelRatio() == ratio_) {
    // The new picture is drawn over the buffer of the one it replaces (whitened first): one
    // buffer per image, which stays mapped and in the caches. A copy of the picture kept
    // elsewhere keeps its pixels (the painter then draws on a buffer of its own).
    toile = std::move(rendu_);
    rendu_ = QImage();
  } else {
    toile = QImage(taille, QImage::Format_ARGB32_Premultiplied);
    toile.setDevicePixelRatio(ratio_);
  }
  return std::make_unique<bitmapqt>(std::move(toile), textes_);
}

void imageqt::assigne(std::unique_ptr<cible> bitmap) noexcept
{
  // Only a bitmap made by nouvellebitmap can become the picture; anything else is dropped.
  auto* fait = dynamic_cast<bitmapqt*>(bitmap.get());
  if (fait == nullptr) {
    return;
  }
  rendu_ = fait->termine();
  bitmap.reset();
  if (nouvelleimage) {
    try {
      nouvelleimage();
    } catch (...) {
      // A failing observer must not lose the picture nor stop the drawing's unwinding.
    }
  }
}

} // namespace harmonie
