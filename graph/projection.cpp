#include "graph/projection.h"

#include <cmath>

#include "graph/arrondis.h"

namespace harmonie {

int projection::pixelechelle(double u) const
{
  const double r = (u - u0_) * (p1_ - p0_) / (u1_ - u0_) + p0_;
  return static_cast<int>(arrondiborne(r, -pixelmax, pixelmax));
}

int projection::pixel(double v) const { return pixelechelle(log_ ? std::log10(v) : v); }

double projection::valeur(double px) const
{
  const double u = (px - p0_) * (u1_ - u0_) / (p1_ - p0_) + u0_;
  return log_ ? std::pow(10.0, u) : u;
}

double puisdix(double x) { return std::exp(x * std::log(10.0)); }

} // namespace harmonie
