// The parameters dialog's five fields: the input's lines fill frequency, value of 100 %,
// periods, mean coefficient and key increment (further lines start another round); OK each time.
#include "fuzz/programme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille)
{
  banc b;
  const std::vector<std::string> l = lignes(texte(data, taille));
  for (std::size_t i = 0; i < l.size(); i += 5) {
    auto champ = [&](std::size_t k) { return i + k < l.size() ? l[i + k] : std::string(); };
    TForm2& d = b.p.Form2;
    b.synth.VrDemoButton2Click();
    d.initparamsignal();
    d.VrNumEdit1.ecrit(champ(0));
    d.VrStrEdit1.texte = champ(1);
    d.VrStrEdit2.texte = champ(2);
    d.VrNumEdit2.ecrit(champ(3));
    d.VrNumEdit3.ecrit(champ(4));
    d.OKbuttClick();
    verifieprogramme(b);
    b.synth.VrSlidermoy.aumax(); // a move after OK uses what it applied
    b.p.fengraphe.XiButton2Click();
    verifieprogramme(b);
  }
  return 0;
}
