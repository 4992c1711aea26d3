#pragma once

namespace harmonie {

// The two rounding rules every computation of the program shares.

// Round to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Infinities and NaN come back unchanged.
double arrondipair(double x);

// Round, saturated to [lo, hi]; NaN gives 0. Keeps every double-to-integer conversion defined.
long long arrondiborne(double x, long long lo, long long hi);

// Round to an int, saturated to the int range; NaN gives 0. The one rounding of a computed value
// to a displayed or stored whole number.
int arrondientier(double x);

// Trunc drops the fraction toward zero; fraction(x) = x - tronque(x).
double tronque(double x);
double fraction(double x);

// a / b as the 80-bit extended division gives it (the two stored doubles divided exactly, then
// rounded to a 64-bit mantissa), not rounded to double.
long double quotientetendu(double a, double b);

} // namespace harmonie
