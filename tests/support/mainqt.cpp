// Entry point of the suites that need Qt: the application object must exist before any test.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

#include "ui/traductions.h"

using namespace harmonie;

int main(int argc, char** argv)
{
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  // The program's preferences (its recent files) kept apart from the user's, and from other runs.
  QTemporaryDir preferences;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(preferences.path()));
  QApplication app(argc, argv);
  // French, as the program speaks in the environments the suites run in; a test checks it worked.
  choisitlangue(langue::francais);
  chargetraductions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
