#pragma once
// The whole program without widgets, its composition root: the state and every window's logic,
// created in the program's order (synthesizer window, whose creation runs depart; parameters
// dialog; time-graph window; spectrum window; then the filter response, Mesures and listening)
// and linked to each other. The desktop program and the command line build on it.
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
  // What ends every action: the windows that follow every change catch up (the filter
  // response's plot, while it is open).
  void finaction() { bode.redessine(); }
  // The graph windows' drawings go through the batch from now on (none: drawn at once).
  void lie(lotdessins* lot);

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
};

} // namespace harmonie
