#pragma once
// The state set from the command line: each value goes through the rules of the control it
// stands for (its range, its rounding), and is applied through that control, so that controls
// and state agree as if the user had set them.
#include <optional>
#include <string>
#include <vector>

#include "commandline/commande.h"
#include "windows/programme.h"

namespace harmonie {

struct harmoniquedemandee {
  int rang; // 1..nbrangs
  int amplitude; // slider position, 0..100
  std::optional<positionphase> position;
};

// "N=AMP[@PHASE]" with N 1..nbrangs, AMP a whole number 0..100 ("40,0" too), PHASE -90, 0, 90, 180.
std::optional<harmoniquedemandee> lisharmonique(const std::string& texte);
// "LxH", each a copy size the copy size boxes could give.
std::optional<dimensions> listaille(const std::string& texte);

// The message, in the language in use, for the first value no control could take (naming the
// option, the value and what is accepted), the options taken in the order of the help; nothing
// when all are accepted.
std::optional<std::string> verifieoptions(const programme& p, const optionsetat& o);

// Reads the setup file the command names, if any, and applies it (before the options, which
// override it); the message when it cannot be read or is refused, the program untouched.
std::optional<std::string> ouvrereglagescommande(programme& p, const commande& c);

// Applies accepted options in this order: the preset, the dialog's values (through its OK), the
// harmonics, the mean value, the filter, f0, m, the copy size.
void appliqueoptions(programme& p, const optionsetat& o);

} // namespace harmonie
