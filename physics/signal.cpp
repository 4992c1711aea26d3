#include "physics/signal.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "physics/sinus.h"

namespace harmonie {

namespace {
constexpr double pi = std::numbers::pi;

// The angle of rank n at t, before its phase.
double angle(double frequence, int n, double t) { return 2 * pi * n * frequence * t; }

// A rank as a sin(angle) + b cos(angle): its amplitude times the cosine and the sine of its
// phase (in degrees).
struct composantes {
  double a = 0, b = 0;
};
composantes composantesde(double amplitude, double phase)
{
  const double p = phase * pi / 180;
  return {amplitude * cosinus(p), amplitude * sinus(p)};
}

double valeur(const composantes& c, double s, double co) { return s * c.a + co * c.b; }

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
    const composantes c = composantesde(amps[rg(n)] / 100 * e.ampmax, phases[rg(n)]);
    const double x = angle(e.frequence, n, t);
    y = y + valeur(c, sinus(x), cosinus(x));
  }
  return y;
}

// Bit for bit (-0 is not 0 here: the kept sines must be the very same).
bool memes(const double* a, const double* b, std::size_t n)
{
  return n == 0 || std::memcmp(a, b, n * sizeof(double)) == 0;
}

// Rank n's sines and cosines at every instant of the memory.
void calculerang(memoiresinus::memoire& m, int n)
{
  const auto i = rg(n);
  if (m.fait[i]) {
    return;
  }
  std::vector<double>& s = m.sinus[i];
  std::vector<double>& c = m.cosinus[i];
  s.resize(m.instants.size());
  c.resize(m.instants.size());
  for (std::size_t j = 0; j < s.size(); ++j) {
    s[j] = angle(m.frequence, n, m.instants[j]);
  }
  sinuscosinus(s.data(), s.data(), c.data(), s.size());
  m.fait[i] = true;
}

// A rank that adds 0 to every sum is left out, unless one of its angles is not finite (its value
// is then NaN, and so is the sum).
bool compte(const etatsynth& e, int n, const composantes& c, const std::vector<double>& ts)
{
  if (c.a != 0 || c.b != 0) {
    return true;
  }
  for (double t : ts) {
    if (!std::isfinite(angle(e.frequence, n, t))) {
      return true;
    }
  }
  return false;
}

void ajoute(const memoiresinus::memoire& m, int n, const composantes& c, std::vector<double>& ys)
{
  const double* __restrict s = m.sinus[rg(n)].data();
  const double* __restrict co = m.cosinus[rg(n)].data();
  double* __restrict y = ys.data();
  for (std::size_t j = 0; j < ys.size(); ++j) {
    y[j] = y[j] + valeur(c, s[j], co[j]);
  }
}

void sommes(const etatsynth& e, double base, const tablerang& amps, const tablerang& phases,
            const std::vector<double>& ts, std::vector<double>& ys, memoiresinus& memoires)
{
  ys.assign(ts.size(), base);
  memoiresinus::memoire* m = nullptr;
  for (int n = 1; n <= nbrangs; ++n) {
    const composantes c = composantesde(amps[rg(n)] / 100 * e.ampmax, phases[rg(n)]);
    if (!compte(e, n, c, ts)) {
      continue;
    }
    if (m == nullptr) {
      m = &memoires.de(e.frequence, ts);
    }
    calculerang(*m, n);
    ajoute(*m, n, c, ys);
  }
}

} // namespace

memoiresinus::memoire& memoiresinus::de(double frequence, const std::vector<double>& instants)
{
  ++horloge_;
  memoire* vieille = &cases_[0];
  for (memoire& m : cases_) {
    if (memes(&m.frequence, &frequence, 1) && m.instants.size() == instants.size() &&
        memes(m.instants.data(), instants.data(), instants.size())) {
      m.usage = horloge_;
      return m;
    }
    if (m.usage < vieille->usage) {
      vieille = &m;
    }
  }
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
  const composantes c = composantesde(e.amp[rg(k)] / 100 * e.ampmax, e.phase[rg(k)]);
  const double x = angle(e.frequence, k, t);
  return valeur(c, sinus(x), cosinus(x));
}

void synthese(const etatsynth& e, const std::vector<double>& ts, std::vector<double>& ys, memoiresinus& m)
{
  sommes(e, valeurmoyenne(e), e.amp, e.phase, ts, ys, m);
}

void sortie(const etatsynth& e, const std::vector<double>& ts, std::vector<double>& ys, memoiresinus& m)
{
  const tables s = sortant(e);
  sommes(e, s.moyenne, s.amp, s.phase, ts, ys, m);
}

void harmonique(const etatsynth& e, int k, const std::vector<double>& ts, std::vector<double>& ys,
                memoiresinus& memoires)
{
  memoiresinus::memoire& m = memoires.de(e.frequence, ts);
  calculerang(m, k);
  const composantes c = composantesde(e.amp[rg(k)] / 100 * e.ampmax, e.phase[rg(k)]);
  ys.resize(ts.size());
  for (std::size_t j = 0; j < ts.size(); ++j) {
    ys[j] = valeur(c, m.sinus[rg(k)][j], m.cosinus[rg(k)][j]);
  }
}

} // namespace harmonie
