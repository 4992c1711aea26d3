#pragma once
// The state set from the command line: each value goes through the rules of the control it
// stands for (its range, its rounding), and is applied through that control, so that controls
// and state agree as if the user had set them.
#include <optional>
#include <string>
#include <vector>

#include "windows/programme.h"

namespace harmonie {

struct optionsetat {
  std::optional<std::string> preset; // S C T M B R
  std::vector<std::string> harmoniques; // N=AMP[@PHASE]
  std::optional<std::string> moyenne; // mean slider position, %
  std::optional<std::string> frequence; // Hz, whole
  std::optional<std::string> val100; // value of 100 %
  std::optional<std::string> periodes;
  std::optional<std::string> filtre; // S B H P C
  std::optional<std::string> f0; // Hz, as typed in the f0 box
  std::optional<std::string> m; // damping
  std::optional<std::string> taille; // copy size LxH in pixels
};

struct harmoniquedemandee {
  int rang; // 1..12
  int amplitude; // slider position, 0..100
  std::optional<positionphase> position;
};

// "N=AMP[@PHASE]" with N 1..12, AMP 0..100 (rounded to the whole percent), PHASE -90, 0, 90, 180.
std::optional<harmoniquedemandee> lisharmonique(const std::string& texte);
// "LxH", each a copy size the copy size boxes could give.
std::optional<dimensions> listaille(const std::string& texte);

// The French message for the first value no control could take (naming the option, the value
// and what is accepted), nothing when all are accepted.
std::optional<std::string> verifieoptions(const programme& p, const optionsetat& o);

// Applies accepted options in this order: the preset, the dialog's values (through its OK), the
// harmonics, the mean value, the filter, f0, m, the copy size.
void appliqueoptions(programme& p, const optionsetat& o);

} // namespace harmonie
