#pragma once
// The refresh cycle run after every change.
#include <functional>
#include <vector>

#include "controls/evenement.h"
#include "graph/cible.h"
#include "synth/etat.h"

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
  lotdessins* lot_ = nullptr;
};

// A drawing size in pixels.
struct dimensions {
  int W, H;
};

// Drawing sizes from the graph windows' outer sizes, for every caller alike.
// Time graph: outer width - 30 by outer height - 110.
dimensions tailletemps(const fenetregraphe& fengraphe);
// Segments of each time-graph curve: Round((outer width - 20) / 2), halves to even.
int demilargeurde(const fenetregraphe& fengraphe);
// Spectrum: outer width - 50 by outer height - 100.
dimensions taillespectre(const fenetregraphe& fenspectres);

// The time graph is drawn only when both its sizes exceed this.
constexpr int tempsmin = 50;
constexpr bool tempsdessinable(dimensions t) { return t.W > tempsmin && t.H > tempsmin; }

// The spectrum window's picture drawn anew at its taillespectre, maxspectre kept first.
void redessinespectre(etatsynth& e, fenetregraphe& fenspectres);

// The two graph windows the refresh cycle draws into.
struct fenetresgraphes {
  fenetregraphe& fengraphe;
  fenetregraphe& fenspectres;
};

// calculsortie; calculextremes when recalcul; the time graph at W x H when tempsdessinable
// (callers pass tailletemps of the time-graph window); the spectrum at taillespectre of the
// spectrum window when a spectrum is shown.
void retrace(etatsynth& e, fenetresgraphes f, bool recalcul, int W, int H);
