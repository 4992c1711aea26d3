#pragma once
// Numbers written for a reader of the program's own windows and of the files a spreadsheet
// opens: the decimal separator and the CSV's field separator, a value the desktop program
// decides from the user's locale and passes down. Nothing here reads the process's locale.
#include <string>
#include <string_view>
#include <vector>

namespace harmonie {

struct conventionnombres {
  char decimale = '.'; // the decimal separator
  char separateur = ','; // between the fields of a CSV

  // A point and commas: what every program reads, whatever its locale.
  static constexpr conventionnombres portable() { return {'.', ','}; }
  // A decimal comma, and ";" between the fields, as a French spreadsheet reads them.
  static constexpr conventionnombres francaise() { return {',', ';'}; }
  bool operator==(const conventionnombres&) const = default;
};

// The significant digits a window shows.
inline constexpr int chiffreslisibles = 4;

// x rounded to `chiffres` significant digits (a whole part is never rounded off: 123456 stays
// whole), without trailing zeros, with the convention's decimal separator and a 0 before it:
// "0,7071", "-3,01", "500". Magnitudes from 1E-4 up to 1E15 are written out; beyond, a
// scientific form that spreadsheets read ("1,234E-5"). A value that is 0 gives "0".
// Non-finite values give "inf", "-inf", "nan".
std::string significatif(double x, const conventionnombres& n, int chiffres = chiffreslisibles);

// x with an SI prefix from p to T before its unit, the number as significatif writes it, a
// blank before the prefix: "1,5 kHz", "2,5 ms", "500 Hz", "0 Hz".
std::string avecprefixe(double x, std::string_view unite, const conventionnombres& n,
                        int chiffres = chiffreslisibles);

// x with its 17 significant digits (what the double holds, read back exactly), the
// convention's decimal separator, -0 written as 0.
std::string exact(double x, const conventionnombres& n);

// A text written with a point ("1.5", ".01"), with the convention's decimal separator instead.
std::string avecdecimale(std::string t, const conventionnombres& n);

// One line of fields joined by a separator, ended by a line break.
std::string joint(const std::vector<std::string>& champs, char separateur);

} // namespace harmonie
