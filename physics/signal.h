#pragma once
// The input and output signals at any instant.
#include <vector>

#include "physics/etat.h"

namespace harmonie {

// Input: valmoy + sum over n = 1..12 of sin(2 pi n frequence t + phase[n] deg) * amp[n] / 100 * ampref.
double synthese(const etatsynth& e, double t);

// Filter output, from the output spectrum of the last calculsortie:
// valmoysortie / 100 * ampref + sum of sin(2 pi n frequence t + phasefiltre[n] deg) * ampfiltre[n] / 100 * ampref.
double sortie(const etatsynth& e, double t);

// Harmonic k alone, without the mean value: sin(2 pi frequence k t + phase[k] deg) * ampmax * amp[k] / 100.
double harmonique(const etatsynth& e, int k, double t);

// The same at every instant of ts, into ys (resized): bit for bit the values above. The sines
// are kept for the next calls with the same frequency, phases and instants.
void synthese(const etatsynth& e, const std::vector<double>& ts, std::vector<double>& ys);
void sortie(const etatsynth& e, const std::vector<double>& ts, std::vector<double>& ys);
void harmonique(const etatsynth& e, int k, const std::vector<double>& ts, std::vector<double>& ys);

} // namespace harmonie
