#include "physics/signal.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace harmonie {

namespace {
constexpr double pi = std::numbers::pi;

// The argument of rank n's sine in the sums, and of harmonic k alone (its own order of
// operations, hence its own rounding).
double argument(double frequence, int n, double phase, double t)
{
  return 2 * pi * n * frequence * t + phase * pi / 180;
}
double argumentharmonique(double frequence, int k, double phase, double t)
{
  return 2 * pi * frequence * k * t + phase * pi / 180;
}

double somme(const etatsynth& e, double y, const tablerang& amps, const tablerang& phases,
             double t)
{
  for (int n = 1; n <= 12; ++n) {
    const auto i = static_cast<std::size_t>(n);
    y = y + std::sin(argument(e.frequence, n, phases[i], t)) * (amps[i] / 100 * e.ampref);
  }
  return y;
}

// Bit for bit (-0 is not 0 here: the sines of the sums must be the very same).
bool memes(const double* a, const double* b, std::size_t n)
{
  return n == 0 || std::memcmp(a, b, n * sizeof(double)) == 0;
}

// The sines of a series of instants, kept for the next drawings: between two slider steps of an
// amplitude, the frequency, the phases and the instants are the same, and the sines are most of
// the cost of a curve. A rank's sines are computed when first needed, and again only when its
// phase changed. The values are those the sums above compute, bit for bit.
constexpr int entree = 13, sortant = 14;

struct memoire {
  int genre = -1; // k = 1..12: harmonic k alone; entree, sortant: the sums
  double frequence = 0;
  std::vector<double> instants;
  std::array<std::vector<double>, 13> sinus; // per rank, one per instant
  std::array<bool, 13> fait{};
  tablerang phases{}; // the phase each rank's sines were computed with
  std::uint64_t usage = 0;
};

class memoires {
public:
  // The memory of these instants at this frequency (made anew when none is).
  memoire& de(int genre, double frequence, const std::vector<double>& instants)
  {
    ++horloge_;
    memoire* vieille = &cases_[0];
    for (memoire& m : cases_) {
      if (m.genre == genre && memes(&m.frequence, &frequence, 1) && m.instants.size() == instants.size() &&
          memes(m.instants.data(), instants.data(), instants.size())) {
        m.usage = horloge_;
        return m;
      }
      if (m.usage < vieille->usage) {
        vieille = &m;
      }
    }
    vieille->genre = genre;
    vieille->frequence = frequence;
    vieille->instants = instants;
    vieille->fait.fill(false);
    vieille->usage = horloge_;
    return *vieille;
  }

private:
  std::array<memoire, 16> cases_;
  std::uint64_t horloge_ = 0;
};

memoires& memoiresdufil()
{
  thread_local memoires m;
  return m;
}

// Rank n's sines with this phase at every instant of the memory.
const std::vector<double>& sinusde(memoire& m, int n, double phase)
{
  const auto i = static_cast<std::size_t>(n);
  if (!m.fait[i] || !memes(&m.phases[i], &phase, 1)) {
    std::vector<double>& s = m.sinus[i];
    s.resize(m.instants.size());
    const bool desommes = m.genre == entree || m.genre == sortant;
    for (std::size_t j = 0; j < s.size(); ++j) {
      const double t = m.instants[j];
      s[j] = std::sin(desommes ? argument(m.frequence, n, phase, t) : argumentharmonique(m.frequence, n, phase, t));
    }
    m.fait[i] = true;
    m.phases[i] = phase;
  }
  return m.sinus[i];
}

// A rank whose coefficient is 0 adds a zero to every sum, unless one of its arguments is not
// finite (its sine is then NaN, and so is the sum): only then are its sines needed.
bool compte(const etatsynth& e, int n, double coefficient, double phase, const std::vector<double>& ts)
{
  if (coefficient != 0) {
    return true;
  }
  for (double t : ts) {
    if (!std::isfinite(argument(e.frequence, n, phase, t))) {
      return true;
    }
  }
  return false;
}

void sommes(int genre, const etatsynth& e, double base, const tablerang& amps, const tablerang& phases,
            const std::vector<double>& ts, std::vector<double>& ys)
{
  ys.assign(ts.size(), base);
  memoire* m = nullptr;
  for (int n = 1; n <= 12; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const double coefficient = amps[i] / 100 * e.ampref;
    if (!compte(e, n, coefficient, phases[i], ts)) {
      continue;
    }
    if (m == nullptr) {
      m = &memoiresdufil().de(genre, e.frequence, ts);
    }
    const std::vector<double>& s = sinusde(*m, n, phases[i]);
    for (std::size_t j = 0; j < ts.size(); ++j) {
      ys[j] = ys[j] + s[j] * coefficient;
    }
  }
}

} // namespace

double synthese(const etatsynth& e, double t) { return somme(e, e.valmoy, e.amp, e.phase, t); }

double sortie(const etatsynth& e, double t)
{
  return somme(e, e.valmoysortie() / 100 * e.ampref, e.ampfiltre, e.phasefiltre, t);
}

double harmonique(const etatsynth& e, int k, double t)
{
  const auto i = static_cast<std::size_t>(k);
  return std::sin(argumentharmonique(e.frequence, k, e.phase[i], t)) * e.ampmax * e.amp[i] / 100;
}

void synthese(const etatsynth& e, const std::vector<double>& ts, std::vector<double>& ys)
{
  sommes(entree, e, e.valmoy, e.amp, e.phase, ts, ys);
}

void sortie(const etatsynth& e, const std::vector<double>& ts, std::vector<double>& ys)
{
  sommes(sortant, e, e.valmoysortie() / 100 * e.ampref, e.ampfiltre, e.phasefiltre, ts, ys);
}

void harmonique(const etatsynth& e, int k, const std::vector<double>& ts, std::vector<double>& ys)
{
  const auto i = static_cast<std::size_t>(k);
  memoire& m = memoiresdufil().de(k, e.frequence, ts);
  const std::vector<double>& s = sinusde(m, k, e.phase[i]);
  ys.resize(ts.size());
  for (std::size_t j = 0; j < ts.size(); ++j) {
    ys[j] = s[j] * e.ampmax * e.amp[i] / 100;
  }
}

} // namespace harmonie
