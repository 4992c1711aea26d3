#include "graph/arrondis.h"

#include <cmath>
#include <limits>

namespace harmonie {

double arrondipair(double x)
{
  // nearbyint follows the floating-point rounding mode, which the program never changes from
  // its default, round to nearest with ties to even.
  return std::nearbyint(x);
}

long long arrondiborne(double x, long long lo, long long hi)
{
  if (std::isnan(x)) {
    return lo <= 0 && 0 <= hi ? 0 : lo;
  }
  const double r = arrondipair(x);
  if (r <= double(lo)) {
    return lo;
  }
  if (r >= double(hi)) {
    return hi;
  }
  return static_cast<long long>(r);
}

int arrondientier(double x)
{
  return static_cast<int>(arrondiborne(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double tronque(double x) { return std::trunc(x); }

double fraction(double x) { return x - std::trunc(x); }

long double quotientetendu(double a, double b)
{
  return static_cast<long double>(a) / static_cast<long double>(b);
}

} // namespace harmonie
