#pragma once
// The whole program without widgets, its composition root: the state and every window's logic,
// created in the program's order (synthesizer window, whose creation runs depart; parameters
// dialog; time-graph window; spectrum window; then the filter response, Mesures and listening),
// and the cycle of an action: the windows announce what they changed, and the program computes
// and draws what follows, once. The desktop program, the page and the command line build on it.
#include <functional>

#include "windows/changements.h"
#include "windows/dialogueparametres.h"
#include "windows/ecoute.h"
#include "windows/fenetrebode.h"
#include "windows/fenetremesures.h"
#include "windows/fenetresynthese.h"
#include "windows/fenetrespectres.h"
#include "windows/fenetretemps.h"
#include "windows/services.h"

namespace harmonie {

// The images the graph windows draw into.
struct imagesgraphes {
  image& temps;
  image& spectres;
  image& bode;
};

class programme {
public:
  programme(services& s, imagesgraphes images);
  programme(const programme&) = delete;
  programme& operator=(const programme&) = delete;

  // What the platform does when the time-graph window first takes its size: the first graph.
  void premieraffichage() { temps.surtaille(); }

  // One action, one cycle (the desktop program and the page): what the windows announce waits,
  // and their drawings wait in the program's batch, until finaction. Without it, every
  // announcement is followed at once and every drawing made when asked (the command line).
  void differe();
  // The graph windows' drawings go through this batch from now on (none: drawn at once), and
  // the announcements wait for finaction while there is one.
  void lie(lotdessins* lot);
  // The end of an action (a control the user changed, a preset, the dialog's OK, a file opened,
  // an option applied): for what it changed, the output spectrum and the value range computed
  // once, then the time graph, the spectrum and the measurements follow (suitchangement); the
  // filter response and the platform follow (suraction, heard at every end); the batch is
  // emptied: each picture drawn once.
  void finaction();
  // Whether a change or a drawing waits for the end of the action.
  bool enattente() const { return attente_ != changement::rien || (lot_ != nullptr && lot_->enattente()); }
  // Heard once the output is computed after a change, in the order connected.
  notification<changement> suitchangement;
  // Heard at every end of an action, with what it changed (perhaps nothing).
  notification<changement> suraction;
  // Called when the first change or drawing of an action waits: the platform ends it soon
  // (a change that came from no action of the user: a window's size, a window shown).
  std::function<void()> surattente;

  // Where a graph's picture is all its window shows (the page's canvases): the window "temps",
  // "spectres" or "bode" takes the size that gives a picture of W x H, and is drawn again if
  // shown. Another name changes nothing.
  void tailleimage(const std::string& fenetre, int W, int H);

  // "Affichage", "Projection": the graph windows drawn at a projected screen's proportions, or
  // as at a desk again; every graph shown is drawn again.
  void projette(bool oui);
  // "Affichage", "Copies pour impression": copies and exports made for paper, or as the windows.
  void imprime(bool oui) { etat.pourimpression = oui; }
  // "Affichage", "Régime transitoire": the time graph shows the signal switched on at t = 0 and
  // the filter starting from rest, or the steady state again.
  void transitoire(bool oui) { temps.transitoire(oui); }

  etatsynth etat;
  lotdessins lot; // the drawings of one action, when differe made the program wait for its end
  // How the windows Mesures and "Réponse du filtre" write numbers: portable until the desktop
  // program sets the user's convention (the command line, the one its options ask for).
  conventionnombres nombres = conventionnombres::portable();
  // How the time graph and the spectra write theirs, axes and texts alike: with a point in their
  // windows and copies, in the convention the command line's options ask for in its exports.
  conventionnombres nombresgraphes = conventionnombres::portable();
  fenetresynthese synthese;
  dialogueparametres parametres;
  fenetretemps temps;
  fenetrespectres spectres;
  fenetrebode bode;
  fenetremesures mesures;
  menuecoute ecoute;

private:
  // A change a window announced: waits for finaction while the program defers, or is followed
  // at once.
  void entend(changement c);
  // The output spectrum and the value range for what changed, then what follows them.
  void suis(changement c);
  void suisfenetres();
  changement attente_ = changement::rien;
  bool finissant_ = false; // within finaction
  lotdessins* lot_ = nullptr;
  memoiresinus plage_; // the sines of the value range's samples
};

} // namespace harmonie
