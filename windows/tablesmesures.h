#pragma once
// The measurements as the "Mesures" window shows them (4 significant digits in the reader's
// convention, units in the column heads, "u" the unit of the value of 100 %), and as they are
// copied and exported: HTML tables and tab-separated text with the window's numbers, CSV at full
// precision.
#include <string>
#include <vector>

#include "graph/convention.h"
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
tableau tablerangs(const mesures& m, const conventionnombres& n);
// The whole signals: one row per figure, input and output side by side, then the power ratio.
tableau tabletotaux(const mesures& m, const conventionnombres& n);
// The filter switched on with the signal: its time constants, pseudo-period and settling time.
tableau tabletransitoire(const mesures& m, const conventionnombres& n);
// "u : ..." with the value of 100 %.
std::string legendeunite(const mesures& m, const conventionnombres& n);

// The three tables as an HTML document (UTF-8), their cells as the window shows them: a spreadsheet
// of the same convention reads them as numbers.
std::string enhtml(const mesures& m, const conventionnombres& n);
// The three tables as tab-separated lines, their cells as the window shows them.
std::string entsv(const mesures& m, const conventionnombres& n);
// The CSV: a line of column heads with their units, the rank table, a blank line, the figures;
// 17 significant digits; an empty field for a figure that does not exist. The portable
// convention gives the command line's CSV (a point, commas), the French one the CSV of a French
// spreadsheet (a decimal comma, ";").
std::string encsv(const mesures& m, const conventionnombres& n);

} // namespace harmonie
