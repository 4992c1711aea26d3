#pragma once
// The measurements as the "Mesures" window shows them (numbers in the program's forms, units in
// the column heads, "u" the unit of the value of 100 %), and as they are copied and exported:
// HTML tables, tab-separated text with a chosen decimal separator, CSV at full precision.
#include <string>
#include <vector>

#include "physics/mesures.h"

namespace harmonie {

struct tableau {
  std::vector<std::string> entetes;
  std::vector<std::vector<std::string>> lignes;
};

// What the window shows of a figure that does not exist.
inline constexpr const char* absent = "—";

// One row per rank 0..nbrangs. A rank whose input amplitude is 0 shows only its frequency and the
// filter's response; the mean value (rank 0) has no phase.
tableau tablerangs(const mesures& m);
// The whole signals: one row per figure, input and output side by side, then the power ratio.
tableau tabletotaux(const mesures& m);
// "u : ..." with the value of 100 %.
std::string legendeunite(const mesures& m);

// Both tables as an HTML document (UTF-8).
std::string enhtml(const mesures& m);
// Both tables as tab-separated lines, every number written with `decimale` for its point.
std::string entsv(const mesures& m, const std::string& decimale);
// The CSV of the command line: the rank table, a blank line, the figures; 17 significant digits
// with a point; an empty field for a figure that does not exist.
std::string encsv(const mesures& m);

} // namespace harmonie
