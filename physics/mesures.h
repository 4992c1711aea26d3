#pragma once
// The figures of a lesson on the current state: for each rank 0..nbrangs what the input holds, what
// the filter does to it and what comes out; for the whole input and output signals their mean,
// RMS value (by Parseval), distortion, peaks and form factors. "u" is the unit of the value of
// 100 %. A figure that does not exist (the distortion without a fundamental, the decibels of a
// zero gain, a factor over a zero RMS value) is left empty.
#include <array>
#include <optional>

#include "physics/etat.h"

namespace harmonie {

struct mesurerang {
  double frequence; // Hz, n x frequence
  double entree; // % (rank 0: the mean value, signed)
  double entreecrete; // u (rank 0: the mean value)
  double entreeefficace; // u
  double phaseentree; // degrees
  double gain; // |T|
  std::optional<double> gaindb;
  double dephasage; // degrees
  double sortie; // %
  double sortiecrete; // u
  double sortieefficace; // u
  double phasesortie; // degrees
  std::optional<double> partentree, partsortie; // share of the signal's power, %
};

struct grandeurs {
  double moyenne; // u
  double efficace; // u, sqrt(mean^2 + sum of a_n^2 / 2)
  double efficaceac; // u, without the mean
  std::optional<double> thd; // %, sqrt(sum over n >= 2 of a_n^2) / a_1
  double crete; // u, the largest |x| over a period
  double cretecrete; // u, highest - lowest
  std::optional<double> facteurcrete; // crete / efficace
  std::optional<double> facteurforme; // efficace / mean of |x|
};

// The filter switched on with the signal (physics/transitoire), in seconds; nothing without a
// filter.
struct demarrage {
  std::optional<double> constante; // of the envelope, 1 / (m w0); the slow one when m > 1
  std::optional<double> constanterapide; // the fast one, when m > 1
  std::optional<double> pseudoperiode; // when m < 1
  // At 5 % of the steady output's peak-to-peak amplitude; when that output does not vary (a step:
  // the mean value alone, or every rank taken out), of its value; nothing when that is 0.
  std::optional<double> etablissement;
};

struct mesures {
  std::array<mesurerang, nbrangs + 1> rangs;
  grandeurs entree, sortie;
  std::optional<double> rapportdb; // output power / input power, dB
  demarrage transitoire;
  double valeurpour100; // u
};

// From the amplitudes, phases, mean value and filter the user set.
mesures calculmesures(const reglages& e);
// The same from the output spectrum already computed for these settings.
mesures calculmesures(const reglages& e, const spectresortie& sortant);
// How many times this process has computed the measurements.
unsigned long mesurescalculees();

// The settling time alone, the same as calculmesures gives, without the other figures.
std::optional<double> etablissementsortie(const reglages& e);

} // namespace harmonie
