#include "ui/imageqt.h"

#include <cmath>

QImage bitmapqt::nouvelle(int W, int H, qreal dpr)
{
  QImage img(static_cast<int>(std::ceil(W * dpr)), static_cast<int>(std::ceil(H * dpr)),
             QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::white);
  return img;
}

bitmapqt::bitmapqt(int W, int H, qreal dpr) : image_(nouvelle(W, H, dpr)), toile_(&image_) {}

QImage bitmapqt::termine()
{
  toile_.finit();
  return std::move(image_);
}

std::unique_ptr<cible> imageqt::nouvellebitmap(int W, int H)
{
  return std::make_unique<bitmapqt>(W, H, ratio_);
}

void imageqt::assigne(std::unique_ptr<cible> bitmap) noexcept
{
  if (!bitmap) {
    return;
  }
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
