// The graduation length entry: each line is one entry; the length stays within 1..30.
#include "fuzz/programme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille)
{
  banc b;
  for (const std::string& ligne : lignes(texte(data, taille))) {
    b.s.reponses.push_back(ligne);
    b.p.parametres.demandegraduations();
    verifie(b.e.pargraph.longgrad >= 1 && b.e.pargraph.longgrad <= 30, "graduation length");
    b.synth.rangs[1].amplitude.positionne(b.synth.rangs[1].amplitude.position() == 0 ? 50 : 0); // draws with it
    verifieprogramme(b);
  }
  return 0;
}
