/*
 * Converts the mean from percent to signal units; dividing by 100.0 keeps the fraction of the
 * integer moyenne.
 */
#include "physics/etat.h"

namespace harmonie {

double valeurmoyenne(const reglages& r) { return r.moyenne / 100.0 * r.ampmax; }

} // namespace harmonie
