// The parameters dialog's five fields: the input's lines fill frequency, value of 100 %,
// periods, mean coefficient and key increment (further lines start another round); OK each time.
#include "fuzz/programme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille)
{
  banc b;
  const std::vector<std::string> l = lignes(texte(data, taille));
  for (std::size_t i = 0; i < l.size(); i += 5) {
    auto champ = [&](std::size_t k) { return i + k < l.size() ? l[i + k] : std::string(); };
    dialogueparametres& d = b.p.parametres;
    b.synth.ouvreparametres();
    d.charge();
    d.champfrequence.ecrit(champ(0));
    d.champvaleur100.texte = champ(1);
    d.champperiodes.texte = champ(2);
    d.champcoefmoyenne.ecrit(champ(3));
    d.champincrement.ecrit(champ(4));
    d.valide();
    verifieprogramme(b);
    b.synth.curseurmoyenne.aumax(); // a move after OK uses what it applied
    b.p.temps.divisetemps();
    verifieprogramme(b);
  }
  return 0;
}
