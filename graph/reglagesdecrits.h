#pragma once
// Every number the user sets, described once: its key in the setup files and in the page's
// address, its start value, the values it takes, and the caption the parameters dialog shows
// beside its field. The state's start values, the setup files' keys, the dialog's fields and
// rules and the command line's ranges all read them here.
#include <cmath>
#include <string_view>

#include "graph/langue.h"

namespace harmonie {

// One number the user sets. It takes the values from minimum to maximum, each end taken or not;
// whole numbers only when pas is 1, steps of pas otherwise (0: any number). cle names it in
// the setup files and the address (harmonics: followed by the rank); legende is the caption of
// its field in the parameters dialog, if it has one.
struct reglagedecrit {
  std::string_view cle;
  double depart;
  double minimum;
  double maximum;
  double pas = 1;
  bool minimumpris = true;
  bool maximumpris = true;
  libelle legende{nullptr, nullptr};

  constexpr bool entier() const { return pas == 1; }
  constexpr int departentier() const { return static_cast<int>(depart); }
  constexpr int minimumentier() const { return static_cast<int>(minimum); }
  constexpr int maximumentier() const { return static_cast<int>(maximum); }
  // Whether the value lies within the ends (a whole number's being whole is its reader's check).
  constexpr bool dedans(double v) const
  {
    return (minimumpris ? v >= minimum : v > minimum) && (maximumpris ? v <= maximum : v < maximum);
  }
};

// The copy size's boxes take centimetres, this many a pixel, under 30 cm; the largest number of
// whole pixels under 30 cm.
inline constexpr double centimetresparpixel = 0.02644;
inline constexpr double copiecentimetresmax = 30; // excluded
inline constexpr int copiepixelsmax = [] {
  int p = 51;
  while ((p + 1) * centimetresparpixel < copiecentimetresmax) {
    ++p;
  }
  return p;
}();

struct reglagesdecrits {
  // The parameters dialog's fields.
  static constexpr reglagedecrit frequence{"frequence", 100, 1, 999999, 1, true, true,
                                           atraduire("reglagesdecrits", "Fréquence: (<1MHz)")};
  static constexpr reglagedecrit valeur100{"valeur100", 1, 0, 1e300, 0, false, true,
                                           atraduire("reglagesdecrits", "Amplitude max des harmoniques")};
  // The fewest periods keep the span of the highest frequency within the time graph's bounds
  // (1e-300 s).
  static constexpr reglagedecrit periodes{"periodes", 1, 1e-294, 10, 0, true, false,
                                          atraduire("reglagesdecrits", "Nb de périodes visualisées<10")};
  // The mean slider's range, in hundreds of percent of the value of 100 %. Its caption keeps the
  // words the dialog has always shown, "<=10", though OK refuses 10 as it always has.
  static constexpr reglagedecrit coefmoyenne{"coefmoyenne", 4, 1, 9, 1, true, true,
                                             atraduire("reglagesdecrits", "Coeff max valmoy<=10")};
  // The sliders' keyboard step, in percent.
  static constexpr reglagedecrit increment{"increment", 5, 1, 9, 1, true, true,
                                           atraduire("reglagesdecrits", "Incrément (%) avec touches")};
  // The synthesizer window: the mean in percent of the value of 100 % (within the range the
  // coefficient gives: the start's, -400 to 400, up to -900 to 900), each harmonic's amplitude in
  // percent, a typed f0 in Hz, the damping m (the track bar's position over 200, position 0
  // giving the smallest).
  static constexpr reglagedecrit moyenne{"moyenne", 0, -coefmoyenne.maximum * 100, coefmoyenne.maximum * 100};
  static constexpr reglagedecrit amplitude{"amplitude", 0, 0, 100};
  static constexpr reglagedecrit f0{"f0tape", 1, 0.5, 1000000, 0, false, true};
  static constexpr reglagedecrit amortissement{"amortissement", 0.705, 0.0001, 5, 0.005};
  static_assert(1 / amortissement.pas == 200, "the track bar's 1000 positions over 200");
  // The graphs' settings: the graduations' length in pixels, their labels' size in points, the
  // copy size in pixels, the periods the switched-on view shows.
  static constexpr reglagedecrit longueurgraduations{"longueurgraduations", 3, 1, 30};
  static constexpr reglagedecrit taillepolice{"taillepolice", 8, 1, 200};
  static constexpr reglagedecrit largeurcopie{"largeurcopie", 567, 51, copiepixelsmax};
  static constexpr reglagedecrit hauteurcopie{"hauteurcopie", 416, 51, copiepixelsmax};
  static constexpr reglagedecrit periodestransitoire{"periodestransitoire", 10, 0.1, 100000, 0};
};

// A setting's start value is one it takes.
static_assert(reglagesdecrits::amortissement.dedans(reglagesdecrits::amortissement.depart));

} // namespace harmonie
