#include "drawings/lotdessins.h"

namespace harmonie {

void lotdessins::garde(image& img, const dessin& d, const etatsynth& e, int W, int H)
{
  for (attente& a : attente_) {
    if (a.img == &img) {
      a.d = d;
      a.e = e;
      a.W = W;
      a.H = H;
      return;
    }
  }
  attente_.push_back({&img, d, e, W, H});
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
    dessinefenetre(a.d, a.e, *a.img, a.W, a.H);
  }
}

} // namespace harmonie
