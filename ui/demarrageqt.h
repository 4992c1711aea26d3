#pragma once
// Qt's start-up watched: when no display can be reached, Qt gives up with an English message and
// an abort. While a guard lives, a start-up failure is told in the program's language, with how
// to start the program, and the program ends with status 1; Qt's other start-up messages are
// held back and shown as usual once the start-up has succeeded.
#include <string>

namespace harmonie {

class gardedemarrage {
public:
  explicit gardedemarrage(std::string programme);
  ~gardedemarrage();
  gardedemarrage(const gardedemarrage&) = delete;
  gardedemarrage& operator=(const gardedemarrage&) = delete;

  // The application exists: the held messages are shown, Qt's own handling is back.
  void termine();
};

// What the program says when it cannot open its windows.
std::string messagesansecran(const std::string& programme);

} // namespace harmonie
