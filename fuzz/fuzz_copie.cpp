// The copy width and height entries, alternately; the sizes stay within 51..1135 pixels and the
// copies draw.
#include "fuzz/programme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t taille)
{
  banc b;
  bool largeur = true;
  for (const std::string& ligne : lignes(texte(data, taille))) {
    b.s.reponses.push_back(ligne);
    if (largeur) {
      b.p.parametres.demandelargeurcopie();
    } else {
      b.p.parametres.demandehauteurcopie();
    }
    largeur = !largeur;
    verifie(b.e.largcopie >= 51 && b.e.largcopie <= 1135, "copy width");
    verifie(b.e.hautcopie >= 51 && b.e.hautcopie <= 1135, "copy height");
  }
  b.p.temps.copie();
  b.p.spectres.copie();
  verifieprogramme(b);
  return 0;
}
