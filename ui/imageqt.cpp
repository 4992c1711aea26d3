#include "ui/imageqt.h"

#include <cmath>

QImage bitmapqt::blanchie(QImage toile)
{
  toile.fill(Qt::white);
  return toile;
}

bitmapqt::bitmapqt(QImage toile) : image_(blanchie(std::move(toile))), toile_(&image_) {}

QImage bitmapqt::termine()
{
  toile_.finit();
  return std::move(image_);
}

std::unique_ptr<cible> imageqt::nouvellebitmap(int W, int H)
{
  const QSize taille(static_cast<int>(std::ceil(W * ratio_)), static_cast<int>(std::ceil(H * ratio_)));
  QImage toile;
  if (reserve_.size() == taille && reserve_.devicePixelRatio() == ratio_) {
    toile = std::move(reserve_);
    reserve_ = QImage();
  } else {
    reserve_ = QImage();
    toile = QImage(taille, QImage::Format_ARGB32_Premultiplied);
    toile.setDevicePixelRatio(ratio_);
  }
  return std::make_unique<bitmapqt>(std::move(toile));
}

void imageqt::assigne(std::unique_ptr<cible> bitmap) noexcept
{
  if (!bitmap) {
    return;
  }
  reserve_ = std::move(picture_);
  picture_ = static_cast<bitmapqt&>(*bitmap).termine();
  bitmap.reset();
  if (nouvelleimage) {
    try {
      nouvelleimage();
    } catch (...) {
      // A failing observer must not lose the picture nor stop the drawing's unwinding.
    }
  }
}
