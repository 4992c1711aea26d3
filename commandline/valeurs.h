#pragma once
// The values the command line reads: numbers with a point or a comma, one-letter modes.
#include <optional>
#include <string>

#include "physics/modes.h"

namespace harmonie {

// A number written with a point or a comma, and nothing else (no blank before it either).
std::optional<double> nombre(const std::string& t);

// The preset or the filter a one-letter text names.
std::optional<formesignal> formenommee(const std::string& t);
std::optional<typefiltre> filtrenomme(const std::string& t);

} // namespace harmonie
