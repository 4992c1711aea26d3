#include "ui/imageqt.h"

#include <algorithm>
#include <cmath>

namespace harmonie {

void bitmapblanche::blanchit()
{
  if (vierge_) {
    vierge_ = false;
    peintblanc();
  }
}

void bitmapblanche::remplit(int x1, int y1, int x2, int y2)
{
  const QSizeF logique = image_.deviceIndependentSize();
  const bool tout = x1 <= 0 && y1 <= 0 && x2 >= logique.width() && y2 >= logique.height();
  if (tout) {
    vierge_ = false; // this fill covers the white
  } else {
    blanchit();
  }
  toile().remplit(x1, y1, x2, y2);
}

bitmapqt::bitmapqt(QImage toile, memoiretextes& textes) : bitmapblanche(std::move(toile)), toile_(&image_, &textes) {}

QImage bitmapqt::termine()
{
  blanchit();
  toile_.finit();
  return std::move(image_);
}

namespace {

// The device pixels of a logical one when the ratio is whole, otherwise 0.
int ratioentier(qreal r)
{
  const long long k = std::llround(r);
  return k >= 1 && k <= 8 && std::abs(r - static_cast<qreal>(k)) < 1e-9 ? static_cast<int>(k) : 0;
}

std::uint32_t* memoirede(QImage& image)
{
  // bits() makes the buffer the image's own first if a copy of the picture shares it.
  return image.isNull() ? nullptr : reinterpret_cast<std::uint32_t*>(image.bits());
}

} // namespace

bitmaptrame::bitmaptrame(QImage toile, memoiretextes& textes)
    : bitmapblanche(std::move(toile)), pixels_(memoirede(image_), image_.width(), image_.height(), ordrepixels::argb32),
      textesqt_(std::in_place, textes), toile_(pixels_, *textesqt_, std::max(1, ratioentier(image_.devicePixelRatio()))),
      ecrivain_(*textesqt_)
{
}

bitmaptrame::bitmaptrame(QImage toile, ecrivaintextes& textes)
    : bitmapblanche(std::move(toile)), pixels_(memoirede(image_), image_.width(), image_.height(), ordrepixels::argb32),
      toile_(pixels_, textes, std::max(1, ratioentier(image_.devicePixelRatio()))), ecrivain_(textes)
{
}

QImage bitmaptrame::termine()
{
  ecrivain_.termine();
  blanchit();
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
    toile = QImage(taille, QImage::Format_RGB32);
    toile.setDevicePixelRatio(ratio_);
  }
  if (ratioentier(ratio_) > 0) {
    return std::make_unique<bitmaptrame>(std::move(toile), textes_);
  }
  return std::make_unique<bitmapqt>(std::move(toile), textes_);
}

void imageqt::assigne(std::unique_ptr<cible> bitmap) noexcept
{
  // Only a bitmap made by nouvellebitmap can become the picture; anything else is dropped.
  auto* fait = dynamic_cast<bitmapblanche*>(bitmap.get());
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
