#pragma once
// The real program's windows, started as the program starts them: fonts, the synthesizer and
// time-graph windows shown and exposed.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/applicationqt.h"

using namespace harmonie;

struct programmeqt {
  applicationqt a;

  programmeqt()
  {
    installepolices();
    a.montre();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(a.synth.get()));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(a.graphe.get()));
  }
};
