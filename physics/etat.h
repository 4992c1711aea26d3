#pragma once
// The synthesizer state, one value owned by the program, split by role: what the user set (the
// signal and the filter), how it is shown (the display settings), and what the refresh computes
// from both. A function that needs only one role takes only that part.
#include <array>

#include "graph/couleurs.h"
#include "graph/reglagesdecrits.h"
#include "graph/reglagesgraphe.h"
#include "physics/modes.h"
#include "physics/rangs.h"

namespace harmonie {

// The highest frequency the program takes or shows, in Hz (under 1 MHz): the signal's, f0 and the
// bandwidth.
inline constexpr int frequencemaximale = reglagesdecrits::frequence.maximumentier();

// What the user set: the signal and the filter. The start values are the program's
// (graph/reglagesdecrits for the numbers).
struct reglages {
  formesignal forme = formesignal::libre; // the preset last loaded
  int frequence = reglagesdecrits::frequence.departentier(); // Hz, 1..frequencemaximale
  double ampmax = reglagesdecrits::valeur100.depart; // the value 100 % stands for, in signal units
  // The mean value in percent of ampmax: the mean slider's position.
  int moyenne = reglagesdecrits::moyenne.departentier();
  tablerang amp{}; // amplitude of rank n in percent (element 0 unused)
  tablerang phase{}; // phase of rank n in degrees: -90, 0, 90 or 180 (element 0 unused)
  typefiltre filtre = typefiltre::sans;
  double f0 = reglagesdecrits::f0.depart; // characteristic frequency in Hz, never 0
  double amort = reglagesdecrits::amortissement.depart; // damping factor m, above 0
  bool operator==(const reglages&) const = default;
};

// The input's mean value in signal units: moyenne / 100 x ampmax.
double valeurmoyenne(const reglages& r);

// How the state is shown: what the graphs draw and with which colours and settings, the time
// span, the copy size.
struct affichage {
  std::array<bool, nbrangs + 1> voirharmo{}; // rank n drawn alone on the time graph (0 unused)
  bool voirsignal = false; // the preset's ideal waveform drawn
  bool voirsortie = true; // the filter's output drawn
  bool spectreentree = false;
  bool spectresortie = false;
  echellespectre unitespectre = echellespectre::pourcent;
  bool voirvaleurs = false; // values written above the spectrum lines
  bool fondnoir = true;
  bool enprojection = false; // the windows' drawings at a projected screen's proportions
  bool pourimpression = false; // copies and exports for paper: print palette on white, legend
  // The time graph shows the signal switched on at t = 0 and the filter starting from rest, over
  // periodestransitoire periods of the signal, in place of the steady state.
  bool voirtransitoire = false;
  double periodestransitoire = reglagesdecrits::periodestransitoire.depart;
  couleur coulsynth = teintes::jaune;
  couleur coulsignal = teintes::blanc;
  couleur coulsortie = teintes::fuchsia;
  couleur coulspectreentree = teintes::jaune;
  couleur coulspectresortie = teintes::rouge;
  // The curve colour of rank n drawn alone (element 0 unused).
  std::array<couleur, nbrangs + 1> coulharmo{teintes::noir,    teintes::bordeaux, teintes::bleu,    teintes::cyan,
                                             teintes::vert,    teintes::jaune,    teintes::bordeaux, teintes::fuchsia,
                                             teintes::vertvif, teintes::violet,   teintes::olive,    teintes::sarcelle,
                                             teintes::marine};
  reglagesgraphe pargraph;
  double nbperiodes = reglagesdecrits::periodes.depart;
  double tmin = 0.0; // the time span, and its graduation step
  double tmax = 0.011;
  double pastemps = 0.001;
  int largcopie = reglagesdecrits::largeurcopie.departentier(); // vector copy size in pixels
  int hautcopie = reglagesdecrits::hauteurcopie.departentier();
};

// The filter's response at a rank and what comes out of it there.
struct raiesortie {
  double gain = 0; // |T|
  double dephasage = 0; // radians
  double amplitude = 0; // percent of ampmax (rank 0: the output's mean value, signed)
  double phase = 0; // degrees (rank 0: 0)
};
using spectresortie = std::array<raiesortie, nbrangs + 1>;

// What the refresh computes from the two parts above, each by one update step: the output
// spectrum (calculsortie), the time graph's value range (calculextremes), the largest line of
// the last spectrum drawn (retientmaxspectre), the curves' resolution (from the window's width).
struct calculs {
  spectresortie sortiefiltre{};
  double ymin = -1.1;
  double ymax = 1.1;
  double pasy = 0.1;
  double maxspectre = 0.0; // percent
  int demilargeur = 0; // segments of each time-graph curve
};

struct etatsynth : reglages, affichage, calculs {};

} // namespace harmonie
