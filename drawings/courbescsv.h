#pragma once
// The time graph's curves as numbers, for a spreadsheet or another program to check: one row per
// instant the graph computes, the instant in seconds, the input and the output in signal units;
// switched on, the steady output beside them. 17 significant digits, an empty field for a value
// that is not a number, in the convention it is given (the portable one: a point and commas).
#include <string>

#include "graph/convention.h"
#include "physics/etat.h"

namespace harmonie {

// The curves the time graph shows in the state (its instants from demilargeur): the steady
// state over tmin..tmax, or the signal switched on.
std::string courbesencsv(const etatsynth& e, const conventionnombres& n);

} // namespace harmonie
