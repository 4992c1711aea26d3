#pragma once
// The convention the user's spreadsheet reads numbers in, decided from a locale: a decimal comma
// (French, and every language that writes one) goes with ";" between a CSV's fields; a decimal
// point with commas.
#include <QLocale>

#include "graph/convention.h"

namespace harmonie {

conventionnombres conventionde(const QLocale& l);
// The user's: the locale of the environment (LC_ALL, then LC_NUMERIC, then LANG).
conventionnombres conventionsysteme();
// The convention of the numbers the program's own windows show (Mesures, the filter response,
// the switched-on view's texts) and of their copies: the user's, but a point and commas when
// the program speaks English.
conventionnombres conventionfenetres();

} // namespace harmonie
