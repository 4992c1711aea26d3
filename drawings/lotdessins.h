#pragma once
// The drawings of one user action, made once it is over.
#include <functional>
#include <vector>

#include "drawings/dessin.h"

namespace harmonie {

// The drawings of the windows' pictures requested during one user action. Windows tied to a
// batch do not draw at once: each keeps its last requested drawing with a copy of the state it
// draws, and the batch makes them when it is emptied, once the action is over. The pictures end
// as one drawing per request would leave them; the drawings of states nobody would have seen are
// skipped. Untied windows draw at once.
class lotdessins {
public:
  // Keeps the drawing as img's next picture, in place of the one kept before.
  void garde(image& img, const dessin& d, const etatsynth& e, int W, int H);
  // Makes the kept drawings, in the order their images were first kept.
  void vide();
  bool enattente() const { return !attente_.empty(); }

  // Called when a drawing is kept while none was: have the batch emptied soon.
  std::function<void()> surattente;

private:
  struct attente {
    image* img;
    dessin d;
    etatsynth e;
    int W, H;
  };
  std::vector<attente> attente_;
};

} // namespace harmonie
