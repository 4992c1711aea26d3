// The command line read without a program: the forms of the options, the last one given holding,
// what is refused and why, the help made from the table of options, and the order in which the
// exports check and write their files.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <variant>

#include "commandline/exports.h"
#include "commandline/options.h"
#include "tests/support/banc.h"
#include "windows/tablesmesures.h"

using namespace harmonie;

namespace {

std::variant<commande, std::string> lis(std::vector<std::string> a)
{
  a.insert(a.begin(), "harmonie");
  return analyse(a);
}

commande acceptee(const std::vector<std::string>& a)
{
  const auto r = lis(a);
  EXPECT_TRUE(std::holds_alternative<commande>(r)) << (std::holds_alternative<std::string>(r) ? std::get<std::string>(r) : "");
  return std::holds_alternative<commande>(r) ? std::get<commande>(r) : commande{};
}

std::string refusee(const std::vector<std::string>& a)
{
  const auto r = lis(a);
  EXPECT_TRUE(std::holds_alternative<std::string>(r));
  return std::holds_alternative<std::string>(r) ? std::get<std::string>(r) : "";
}

} // namespace

TEST(Options, FormsOfAnOptionAndItsValue)
{
  struct cas {
    std::vector<std::string> arguments;
    std::string m; // the value --m ends with
  };
  const cas table[] = {
      {{"--m", "0,2"}, "0,2"},        {{"--m=0,2"}, "0,2"},
      {{"-m", "0,2"}, "0,2"},         {{"-m=0,2"}, "0,2"},
      {{"--m", "-3"}, "-3"}, // a value may start with a dash
      {{"--m", "5", "--m", "0.5"}, "0.5"}, // the last one holds
      {{"--m="}, ""},
      {{"--m", "--help"}, "--help"}, // the next argument is the value, whatever it looks like
  };
  for (const cas& c : table) {
    EXPECT_EQ(acceptee(c.arguments).etat.m, c.m) << c.arguments[0];
  }
  const commande h = acceptee({"--harmonique", "1=50", "-harmonique=3=20@90", "--harmonique", "3=10"});
  EXPECT_EQ(h.etat.harmoniques, (std::vector<std::string>{"1=50", "3=20@90", "3=10"})); // each kept, in order
  EXPECT_TRUE(acceptee({"-h"}).aide);
  EXPECT_TRUE(acceptee({"--help"}).aide);
  EXPECT_FALSE(acceptee({}).aide);
  EXPECT_FALSE(acceptee({}).exporte());
  EXPECT_TRUE(acceptee({"--bode", "b.SVG"}).exporte()); // the extension in any case
  EXPECT_EQ(acceptee({"--son", "s.wav", "--ecoute", "sortie"}).quoi, ecoute::sortie);
  EXPECT_EQ(acceptee({"--son", "s.wav"}).quoi, ecoute::entree);
  EXPECT_EQ(acceptee({"--mesures", "-"}).mesures, "-");
  // A setup file, wherever it stands among the options ("--" lets its name start with a dash).
  EXPECT_EQ(acceptee({"--m", "0,2", "lecon.harmonie", "--f0", "300"}).reglages, "lecon.harmonie");
  EXPECT_EQ(acceptee({"--", "-lecon.harmonie"}).reglages, "-lecon.harmonie");
  EXPECT_FALSE(acceptee({"--m", "0,2"}).reglages.has_value());
  EXPECT_FALSE(acceptee({"lecon.harmonie"}).exporte());
  EXPECT_EQ(acceptee({"--enregistre", "b.HARMONIE"}).enregistre, "b.HARMONIE");
  EXPECT_TRUE(acceptee({"--enregistre", "b.harmonie"}).exporte());
}

