#pragma once
// A graph window as the logic sees it.
#include "controls/evenement.h"
#include "drawings/lotdessins.h"
#include "windows/services.h"

namespace harmonie {

// A drawing size in pixels.
struct dimensions {
  int W, H;
};

// What the logic sees of a graph window: its outer size (client size plus a fixed nominal frame,
// so that every formula reading it gives the same picture everywhere), its visibility and its
// image. The Qt layer reports size changes and follows visibility changes.
class fenetregraphe {
public:
  virtual ~fenetregraphe() = default;
  virtual image& imagefenetre() = 0;

  int largeur() const { return largeur_; }
  int hauteur() const { return hauteur_; }
  void prendstaille(int largeur, int hauteur)
  {
    largeur_ = largeur;
    hauteur_ = hauteur;
  }

  // Drawings of this window's picture go through the batch from now on (none: drawn at once).
  void lie(lotdessins* lot) { lot_ = lot; }
  // Draws the picture now, or keeps the drawing in the batch.
  void dessine(const dessin& d, const etatsynth& e, int W, int H);

  bool visible() const { return visible_; }
  void montre() { changevisibilite(true); }
  void cache() { changevisibilite(false); }
  evenement survisibilite; // after montre or cache changed the visibility

protected:
  fenetregraphe(int largeur, int hauteur, bool visible)
      : largeur_(largeur), hauteur_(hauteur), visible_(visible)
  {
  }

private:
  void changevisibilite(bool v)
  {
    if (v != visible_) {
      visible_ = v;
      declenche(survisibilite);
    }
  }
  int largeur_, hauteur_;
  bool visible_;
  lotdessins* lot_ = nullptr;
};

// The picture of the time graph and of the filter response in their windows, under the row of
// buttons: the outer size less this frame.
inline constexpr dimensions cadregraphe{30, 110};
dimensions tailleimage(const fenetregraphe& f);

// "Copier" of a graph window: the drawing at the copy size, to the clipboard with its title.
void copiegraphe(services& s, const etatsynth& e, const dessin& d, const std::string& titre);

} // namespace harmonie
