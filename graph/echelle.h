#pragma once
// The scale engine of an axis: its step and range, its graduations, the value each label shows.
#include <vector>

namespace harmonie {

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

// Most graduations one axis draws; a walk whose step no longer moves the running value stops.
constexpr int graduationsmax = 10000;

// The graduations from depart towards limite, each the previous one plus the step (montant) or
// minus it (descendant), as long as they have not passed limite.
enum class sens { montant, descendant };
std::vector<double> graduationscumulees(double depart, double limite, double pas, sens s);

// The graduations bas + i x pas up to haut (a thousandth of a step beyond allowed), at most 1000.
std::vector<double> graduationsmultiples(double bas, double haut, double pas);

// The value a graduation's label shows: a rounding residue much smaller than the step (under a
// hundredth of it) shows as 0.
double valeurgraduation(double v, double pas);

} // namespace harmonie
