// The desktop's languages: its catalogue (built by Qt's lrelease into the program) gives the
// same English as the table the browser compiles in, and Qt's own texts follow the language.
#include <QColorDialog>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "traductions/catalogueanglais.h"
#include "tests/support/langueqt.h"
#include "ui/traductions.h"

using namespace harmonie;


TEST(LanguesQt, TheProgramsCatalogueIsTheBrowsers)
{
  const auto entrees = entreesanglaises();
  ASSERT_FALSE(entrees.empty());
  enlangue en(langue::anglais);
  ASSERT_EQ(langueactive(), langue::anglais);
  for (const auto& e : entrees) {
    const std::string contexte(e.contexte), source(e.source);
    EXPECT_EQ(qtraduit(contexte.c_str(), source.c_str()).toStdString(), e.traduction) << contexte << ": " << source;
  }
}

TEST(LanguesQt, QtsOwnTextsFollowTheLanguage)
{
  {
    enlangue en(langue::anglais);
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "Select Color"), "Select Color");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  }
  EXPECT_EQ(langueactive(), langue::francais);
  EXPECT_EQ(QCoreApplication::translate("QColorDialog", "Select Color"), "Sélectionner une couleur");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
}
