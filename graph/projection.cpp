#include "graph/projection.h"

#include <cmath>

#include "graph/arrondis.h"

namespace harmonie {

double projection::decade(double v) { return std::log10(v); }

void projection::pixels(const double* v, int* out, std::size_t n) const
{
  if (log_) {
    for (std::size_t i = 0; i < n; ++i) {
      out[i] = pixel(v[i]);
    }
    return;
  }
  // pixelechelle without a branch: NaN gives 0, the bounds hold the rest, and inside them the
  // addition of 1.5 x 2^52 rounds halves to even (rounding then saturating, or saturating then
  // rounding, give the same whole numbers: the bounds are whole).
  const double ecart = p1_ - p0_;
  const double debut = p0_;
  const double borne = pixelmax;
  constexpr double decalage = 0x1.8p52;
  for (std::size_t i = 0; i < n; ++i) {
    double r = (v[i] - u0_) * ecart / (u1_ - u0_) + debut;
    r = r == r ? r : 0.0;
    r = r < -borne ? -borne : r;
    r = r > borne ? borne : r;
    out[i] = static_cast<int>((r + decalage) - decalage);
  }
}

int projection::saturee(double r) { return static_cast<int>(arrondiborne(r, -pixelmax, pixelmax)); }

double projection::valeur(double px) const
{
  const double u = (px - p0_) * (u1_ - u0_) / (p1_ - p0_) + u0_;
  return log_ ? std::pow(10.0, u) : u;
}

double puisdix(double x) { return std::exp(x * std::log(10.0)); }

} // namespace harmonie
