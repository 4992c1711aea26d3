// The command line: the input's lines are the arguments. Whatever they are, reading them gives a
// command or a French refusal; an accepted command's state options are checked and, when taken,
// applied to the whole program, which must then hold.
#include <variant>

#include "commandline/etatcommande.h"
#include "commandline/options.h"
#include "fuzz/programme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille)
{
  std::vector<std::string> arguments = lignes(texte(data, taille));
  arguments.insert(arguments.begin(), "harmonie");
  const auto lu = analyse(arguments);
  if (const std::string* refus = std::get_if<std::string>(&lu)) {
    verifie(refus->find("--help") != std::string::npos || refus->rfind("Valeur refusée", 0) == 0,
            "refusal without its option: " + *refus);
    return 0;
  }
  const commande& c = std::get<commande>(lu);
  banc b;
  if (const auto message = verifieoptions(b.p, c.etat)) {
    verifie(message->rfind("Valeur refusée pour --", 0) == 0, "refusal: " + *message);
    return 0;
  }
  appliqueoptions(b.p, c.etat);
  verifieprogramme(b);
  return 0;
}
