#include "web/imageweb.h"

#include <algorithm>

namespace harmonie {

std::unique_ptr<cible> imageweb::nouvellebitmap(int W, int H)
{
  // A picture larger than any screen is not made: the drawing keeps its sizes, what falls
  // outside is not painted.
  return std::make_unique<toileweb>(std::clamp(W, 0, 8192), std::clamp(H, 0, 8192), k_, textes_);
}

void imageweb::assigne(std::unique_ptr<cible> bitmap) noexcept
{
  if (auto* t = dynamic_cast<toileweb*>(bitmap.get())) {
    bitmap.release();
    courante_.reset(t);
    ++numero_;
  }
}

} // namespace harmonie
