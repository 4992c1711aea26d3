#include "drawings/lotdessins.h"

namespace harmonie {

void lotdessins::garde(image& img, routine r, const etatsynth& e, int W, int H)
{
  for (attente& a : attente_) {
    if (a.img == &img) {
      a.r = r;
      a.e = e;
      a.W = W;
      a.H = H;
      return;
    }
  }
  attente_.push_back({&img, r, e, W, H});
  if (attente_.size() == 1 && surattente) {
    surattente();
  }
}

void lotdessins::vide()
{
  // A drawing kept while these are made waits for the next emptying.
  std::vector<attente> faits;
  faits.swap(attente_);
  for (const attente& a : faits) {
    a.r(a.e, *a.img, a.W, a.H);
  }
}

} // namespace harmonie
