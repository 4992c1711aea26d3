#include "windows/fenetregraphe.h"

namespace harmonie {

void fenetregraphe::dessine(lotdessins::routine r, const etatsynth& e, int W, int H)
{
  if (lot_ != nullptr) {
    lot_->garde(Image1(), r, e, W, H);
  } else {
    r(e, Image1(), W, H);
  }
}

} // namespace harmonie