TEST(Options, WhatIsRefusedAndWhy)
{
  struct cas {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::string renvoi = " La liste des options : --help.";
  const cas table[] = {
      {{"--inconnue"}, "Option inconnue : « --inconnue »." + renvoi},
      {{"-x=1"}, "Option inconnue : « --x »." + renvoi},
      {{"--m"}, "L'option « --m » attend une valeur." + renvoi},
      {{"--mesures", "m.csv", "-m"}, "L'option « -m » attend une valeur." + renvoi},
      {{"--help=oui"}, "L'option « --help » ne prend pas de valeur." + renvoi},
      // One setup file at most.
      {{"lecon.harmonie", "en_trop"}, "Argument inattendu : « en_trop »." + renvoi},
      {{"a", "-"}, "Argument inattendu : « - »." + renvoi},
      {{"--", "a", "--m"}, "Argument inattendu : « --m »." + renvoi}, // "--" ends the options
      // An unknown option before a missing value, before an extra argument.
      {{"a", "en_trop", "--m", "1", "--z", "--f0"}, "Option inconnue : « --z »." + renvoi},
      {{"a", "en_trop", "--f0"}, "L'option « --f0 » attend une valeur." + renvoi},
      {{"--enregistre", "lecon.txt"}, refus("enregistre", "lecon.txt")},
      {{"--son", "s.mp3", "--ecoute", "x"}, refus("son", "s.mp3")},
      {{"--son", "s.wav", "--ecoute", "x"}, refus("ecoute", "x")},
      {{"--mesures", "m.txt", "--temps", "t.gif"}, refus("mesures", "m.txt")},
      {{"--temps", "t.gif"}, refus("temps", "t.gif")},
      {{"--spectre", "dossier.svg/s"}, refus("spectre", "dossier.svg/s")},
      {{"--bode", "b"}, refus("bode", "b")},
  };
  for (const cas& c : table) {
    EXPECT_EQ(refusee(c.arguments), c.message) << c.arguments[0];
  }
  EXPECT_EQ(refus("son", "s.mp3"), "Valeur refusée pour --son : « s.mp3 ». Attendu : un fichier .wav.");
}

TEST(Options, TheHelpListsEveryRowOfTheTable)
{
  const std::string aide = aidecommande("harmonie");
  EXPECT_EQ(aide.rfind("Utilisation : harmonie [options] [FICHIER.harmonie]\n", 0), 0U);
  std::size_t precedente = 0;
  for (const option& o : options()) {
    const std::string tete = std::string_view(o.nom) == "help" ? "  -h, --help " : "  --" + std::string(o.nom) + " ";
    const std::size_t place = aide.find("\n" + tete);
    ASSERT_NE(place, std::string::npos) << o.nom;
    EXPECT_GT(place, precedente) << o.nom << " in the table's order";
    precedente = place;
    // The description's first word is on the option's line, at the margin.
    const std::string premier = o.aide.substr(0, o.aide.find(' '));
    EXPECT_EQ(aide.find(premier, place), place + 1 + 30) << o.nom;
  }
  // Lines of at most 80 characters (accented letters count once).
  std::size_t debut = 0;
  while (debut < aide.size()) {
    const std::size_t fin = aide.find('\n', debut);
    std::size_t n = 0;
    for (std::size_t i = debut; i < fin; ++i) {
      n += (static_cast<unsigned char>(aide[i]) & 0xC0) != 0x80;
    }
    EXPECT_LE(n, 80U) << aide.substr(debut, fin - debut);
    debut = fin + 1;
  }
  // The ranges in the help and the refusals are the controls' own.
  struct cas {
    const char* nom;
    const char* aide;
    const char* attendu;
  };
  const cas table[] = {
      {"moyenne", "(nombre entier de -400 à 400)", "un nombre entier de -400 à 400 (%"},
      {"frequence", "(nombre entier de 1 à 999999)", "de 1 à 999999 (Hz)"},
      {"val100", "au plus 1E300", "au plus 1E300"},
      {"m", "(0,0001 à 5 ; par pas de 0,005)", "de 0,0001 à 5"},
      {"f0", "(plus de 0,5, au plus 1000000", "supérieur à 0,5 et au plus 1000000"},
      {"taille", "(51 à 1134 chacune ; 567x416 sinon)", "de 51 à 1134"},
      {"harmonique", "(1 à 12)", "de 1 à 12"},
      {"harmonique", "d'amplitude AMP (nombre entier de 0 à 100 %)", "l'amplitude AMP, nombre entier de 0 à 100 (%)"},
      {"harmonique", "(-90, 0, 90 ou 180 °)", "parmi -90, 0, 90, 180 (°)"},
      {"filtre", "S sans, B passe-bas", "S (sans filtre), B (passe-bas)"},
  };
  for (const cas& c : table) {
    EXPECT_NE(optionnommee(c.nom).aide.find(c.aide), std::string::npos) << c.nom << ": " << optionnommee(c.nom).aide;
    EXPECT_NE(optionnommee(c.nom).attendu.find(c.attendu), std::string::npos) << c.nom << ": " << optionnommee(c.nom).attendu;
  }
}

namespace {

// A writer that keeps what it is asked: which files are checked, which written; the files named
// in refuses fail, at the check or at the writing.
struct ecrivainnote : ecrivain {
  std::vector<std::string> verifies, ecrits;
  std::vector<std::string> refusesauverifier, refusesalecriture;
  std::string image(formatimage, int, int, const routinedessin&, const std::string&) override { return "image"; }
  std::optional<std::string> verifie(const std::string& fichier) override
  {
    verifies.push_back(fichier);
    return std::count(refusesauverifier.begin(), refusesauverifier.end(), fichier) != 0 ? std::optional<std::string>("protégé") : std::nullopt;
  }
  std::map<std::string, std::string> contenus;
  std::optional<std::string> ecris(const std::string& fichier, const std::string& octets) override
  {
    ecrits.push_back(fichier);
    contenus[fichier] = octets;
    return std::count(refusesalecriture.begin(), refusesalecriture.end(), fichier) != 0 ? std::optional<std::string>("disque plein") : std::nullopt;
  }
};

} // namespace

TEST(Exporte, EveryDestinationIsCheckedBeforeAnyIsWritten)
{
  const commande c = acceptee({"--mesures", "m.csv", "--temps", "t.svg", "--son", "s.wav", "--bode", "b.png"});
  const std::vector<std::string> toutes{"m.csv", "t.svg", "s.wav", "b.png"};
  {
    ecrivainnote e;
    std::string erreurs;
    EXPECT_EQ(exportesansfenetres(c, conventionnombres::portable(), e, erreurs), 0);
    EXPECT_EQ(e.verifies, toutes);
    EXPECT_EQ(e.ecrits, toutes);
    EXPECT_EQ(erreurs, "");
  }
  {
    // One refused at the check: every refused one named, nothing written.
    ecrivainnote e;
    e.refusesauverifier = {"s.wav", "b.png"};
    std::string erreurs;
    EXPECT_EQ(exportesansfenetres(c, conventionnombres::portable(), e, erreurs), 1);
    EXPECT_EQ(e.verifies, toutes);
    EXPECT_TRUE(e.ecrits.empty());
    EXPECT_EQ(erreurs, "Impossible d'écrire « s.wav » : protégé.\nImpossible d'écrire « b.png » : protégé.\n");
  }
  {
    // Checked, then a writing fails all the same (a disk filled meanwhile): said, status 1.
    ecrivainnote e;
    e.refusesalecriture = {"t.svg"};
    std::string erreurs;
    EXPECT_EQ(exportesansfenetres(c, conventionnombres::portable(), e, erreurs), 1);
    EXPECT_EQ(e.ecrits, toutes);
    EXPECT_EQ(erreurs, "Impossible d'écrire « t.svg » : disque plein.\n");
  }
}

TEST(Exporte, LocalNumbersOnlyWhenAskedFor)
{
  // The portable convention whatever the system's, unless --nombres-locaux is given: then the
  // system's, for the measurements' CSV and HTML alike.
  const conventionnombres francaise = conventionnombres::francaise();
  EXPECT_FALSE(acceptee({"--mesures", "m.csv"}).nombreslocaux);
  EXPECT_TRUE(acceptee({"--nombres-locaux", "--mesures", "m.csv"}).nombreslocaux);
  banc b;
  const mesures m = calculmesures(b.e);
  struct cas {
    std::vector<std::string> arguments;
    conventionnombres systeme;
    std::string fichier, attendu;
  };
  const cas table[] = {
      {{"--mesures", "m.csv"}, francaise, "m.csv", encsv(m, conventionnombres::portable())},
      {{"--mesures", "m.csv", "--nombres-locaux"}, francaise, "m.csv", encsv(m, francaise)},
      {{"--mesures", "m.csv", "--nombres-locaux"}, conventionnombres::portable(), "m.csv",
       encsv(m, conventionnombres::portable())},
      {{"--mesures", "m.html"}, francaise, "m.html", enhtml(m, conventionnombres::portable())},
      {{"--nombres-locaux", "--mesures", "m.html"}, francaise, "m.html", enhtml(m, francaise)},
      {{"--nombres-locaux", "--mesures", "m.htm"}, francaise, "m.htm", enhtml(m, francaise)},
  };
  for (const cas& c : table) {
    ecrivainnote e;
    std::string erreurs;
    ASSERT_EQ(exportesansfenetres(acceptee(c.arguments), c.systeme, e, erreurs), 0) << erreurs;
    EXPECT_EQ(e.contenus[c.fichier], c.attendu) << c.arguments.size();
  }
  EXPECT_NE(encsv(m, francaise), encsv(m, conventionnombres::portable()));
}
