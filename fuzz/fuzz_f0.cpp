// The typed f0: each line of the input is one entry (an empty input cancels).
#include "fuzz/programme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille)
{
  banc b;
  const std::string s = texte(data, taille);
  for (const std::string& ligne : lignes(s)) {
    if (taille > 0) {
      b.s.reponses.push_back(ligne);
    }
    b.synth.demandef0();
    verifieprogramme(b);
    verifie(b.e.f0 >= 0.001 && b.e.f0 <= 999999, "f0 out of its range");
  }
  return 0;
}
