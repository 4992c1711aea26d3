#pragma once
// The input and output signals at any instant.
//   input     valeurmoyenne + sum over n of sin(2 pi n frequence t + phase[n] deg) amp[n] / 100 ampmax
//   output    the same with the output spectrum: sortiefiltre[n].amplitude and .phase, the mean
//             sortiefiltre[0].amplitude / 100 ampmax
//   harmonic  rank k alone, without the mean: sin(2 pi k frequence t + phase[k] deg) amp[k] / 100 ampmax
#include <array>
#include <cstdint>
#include <vector>

#include "physics/etat.h"

namespace harmonie {

double synthese(const etatsynth& e, double t);
double sortie(const etatsynth& e, double t);
double harmonique(const etatsynth& e, int k, double t);

// The sines and cosines of series of instants, kept for the next series. Rank n's value at t is
// computed as sin(2 pi n f t + phase) = sin(2 pi n f t) cos(phase) + cos(2 pi n f t) sin(phase):
// the sines and cosines of 2 pi n f t hang on the frequency and the instants alone, and serve the
// input, the output and every harmonic alike; an amplitude, a phase or the filter changed, the
// series computes no sine. A rank's are computed when first needed. Each drawing that computes
// series owns one.
class memoiresinus {
public:
  struct memoire {
    double frequence = 0;
    std::vector<double> instants;
    std::array<std::vector<double>, nbrangs + 1> sinus, cosinus; // per rank, one per instant
    std::array<bool, nbrangs + 1> fait{};
    std::uint64_t usage = 0;
  };

  // The memory of these instants at this frequency, made anew (in place of the one used
  // longest ago) when none is.
  memoire& de(double frequence, const std::vector<double>& instants);

private:
  std::array<memoire, 8> cases_;
  std::uint64_t horloge_ = 0;
};

// The same at every instant of ts, into ys (resized): bit for bit the values above.
void synthese(const etatsynth& e, const std::vector<double>& ts, std::vector<double>& ys, memoiresinus& m);
void sortie(const etatsynth& e, const std::vector<double>& ts, std::vector<double>& ys, memoiresinus& m);
void harmonique(const etatsynth& e, int k, const std::vector<double>& ts, std::vector<double>& ys,
                memoiresinus& m);

} // namespace harmonie
