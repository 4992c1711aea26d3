#pragma once
// The drawings of one user action, made once it is over.
#include <functional>
#include <vector>

#include "graph/cible.h"
#include "physics/etat.h"

namespace harmonie {

// The drawings of the windows' pictures requested during one user action. Windows tied to a
// batch do not draw at once: each keeps its last requested drawing with a copy of the state it
// draws, and the batch makes them when it is emptied, once the action is over. The pictures end
// as one drawing per request would leave them; the drawings of states nobody would have seen are
// skipped. Untied windows draw at once.
class lotdessins {
public:
  // A whole picture of the state at W x H, drawn on a new bitmap of the image.
  using routine = void (*)(const etatsynth& e, image& img, int W, int H);

  // Keeps the drawing as img's next picture, in place of the one kept before.
  void garde(image& img, routine r, const etatsynth& e, int W, int H);
  // Makes the kept drawings, in the order their images were first kept.
  void vide();
  bool enattente() const { return !attente_.empty(); }

  // Called when a drawing is kept while none was: have the batch emptied soon.
  std::function<void()> surattente;

private:
  struct attente {
    image* img;
    routine r;
    etatsynth e;
    int W, H;
  };
  std::vector<attente> attente_;
};

} // namespace harmonie
