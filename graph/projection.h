#pragma once
// The scale map of an axis: values to pixels and back, linear or logarithmic (base 10).

#include <cstddef>

namespace harmonie {

// Largest magnitude of a pixel coordinate a scale map returns.
constexpr int pixelmax = 1 << 30;

class projection {
public:
  // Values v0..v1 onto pixels p0..p1. Either may run either way: a vertical axis maps its top
  // value onto its top row, rows growing downwards.
  static projection lineaire(int p0, int p1, double v0, double v1) { return {p0, p1, v0, v1, false}; }
  // Decades d0..d1 (the values 10^d0 .. 10^d1) onto pixels p0..p1.
  static projection logarithmique(int p0, int p1, double d0, double d1) { return {p0, p1, d0, d1, true}; }

  // The pixel of a value: (u - u0) (p1 - p0) / (u1 - u0) + p0, u being the value (log10 of it on
  // a logarithmic map), rounded halves to even. Not clipped to the axis; saturated to
  // +-pixelmax, so that a wild value still gives a drawable whole number.
  int pixel(double v) const { return pixelechelle(log_ ? decade(v) : v); }
  // The same for a point given in the scale's own unit (on a logarithmic map, its decade).
  int pixelechelle(double u) const
  {
    const double r = (u - u0_) * (p1_ - p0_) / (u1_ - u0_) + p0_;
    // Inside the bounds (never for NaN), one addition of 1.5 x 2^52 rounds to the nearest whole
    // number, halves to even, as the general rounding does below.
    if (r > -pixelmax && r < pixelmax) {
      constexpr double decalage = 0x1.8p52;
      return static_cast<int>((r + decalage) - decalage);
    }
    return saturee(r);
  }
  // pixel(v[i]) into out[i] for i < n, the same whole numbers, many at a time.
  void pixels(const double* v, int* out, std::size_t n) const;
  // The value at a pixel (a fraction of a pixel allowed): pixel's inverse, before rounding.
  double valeur(double px) const;

private:
  static double decade(double v);
  static int saturee(double r);
  projection(int p0, int p1, double u0, double u1, bool log) : p0_(p0), p1_(p1), u0_(u0), u1_(u1), log_(log) {}
  int p0_, p1_;
  double u0_, u1_;
  bool log_;
};

// Ten to the power x, as e^(x ln 10).
double puisdix(double x);

} // namespace harmonie
