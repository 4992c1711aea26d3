#pragma once
// The input and output signals at any instant.
//   input     valeurmoyenne + sum over n of sin(2 pi n frequence t + phase[n] deg) amp[n] / 100 ampmax
//   output    the same with the output spectrum: sortiefiltre[n].amplitude and .phase, the mean
//             sortiefiltre[0].amplitude / 100 ampmax
//   harmonic  rank k alone, without the mean: sin(2 pi frequence k t + phase[k] deg) ampmax amp[k] / 100
#include <array>
#include <cstdint>
#include <vector>

#include "physics/etat.h"

namespace harmonie {

double synthese(const etatsynth& e, double t);
double sortie(const etatsynth& e, double t);
double harmonique(const etatsynth& e, int k, double t);

// The sines of series of instants, kept for the next series: between two slider steps of an
// amplitude the frequency, the phases and the instants are the same, and the sines are most of
// the cost of a curve. A rank's sines are computed when first needed, and again only when its
// phase changed. Each drawing that computes series owns one.
class memoiresinus {
public:
  // The kinds of series: the input's sums, the output's sums, and harmonic k alone (k = 1 to
  // nbrangs; its arguments are rounded differently).
  static constexpr int entree = 0;
  static constexpr int sortant = nbrangs + 1;

  struct memoire {
    int genre = -1;
    double frequence = 0;
    std::vector<double> instants;
    std::array<std::vector<double>, nbrangs + 1> sinus; // per rank, one per instant
    std::array<bool, nbrangs + 1> fait{};
    tablerang phases{}; // the phase each rank's sines were computed with
    std::uint64_t usage = 0;
  };

  // The memory of a kind of series at these instants and this frequency, made anew (in place of
  // the one used longest ago) when none is.
  memoire& de(int genre, double frequence, const std::vector<double>& instants);

private:
  std::array<memoire, 16> cases_;
  std::uint64_t horloge_ = 0;
};

// The same at every instant of ts, into ys (resized): bit for bit the values above.
void synthese(const etatsynth& e, const std::vector<double>& ts, std::vector<double>& ys, memoiresinus& m);
void sortie(const etatsynth& e, const std::vector<double>& ts, std::vector<double>& ys, memoiresinus& m);
void harmonique(const etatsynth& e, int k, const std::vector<double>& ts, std::vector<double>& ys,
                memoiresinus& m);

} // namespace harmonie
