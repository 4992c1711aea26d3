// The language of the texts: which one the environment, the command line and a browser ask for,
// texts with places, and the English catalogue compiled in (the one the browser uses).
#include <gtest/gtest.h>

#include <variant>

#include "commandline/options.h"
#include "commandline/reglagesfichier.h"
#include "graph/langue.h"
#include "physics/mesures.h"
#include "support/etats.h"
#include "traductions/catalogueanglais.h"
#include "windows/tablesmesures.h"

using namespace harmonie;

namespace {

// The English catalogue while a test runs, French again after it.
struct enanglais {
  enanglais() { installecatalogue(&catalogueanglais()); }
  ~enanglais() { installecatalogue(nullptr); }
  enanglais(const enanglais&) = delete;
  enanglais& operator=(const enanglais&) = delete;
};

// Whether a text written in English still has a French mark: an accented letter of French,
// French quotes, or a blank before a colon or a semicolon.
bool francais(std::string_view t)
{
  for (const char* marque : {"é", "è", "ê", "à", "â", "ç", "ô", "û", "ù", "î", "œ", "«", "»", " :", " ;"}) {
    if (t.find(marque) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

} // namespace

TEST(Langue, TheEnvironmentsLanguage)
{
  struct cas {
    const char* lcall;
    const char* lcmessages;
    const char* lang;
    langue attendue;
  };
  const cas table[] = {
      {nullptr, nullptr, nullptr, langue::francais}, // nothing set
      {nullptr, nullptr, "en_US.UTF-8", langue::anglais},
      {nullptr, nullptr, "en", langue::anglais},
      {nullptr, nullptr, "EN_gb", langue::anglais},
      {nullptr, nullptr, "en@quot", langue::anglais},
      {nullptr, nullptr, "fr_FR.UTF-8", langue::francais},
      {nullptr, nullptr, "de_DE.UTF-8", langue::francais}, // no German: French
      {nullptr, nullptr, "C.UTF-8", langue::francais},
      {nullptr, nullptr, "eng", langue::francais}, // not the language "en"
      {nullptr, nullptr, "e", langue::francais},
      {nullptr, "en_US.UTF-8", "fr_FR.UTF-8", langue::anglais}, // LC_MESSAGES before LANG
      {"fr_FR.UTF-8", "en_US.UTF-8", "en_US.UTF-8", langue::francais}, // LC_ALL before all
      {"", "", "en_GB.UTF-8", langue::anglais}, // empty ones do not count
      {"", "fr_CA.UTF-8", "en_GB.UTF-8", langue::francais},
  };
  for (const cas& c : table) {
    EXPECT_EQ(languedesmessages(c.lcall, c.lcmessages, c.lang), c.attendue)
        << (c.lcall ? c.lcall : "-") << " " << (c.lcmessages ? c.lcmessages : "-") << " " << (c.lang ? c.lang : "-");
  }
  EXPECT_EQ(languedunavigateur("en-US"), langue::anglais);
  EXPECT_EQ(languedunavigateur("en"), langue::anglais);
  EXPECT_EQ(languedunavigateur("fr-FR"), langue::francais);
  EXPECT_EQ(languedunavigateur("es"), langue::francais);
  EXPECT_EQ(languedunavigateur(""), langue::francais);
}

TEST(Langue, TheCommandLinesLanguage)
{
  EXPECT_EQ(languedemandee({"harmonie", "--langue", "en"}), langue::anglais);
  EXPECT_EQ(languedemandee({"harmonie", "--langue=fr", "--m", "0,5"}), langue::francais);
  EXPECT_EQ(languedemandee({"harmonie", "--langue", "fr", "-langue", "en"}), langue::anglais); // the last one holds
  EXPECT_EQ(languedemandee({"harmonie", "--m", "0,5"}), std::nullopt);
  EXPECT_EQ(languedemandee({"harmonie", "--langue", "de"}), std::nullopt);
  EXPECT_EQ(languedemandee({"harmonie", "--", "--langue", "en"}), std::nullopt); // a file's name

  const auto lu = analyse({"harmonie", "--langue", "en"});
  ASSERT_TRUE(std::holds_alternative<commande>(lu));
  EXPECT_EQ(std::get<commande>(lu).langage, langue::anglais);
  EXPECT_EQ(std::get<commande>(analyse({"harmonie"})).langage, std::nullopt);
  const auto refuse = analyse({"harmonie", "--langue", "de"});
  ASSERT_TRUE(std::holds_alternative<std::string>(refuse));
  EXPECT_EQ(std::get<std::string>(refuse),
            "Valeur refusée pour --langue : « de ». Attendu : fr (français) ou en (anglais).");
}

TEST(Langue, PlacesAreFilledInTheTranslationsOrder)
{
  EXPECT_EQ(remplis("%1 de %2", {"a", "b"}), "a de b");
  EXPECT_EQ(remplis("%2 of %1", {"a", "b"}), "b of a");
  EXPECT_EQ(remplis("%1%1 %3", {"x", "y"}), "xx %3"); // a place without an argument stays
  EXPECT_EQ(remplis("100 % %", {"x"}), "100 % %");
  EXPECT_EQ(remplis("%", {"x"}), "%");
  EXPECT_EQ(remplis("%1", {"%2", "b"}), "%2"); // an argument is not filled in again
}

TEST(Langue, TheCompiledCatalogue)
{
  const auto entrees = entreesanglaises();
  ASSERT_FALSE(entrees.empty());
  for (std::size_t i = 1; i < entrees.size(); ++i) {
    const auto& a = entrees[i - 1];
    const auto& b = entrees[i];
    EXPECT_TRUE(std::tie(a.contexte, a.source) < std::tie(b.contexte, b.source)) << b.contexte << " " << b.source;
  }
  EXPECT_EQ(langueactive(), langue::francais);
  const char* texte = "Traductions de Qt introuvables : les boîtes standard resteront en anglais.";
  EXPECT_EQ(traduit("main", texte), texte); // no catalogue: as written
  {
    enanglais en;
    EXPECT_EQ(langueactive(), langue::anglais);
    for (const auto& e : entrees) {
      const std::string contexte(e.contexte), source(e.source);
      EXPECT_EQ(traduit(contexte.c_str(), source.c_str()), e.traduction);
    }
    EXPECT_EQ(traduit("main", "Un texte que le catalogue n'a pas"), "Un texte que le catalogue n'a pas");
    EXPECT_EQ(traduit("autre", texte), texte); // a context of its own
    EXPECT_EQ(traduit(atraduire("main", texte)), traduit("main", texte));
    EXPECT_NE(traduit("main", texte), texte);
  }
  EXPECT_EQ(langueactive(), langue::francais);
  EXPECT_EQ(traduit("main", texte), texte);
}

TEST(Langue, TheCommandLineAndTheTablesInEnglish)
{
  const std::string aide = aidecommande("harmonie");
  const auto refus = [] { return std::get<std::string>(analyse({"harmonie", "--langue", "de"})); };
  const mesures m = calculmesures(etatdemarre());
  const std::string html = enhtml(m, conventionnombres::francaise());
  {
    enanglais en;
    const std::string anglaise = aidecommande("harmonie");
    EXPECT_EQ(anglaise.rfind("Usage: harmonie [options] [FILE.harmonie]\n", 0), 0U) << anglaise.substr(0, 80);
    EXPECT_FALSE(francais(anglaise)) << anglaise;
    // Numbers in the help with a decimal point, option names and letters as they are.
    EXPECT_NE(anglaise.find("--m M"), std::string::npos);
    EXPECT_NE(anglaise.find("0.0001 to 5"), std::string::npos) << anglaise;
    EXPECT_EQ(refus(), "Value refused for --langue: \u201cde\u201d. Expected: fr (French) or en (English).");
    const auto faute = lisreglages("# harmonie et filtre : réglages\nversion = 1\nfiltre = Z\n");
    ASSERT_TRUE(std::holds_alternative<erreurreglages>(faute));
    EXPECT_EQ(std::get<erreurreglages>(faute).message.rfind("Line 3: ", 0), 0U) << std::get<erreurreglages>(faute).message;
    // A file cut short, in English too.
    for (const char* coupe : {"# harmonie et filtre : réglages\nversion = 1\nforme = C\n",
                              "# harmonie et filtre : réglages\n# dernière ligne : « # fin des réglages »\nversion = 1\n"}) {
      const auto lu = lisreglages(coupe);
      ASSERT_TRUE(std::holds_alternative<erreurreglages>(lu)) << coupe;
      const std::string& coupure = std::get<erreurreglages>(lu).message;
      EXPECT_EQ(coupure.rfind("Line 4: ", 0), 0U) << coupure;
      EXPECT_NE(coupure.find("cut"), std::string::npos) << coupure;
      // The mark is a line of the file, the same in both languages.
      EXPECT_NE(coupure.find("\u201c# fin des réglages\u201d"), std::string::npos) << coupure;
      EXPECT_EQ(coupure.find("«"), std::string::npos) << coupure;
    }
    const std::string page = enhtml(m, conventionnombres::portable());
    EXPECT_NE(page.find("<html lang=\"en\">"), std::string::npos);
    for (const tableau& t : {tablerangs(m, conventionnombres::portable()), tabletotaux(m, conventionnombres::portable()),
                             tabletransitoire(m, conventionnombres::portable())}) {
      for (const std::string& tete : t.entetes) {
        EXPECT_FALSE(francais(tete)) << tete;
      }
      for (const auto& ligne : t.lignes) {
        EXPECT_FALSE(francais(ligne.front())) << ligne.front();
      }
    }
  }
  // Back in French: the very texts of before (the tables made in English are not kept for French).
  EXPECT_EQ(aidecommande("harmonie"), aide);
  EXPECT_EQ(refus(), "Valeur refusée pour --langue : « de ». Attendu : fr (français) ou en (anglais).");
  EXPECT_EQ(enhtml(m, conventionnombres::francaise()), html);
  EXPECT_NE(html.find("<html lang=\"fr\">"), std::string::npos);
}
