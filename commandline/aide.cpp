// The help: every option of the table with its value's form, its description folded at 80
// columns beside it.
#include "commandline/options.h"

#include "graph/langue.h"

namespace harmonie {

namespace {

constexpr std::size_t largeur = 80;
constexpr std::size_t marge = 30; // where the descriptions begin

// The length of a UTF-8 text in characters, as a terminal shows it.
std::size_t caracteres(const std::string& t)
{
  std::size_t n = 0;
  for (const char c : t) {
    n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }
  return n;
}

std::string tete(const option& o)
{
  std::string t = "  --";
  if (std::string_view(o.nom) == "help") {
    t = "  -h, --help";
  } else {
    t += o.nom;
  }
  if (!o.valeur.empty()) {
    t.append(" ").append(o.valeur);
  }
  return t;
}

// The option's line or lines: its head padded to the margin, then its description's words.
std::string lignes(const option& o)
{
  std::string t;
  std::string ligne = tete(o);
  ligne += std::string(marge - 1 > caracteres(ligne) ? marge - 1 - caracteres(ligne) : 0, ' ') + " ";
  bool premier = true;
  std::size_t debut = 0;
  while (debut <= o.aide.size()) {
    const std::size_t fin = std::min(o.aide.find(' ', debut), o.aide.size());
    const std::string mot = o.aide.substr(debut, fin - debut);
    if (!premier && caracteres(ligne) + 1 + caracteres(mot) > largeur) {
      t += ligne + "\n";
      ligne = std::string(marge, ' ');
      premier = true;
    }
    ligne += (premier ? "" : " ") + mot;
    premier = false;
    debut = fin + 1;
  }
  return t + ligne + "\n";
}

} // namespace

std::string aidecommande(const std::string& programme)
{
  std::string t = remplis(traduit("aide", "Utilisation : %1 [options] [FICHIER.harmonie]\n\n"
                                          "Part des réglages enregistrés dans FICHIER.harmonie s'il est donné ; les\n"
                                          "options l'emportent sur eux. Sans option d'écriture (--enregistre, --mesures,\n"
                                          "--temps, --spectre, --bode, --son), ouvre les fenêtres dans l'état donné.\n"
                                          "Les nombres s'écrivent avec un point ou une virgule.\n\n"
                                          "Options :\n"),
                          {programme});
  for (const option& o : options()) {
    t += lignes(o);
  }
  t += remplis(traduit("aide", "\nExemples :\n"
                               "  %1 --preset C --filtre B --f0 300 --m 0,2 \\\n"
                               "      --mesures mesures.csv --temps carre.svg\n"
                               "  %1 lecon.harmonie --f0 500 --bode bode.pdf\n"),
               {programme});
  return t;
}

} // namespace harmonie
