#pragma once
// The modes' letters, as the command line writes them: the presets S C T M B R, the filters'
// (S B H P C, from their table), the spectrum scales P A R D, each in the order of its mode.
#include <optional>

#include "physics/modes.h"

namespace harmonie {

std::optional<formesignal> formede(char lettre);
std::optional<typefiltre> filtrede(char lettre);
std::optional<echellespectre> echellede(char lettre);

char lettrede(formesignal f);
char lettrede(typefiltre t);
char lettrede(echellespectre u);

} // namespace harmonie
