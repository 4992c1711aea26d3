// Entry point of the suites without Qt. The C library's locale is taken from the environment, as
// the desktop program's toolkit does, so that running the suite in a French locale checks that no
// number text depends on it.
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
