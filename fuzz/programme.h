#pragma once
// The whole program without widgets for the fuzz targets, started once per input, and the checks
// that must hold after any entry.
#include "fuzz/entree.h"
#include "tests/support/invariants.h"

using namespace harmonie;

inline void verifieprogramme(const banc& b)
{
  const std::string m = verifieinvariants(b);
  verifie(m.empty(), m);
}
