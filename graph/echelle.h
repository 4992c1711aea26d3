#pragma once

namespace harmonie {

// Axis scaling, value-to-pixel mapping and powers of ten.

// Chooses the graduation step of a range and widens the range to whole steps.
// step := 10^round(log10(span)) / 10, the span being |max - min|, or |max| when inclutzero is
// set and |max| is the larger.
// inclutzero: the range is made to contain 0 and each limit moves strictly beyond its old value
// by repeated double additions of the step from 0.
// Otherwise (time axis, min 0): min stays, max := (trunc(max / step) + 1) * step with the
// quotient taken in 80-bit extended precision.
// Total: a range that cannot be scaled as given (a span of 0, a non-finite limit, a step too small
// to be a normal double, a result that would overflow) is replaced before scaling by -1..1
// (inclutzero), by min..min + max(1, |min|) for a usable min, or by 0..1; the result is always a
// finite range of non-zero width with a positive step, and no loop runs more than ~100 times.
void echelle(double& pas, double& min, double& max, bool inclutzero);

// Pixel row of value y in a range ybas..yhaut mapped onto rows haut..bas (rows grow downwards).
// (yhaut - y) * (bas - haut) / (yhaut - ybas) + haut, rounded halves to even. Not clipped to the
// frame; saturated to +-2^30 so that a wild value still gives a drawable integer.
int ypix(int haut, int bas, double y, double ybas, double yhaut);

// Pixel column of value x in a range xdebut..xfin mapped onto columns gauche..droite.
int xpix(int gauche, int droite, double x, double xdebut, double xfin);

// Ten to the power x, as e^(x ln 10).
double puisdix(double x);

// Largest magnitude of a pixel coordinate that ypix and xpix return.
constexpr int pixelmax = 1 << 30;

} // namespace harmonie
