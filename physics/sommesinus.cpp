#include "physics/sommesinus.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace harmonie {

namespace {

constexpr double deuxpi = 2 * std::numbers::pi;

// Samples per period of the highest rank present: enough that no two sign changes of the
// signal or of its derivative that matter fall between two samples.
constexpr int parperiode = 32;

using complexe = std::complex<double>;

// The signal, its first two derivatives and its antiderivative at u, all from the powers of
// e^(2 pi j u): c[n] z^n = amplitude[n] e^(j (2 pi n u + phase[n])).
struct point {
  double x, d1, d2, primitive;
};

class evaluation {
public:
  explicit evaluation(const sommesinus& s) : moyenne_(s.moyenne)
  {
    for (int n = 1; n <= nbrangs; ++n) {
      const auto i = static_cast<std::size_t>(n);
      c_[i] = std::polar(s.amplitude[i], s.phase[i]);
      if (s.amplitude[i] != 0) {
        rangmax_ = n;
      }
    }
  }

  int rangmax() const { return rangmax_; }

  point en(double u) const
  {
    const complexe z = std::polar(1.0, deuxpi * u);
    complexe zn = 1;
    point p{moyenne_, 0, 0, moyenne_ * u};
    for (int n = 1; n <= rangmax_; ++n) {
      zn *= z;
      const complexe t = c_[static_cast<std::size_t>(n)] * zn;
      const double w = deuxpi * n;
      p.x += t.imag();
      p.d1 += w * t.real();
      p.d2 -= w * w * t.imag();
      p.primitive -= t.real() / w;
    }
    return p;
  }

  // x and x' at the N points i / N: e^(2 pi j i / N) by successive rotations (set afresh every
  // 64 steps, so that rounding does not build up), then the powers. Where a sign seen here
  // differs from the one `en` computes (a value within rounding of 0), the refinement takes it
  // as it comes.
  void echantillons(int N, std::vector<double>& x, std::vector<double>& d1) const
  {
    x.resize(static_cast<std::size_t>(N));
    d1.resize(static_cast<std::size_t>(N));
    const complexe pas = std::polar(1.0, deuxpi / N);
    complexe z = 1;
    for (int i = 0; i < N; ++i) {
      if (i % 64 == 0) {
        z = std::polar(1.0, deuxpi * i / N);
      }
      complexe zn = 1;
      double v = moyenne_, d = 0;
      for (int n = 1; n <= rangmax_; ++n) {
        zn *= z;
        const complexe t = c_[static_cast<std::size_t>(n)] * zn;
        v += t.imag();
        d += n * t.real();
      }
      x[static_cast<std::size_t>(i)] = v;
      d1[static_cast<std::size_t>(i)] = deuxpi * d;
      z *= pas;
    }
  }

private:
  double moyenne_;
  std::array<complexe, nbrangs + 1> c_{};
  int rangmax_ = 0;
};

// The zero of f in [a, b], where f(a) and f(b) differ in sign (or one is 0): Newton's steps,
// with a bisection whenever a step would leave the bracket.
template <class F>
double zero(F f, double a, double b)
{
  double fa = f(a).first;
  const double fb = f(b).first;
  if (fa == 0) {
    return a;
  }
  if (fb == 0) {
    return b;
  }
  if ((fa < 0) == (fb < 0)) {
    // No change of sign after all (a value within rounding of 0 at an end): the nearer end.
    return std::fabs(fa) < std::fabs(fb) ? a : b;
  }
  double u = (a + b) / 2;
  for (int iteration = 0; iteration < 100; ++iteration) {
    const auto [v, pente] = f(u);
    if (v == 0) {
      return u;
    }
    if ((v < 0) == (fa < 0)) {
      a = u;
      fa = v;
    } else {
      b = u;
    }
    const double newton = pente != 0 ? u - v / pente : u;
    if (pente != 0 && std::fabs(newton - u) <= 1e-15) {
      return newton;
    }
    u = newton > a && newton < b ? newton : (a + b) / 2;
    if (b - a <= 1e-15) {
      return u;
    }
  }
  return u;
}

} // namespace

double valeurperiode(const sommesinus& s, double u) { return evaluation(s).en(u).x; }

allure allureexacte(const sommesinus& s)
{
  const evaluation ev(s);
  if (ev.rangmax() == 0) {
    return {s.moyenne, s.moyenne, std::fabs(s.moyenne)};
  }
  const int N = parperiode * ev.rangmax();
  std::vector<double> x, d1;
  ev.echantillons(N, x, d1);
  allure r{x[0], x[0], 0};
  std::vector<double> zeros;
  for (int i = 0; i < N; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const auto suivant = static_cast<std::size_t>((i + 1) % N);
    const double a = static_cast<double>(i) / N, b = static_cast<double>(i + 1) / N;
    r.min = std::min(r.min, x[k]);
    r.max = std::max(r.max, x[k]);
    if ((d1[k] > 0) != (d1[suivant] > 0) || d1[k] == 0) {
      const double u = zero([&ev](double t) {
        const point p = ev.en(t);
        return std::pair{p.d1, p.d2};
      }, a, b);
      const double v = ev.en(u).x;
      r.min = std::min(r.min, v);
      r.max = std::max(r.max, v);
    }
    if ((x[k] > 0) != (x[suivant] > 0) && x[suivant] != 0) {
      zeros.push_back(zero([&ev](double t) {
        const point p = ev.en(t);
        return std::pair{p.x, p.d1};
      }, a, b));
    }
  }
  if (zeros.empty()) {
    r.moyenneabsolue = std::fabs(ev.en(1).primitive - ev.en(0).primitive);
    return r;
  }
  // Between two crossings the sign holds: each stretch adds |F(b) - F(a)|; the last one runs
  // to the first crossing of the next period.
  for (std::size_t k = 0; k < zeros.size(); ++k) {
    const double a = zeros[k];
    const double b = k + 1 < zeros.size() ? zeros[k + 1] : zeros[0] + 1;
    r.moyenneabsolue += std::fabs(ev.en(b).primitive - ev.en(a).primitive);
  }
  return r;
}

} // namespace harmonie
