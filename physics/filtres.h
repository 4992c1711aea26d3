#pragma once
// Second-order filters: gain and phase shift per harmonic rank, and the output spectrum.
//   low-pass   T = 1 / D
//   high-pass  T = (jf/f0)^2 / D
//   band-pass  T = 2jm f/f0 / D
//   band-stop  T = (1 + (jf/f0)^2) / D      with D = 1 + 2jm f/f0 + (jf/f0)^2, f = n * frequence
#include "physics/etat.h"

namespace harmonie {

struct reponse {
  double gain;
  double dephasage; // radians
};

reponse sansfiltre(const etatsynth& e, int n);
reponse passebas(const etatsynth& e, int n);
reponse passehaut(const etatsynth& e, int n);
reponse passebande(const etatsynth& e, int n);
reponse coupebande(const etatsynth& e, int n);

// The response of the filter typefiltre names at rank n (no filter for any other letter).
reponse reponsefiltre(const etatsynth& e, int n);

// The same response at any frequency f in Hz (X = f / f0, im = 2 amort f / f0): the curve that
// passes through every rank's response.
reponse reponsefrequence(const etatsynth& e, double f);

// Fills gain and dephasage for ranks 0..12 according to typefiltre (no filter for any other
// letter).
void calculfiltre(etatsynth& e);

// calculfiltre, then the output spectrum: valmoysortie := P * gain[0]; for n = 1..12
// ampfiltre[n] := amp[n] * gain[n], phasefiltre[n] := phase[n] + dephasage[n] in degrees.
void calculsortie(etatsynth& e);

} // namespace harmonie
