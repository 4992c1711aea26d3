#pragma once
// A periodic signal given by its spectrum, over one period u in [0, 1):
//   x(u) = moyenne + sum over n = 1..nbrangs of amplitude[n] sin(2 pi n u + phase[n]).
// Its exact extremes and the mean of its absolute value, which no finite set of samples gives.
#include <array>

#include "physics/rangs.h"

namespace harmonie {

struct sommesinus {
  double moyenne = 0;
  tablerang amplitude{}; // element 0 unused
  tablerang phase{}; // radians, element 0 unused
};

double valeurperiode(const sommesinus& s, double u);

// Over a period: the lowest and highest values (samples, then every place where the derivative
// changes sign between two samples refined to where it vanishes), and the mean of |x|
// (integrated exactly, by the antiderivative, between the zero crossings).
struct allure {
  double min, max, moyenneabsolue;
};
allure allureexacte(const sommesinus& s);

} // namespace harmonie
