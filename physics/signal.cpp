#include "physics/signal.h"

#include <cmath>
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

// The amplitudes and phases of the output spectrum, as tables per rank.
struct tables {
  double moyenne;
  tablerang amp, phase;
};
tables sortant(const etatsynth& e)
{
  tables t{e.sortiefiltre[0].amplitude / 100 * e.ampmax, {}, {}};
  for (int n = 1; n <= nbrangs; ++n) {
    t.amp[rg(n)] = e.sortiefiltre[rg(n)].amplitude;
    t.phase[rg(n)] = e.sortiefiltre[rg(n)].phase;
  }
  return t;
}

double somme(const etatsynth& e, double y, const tablerang& amps, const tablerang& phases, double t)
{
  for (int n = 1; n <= nbrangs; ++n) {
    y = y + std::sin(argument(e.frequence, n, phases[rg(n)], t)) * (amps[rg(n)] / 100 * e.ampmax);
  }
  return y;
}

// Bit for bit (-0 is not 0 here: the sines of the sums must be the very same).
bool memes(const double* a, const double* b, std::size_t n)
{
  return n == 0 || std::memcmp(a, b, n * sizeof(double)) == 0;
}

// Rank n's sines with this phase at every instant of the memory.
const std::vector<double>& sinusde(memoiresinus::memoire& m, int n, double phase)
{
  const auto i = rg(n);
  if (!m.fait[i] || !memes(&m.phases[i], &phase, 1)) {
    std::vector<double>& s = m.sinus[i];
    s.resize(m.instants.size());
    const bool desommes = m.genre == memoiresinus::entree || m.genre == memoiresinus::sortant;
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
            const std::vector<double>& ts, std::vector<double>& ys, memoiresinus& memoires)
{
  ys.assign(ts.size(), base);
  memoiresinus::memoire* m = nullptr;
  for (int n = 1; n <= nbrangs; ++n) {
    const double coefficient = amps[rg(n)] / 100 * e.ampmax;
    if (!compte(e, n, coefficient, phases[rg(n)], ts)) {
      continue;
    }
    if (m == nullptr) {
      m = &memoires.de(genre, e.frequence, ts);
    }
    const std::vector<double>& s = sinusde(*m, n, phases[rg(n)]);
    for (std::size_t j = 0; j < ts.size(); ++j) {
      ys[j] = ys[j] + s[j] * coefficient;
    }
  }
}

} // namespace

memoiresinus::memoire& memoiresinus::de(int genre, double frequence, const std::vector<double>& instants)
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

double synthese(const etatsynth& e, double t) { return somme(e, valeurmoyenne(e), e.amp, e.phase, t); }

double sortie(const etatsynth& e, double t)
{
  const tables s = sortant(e);
  return somme(e, s.moyenne, s.amp, s.phase, t);
}

double harmonique(const etatsynth& e, int k, double t)
{
  return std::sin(argumentharmonique(e.frequence, k, e.phase[rg(k)], t)) * e.ampmax * e.amp[rg(k)] / 100;
}

void synthese(const etatsynth& e, const std::vector<double>& ts, std::vector<double>& ys, memoiresinus& m)
{
  sommes(memoiresinus::entree, e, valeurmoyenne(e), e.amp, e.phase, ts, ys, m);
}

void sortie(const etatsynth& e, const std::vector<double>& ts, std::vector<double>& ys, memoiresinus& m)
{
  const tables s = sortant(e);
  sommes(memoiresinus::sortant, e, s.moyenne, s.amp, s.phase, ts, ys, m);
}

void harmonique(const etatsynth& e, int k, const std::vector<double>& ts, std::vector<double>& ys,
                memoiresinus& memoires)
{
  memoiresinus::memoire& m = memoires.de(k, e.frequence, ts);
  const std::vector<double>& s = sinusde(m, k, e.phase[rg(k)]);
  ys.resize(ts.size());
  for (std::size_t j = 0; j < ts.size(); ++j) {
    ys[j] = s[j] * e.ampmax * e.amp[rg(k)] / 100;
  }
}

} // namespace harmonie
