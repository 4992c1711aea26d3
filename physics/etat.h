#pragma once
// The synthesizer state: every variable the computation, the drawing and the windows share.
// One value owned by the program; a test makes a fresh one. Fields hold their values at load;
// the start-up routine gives the few that it computes (amort, bandepass, tmax, pastemps, ymin,
// ymax, pasy) their start values.
#include <array>

#include "graph/couleurs.h"
#include "graph/reglagesgraphe.h"

namespace harmonie {

using tablerang = std::array<double, 13>; // indexed by harmonic rank 0..12

struct etatsynth {
  // Signal level and frequency.
  int frequence = 100; // Hz, 1..999999
  double ampmax = 1.0; // signal value that 100 % stands for
  double ampref = 1.0; // copy of ampmax used by the signal evaluation and the spectrum
  double valmoy = 0.0; // input mean value in signal units, P / 100 * ampmax
  tablerang amp{}; // amplitude of rank n in percent (element 0 unused)
  tablerang phase{}; // phase of rank n in degrees: -90, 0, 90 or 180 (element 0 unused)
  char typesignal = 'S'; // S free, C square, T triangle, M, B, R rectified

  // Filter.
  char typefiltre = '\0'; // S none, B low-pass, H high-pass, P band-pass, C band-stop
  double f0 = 1.0; // characteristic frequency in Hz, never 0
  double amort = 0.705; // damping factor m, above 0
  double bandepass = 0.0; // -3 dB bandwidth in Hz
  tablerang gain{}; // filter gain at rank n (element 0: the mean value)
  tablerang dephasage{}; // filter phase shift at rank n in radians
  tablerang ampfiltre{}; // output spectrum in percent (element 0: the output mean value)
  tablerang phasefiltre{}; // output phases in degrees (element 0 always 0)

  // Display switches and colours.
  std::array<bool, 13> voirharmo{}; // rank n drawn alone on the time graph (element 0 unused)
  bool voirsignal = false; // ideal preset waveform drawn
  bool voirsortie = false; // filter output drawn (set by the end of start-up)
  bool spectreentree = false;
  bool spectresortie = false;
  char typespectre = 'P'; // P percent, A amplitude, R RMS
  bool voirvaleurs = false; // values written above the spectrum lines
  bool fondnoir = true;
  couleur coulsynth = clYellow;
  couleur coulsignal = clWhite;
  couleur coulsortie = clFuchsia;
  couleur coulspectreentree = clYellow;
  couleur coulspectresortie = clRed;
  double maxspectre = 0.0; // largest line of the last spectrum drawing, in percent

  param pargraph;

  // Time graph frame and copy size.
  double nbperiodes = 1.0;
  double tmin = 0.0;
  double tmax = 0.011;
  double pastemps = 0.001;
  double ymin = -1.1;
  double ymax = 1.1;
  double pasy = 0.1;
  int demilargeur = 0; // number of segments of each time-graph curve
  int largcopie = 567; // vector copy size in pixels
  int hautcopie = 416;
  int decade = 1; // power of ten of the f0 knob
  int angleroue = 0; // last reading of the f0 knob, 0..100

  // P, the mean-value slider's position (percent of ampmax), kept equal to the slider's
  // position by the synthesizer window whenever the slider moves.
  int P = 0;

  double valmoysortie() const { return ampfiltre[0]; }
};

bool estlettresignal(char c); // one of S C T M B R
bool estlettrefiltre(char c); // one of S B H P C
bool estlettrespectre(char c); // one of P A R

} // namespace harmonie
