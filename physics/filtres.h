#pragma once
// Second-order filters: the gain and phase shift at any frequency, and the output spectrum. Each
// type's transfer function N / D is in its entry of typesfiltres.h.
#include <vector>

#include "physics/etat.h"
#include "physics/typesfiltres.h"

namespace harmonie {

// The response of a filter of type t with the settings' f0 and m at rank n (f = n x frequence),
// and that of the filter the settings name.
reponse reponsefiltre(typefiltre t, const reglages& r, int n);
reponse reponsefiltre(const reglages& r, int n);

// The same response at any frequency f in Hz: the curve that passes through every rank's.
reponse reponsefrequence(const reglages& r, double f);

// The output spectrum, for ranks 0 to nbrangs: each rank's response, and what comes out there:
// amplitude amp[n] x gain, phase phase[n] + phase shift in degrees; rank 0 (the mean value)
// moyenne x gain, phase 0. The filter, the measurements and the sound all take it from here.
spectresortie calculespectresortie(const reglages& r);
// How many output spectra this process has computed: what an action costs is counted with it.
unsigned long spectressortiecalcules();

// The state's output spectrum brought up to date.
void calculsortie(etatsynth& e);

// The -3 dB bandwidth 2 m f0, as the synthesizer window shows it: kept within 0.001 Hz to
// frequencemaximale.
double bandepassante(const reglages& r);

// The -3 dB edges of the band-pass, f0 (sqrt(1 + m^2) -+ m), whose distance is 2 m f0.
void bordsbande(const reglages& r, double& fa, double& fb);

// The frequencies where the response turns: f0, the type's resonance (f0 sqrt(1 - 2m^2) or
// f0 / sqrt(1 - 2m^2) when m < 1/sqrt2, see resonance), the -3 dB edges of a type with a band.
std::vector<double> frequencesremarquables(const reglages& r);

} // namespace harmonie
