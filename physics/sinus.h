#pragma once
// Sines and cosines of whole series of arguments at once, by the program's own kernel: the
// argument reduced by pi / 2 split in four parts (the products by the multiple of the first three
// exact), then the Taylor polynomials of sin and cos on [-pi / 4, pi / 4], several arguments side
// by side.
//
// Within a few units in the last place of the exact value for |x| < 2^24 (the C library's sine
// for larger arguments, infinities and NaN), and the same bits in every build: additions,
// products and bit operations only, never fused, so that the desktop program and the browser's
// draw the same pixels. A single argument gives the same bits as a series holding it.
#include <cstddef>

namespace harmonie {

// Arguments at least this large (in absolute value) go to the C library.
inline constexpr double limitesinus = 0x1p24;

double sinus(double x);
double cosinus(double x);

// y[i] = sin(x[i]) for i < n; y may be x.
void sinus(const double* x, double* y, std::size_t n);
// s[i] = sin(x[i]), c[i] = cos(x[i]); s or c may be x.
void sinuscosinus(const double* x, double* s, double* c, std::size_t n);

} // namespace harmonie
