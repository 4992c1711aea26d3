#pragma once
// The command line's options, one table: each row names an option, the form of its value, its
// help, and what a refused value should have been; the ranges in these texts are the controls'
// own. The arguments are read as the usual long options: "--nom valeur", "--nom=valeur", or the
// same with a single "-"; "--" ends the options.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commandline/commande.h"

namespace harmonie {

class programme;

struct option {
  const char* nom;
  std::string valeur; // the value's form in the help; empty: a flag
  std::string aide;
  std::string attendu; // what a refused value should have been; empty: never refused
  // A state option: whether the controls take a value, and where the command keeps it (none:
  // the harmonics, which the command keeps all, in order).
  bool (*accepte)(const programme& p, const std::string& valeur) = nullptr;
  std::optional<std::string> optionsetat::*etat = nullptr;
  // An export: where the command keeps its file.
  std::optional<std::string> commande::*fichier = nullptr;
  // A switch: where the command keeps whether it is given.
  bool commande::*drapeau = nullptr;
};

// Every option, in the order of the help (and of the checks of the state options), its texts in
// the language in use.
const std::vector<option>& options();
const option& optionnommee(std::string_view nom);

// The arguments (the program's name first): the command, or the message of what is wrong
// with them (an unknown option, a missing value, an export to a kind of file we do not write).
// The state options' values are checked later, against the program's controls.
std::variant<commande, std::string> analyse(const std::vector<std::string>& arguments);

// The language the arguments choose (the last --langue, when valid), read before anything else so
// that the refusals and the help are written in it; nothing when none is chosen.
std::optional<langue> languedemandee(const std::vector<std::string>& arguments);

// The help that --help prints, the program's name in its first line.
std::string aidecommande(const std::string& programme);

// "Valeur refusée pour --nom : « valeur ». Attendu : " and what the option's row expects, in the
// language in use.
std::string refus(std::string_view nom, const std::string& valeur);
std::string refus(std::string_view nom, const std::string& valeur, const std::string& attendu);

// What the mean option expects when the mean slider goes from min to max.
std::string attendumoyenne(int min, int max);

} // namespace harmonie
