#pragma once
// The refresh cycle run after every change.
#include "controls/evenement.h"
#include "graph/cible.h"
#include "synth/etat.h"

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

  bool Visible() const { return visible_; }
  void Show() { montre(true); }
  void Hide() { montre(false); }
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
};

// The two graph windows the refresh cycle draws into.
struct fenetresgraphes {
  fenetregraphe& fengraphe;
  fenetregraphe& fenspectres;
};

// calculsortie; calculextremes when recalcul; the time graph at W x H when both exceed 50
// (callers pass the time-graph window's outer size less 30 and 110); the spectrum at the
// spectrum window's outer size less 50 and 100 when a spectrum is shown.
void retrace(etatsynth& e, fenetresgraphes f, bool recalcul, int W, int H);
