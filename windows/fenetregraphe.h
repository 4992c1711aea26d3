#pragma once
// A graph window as the logic sees it.
#include "controls/evenement.h"
#include "drawings/lotdessins.h"
#include "graph/cible.h"
#include "physics/etat.h"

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
  virtual image& Image1() = 0;

  int Width() const { return largeur_; }
  int Height() const { return hauteur_; }
  void setSize(int largeur, int hauteur)
  {
    largeur_ = largeur;
    hauteur_ = hauteur;
  }

  // Drawings of this window's picture go through the batch from now on (none: drawn at once).
  void lie(lotdessins* lot) { lot_ = lot; }
  // Draws the picture now, or keeps the drawing in the batch.
  void dessine(lotdessins::routine r, const etatsynth& e, int W, int H);

  bool visible() const { return visible_; }
  void montre() { montre(true); }
  void cache() { montre(false); }
  evenement survisibilite; // after Show or Hide changed the visibility

protected:
  fenetregraphe(int largeur, int hauteur, bool visible)
      : largeur_(largeur), hauteur_(hauteur), visible_(visible)
  {
  }

private:
  void montre(bool v)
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

} // namespace harmonie
