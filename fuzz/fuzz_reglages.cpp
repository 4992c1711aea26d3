// A setup file: whatever the bytes, reading them gives a setup or a French refusal naming its
// line; an accepted setup is applied to the whole program, which must then hold, agree with the
// setup, and write it back as the same text.
#include <variant>

#include "commandline/reglagesfichier.h"
#include "fuzz/programme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille)
{
  const std::string t = texte(data, taille);
  const auto lu = lisreglages(t);
  if (const auto* faute = std::get_if<erreurreglages>(&lu)) {
    const std::string debut = "Ligne " + std::to_string(faute->ligne) + " : ";
    verifie(faute->ligne == 0 ? faute->message.rfind("Fichier refusé", 0) == 0 : faute->message.rfind(debut, 0) == 0,
            "refusal without its line: " + faute->message);
    return 0;
  }
  const reglageslus& r = std::get<reglageslus>(lu);
  banc b;
  appliquereglages(b.p, r);
  verifieprogramme(b);
  verifie(reglagesde(b.p) == r, "the program does not hold the setup it was given");
  const std::string ecrit = ecritreglages(b.p);
  const auto relu = lisreglages(ecrit);
  verifie(std::holds_alternative<reglageslus>(relu) && std::get<reglageslus>(relu) == r,
          "the setup written does not read back: " + ecrit);
  b.p.temps.divisetemps(); // a change after it uses what it applied
  verifieprogramme(b);
  return 0;
}
