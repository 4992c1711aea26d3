#pragma once
// A language for the program and Qt while a test runs, French again after it (the suites speak
// French, as the program does in their environments).
#include <gtest/gtest.h>

#include <ostream>

#include "ui/traductions.h"

namespace harmonie {

struct enlangue {
  explicit enlangue(langue l)
  {
    EXPECT_TRUE(choisitlangue(l));
    EXPECT_TRUE(chargetraductions());
  }
  ~enlangue()
  {
    choisitlangue(langue::francais);
    chargetraductions();
  }
  enlangue(const enlangue&) = delete;
  enlangue& operator=(const enlangue&) = delete;
};

// A language in a test's name and messages: "fr", "en".
inline void PrintTo(langue l, std::ostream* o) { *o << nomlangue(l); }

// Whether a text shown in English still has a French mark: an accented letter of French, French
// quotes, or a blank before a colon.
inline bool marquefrancaise(const QString& t)
{
  static const QString lettres = QStringLiteral("éèêëàâçôûùîïœÉÈÊÀÇÔ«»");
  for (const QChar c : t) {
    if (lettres.contains(c)) {
      return true;
    }
  }
  return t.contains(QStringLiteral(" :")) || t.contains(QStringLiteral("\u00a0:"));
}

} // namespace harmonie
