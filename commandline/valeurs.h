#pragma once
// The values the command line reads: numbers with a point or a comma, one-letter modes.
#include <optional>
#include <string>

#include "physics/modes.h"

namespace harmonie {

// A number written with a point or a comma, and nothing else (no blank before it either).
std::optional<double> nombre(const std::string& t);

// Such a number when it is whole ("33", "33,0"): a slider's position, which a fraction such as
// "33,3" cannot be.
std::optional<int> nombreentier(const std::string& t);

// The preset, the filter or the spectra's scale a one-letter text names.
std::optional<formesignal> formenommee(const std::string& t);
std::optional<typefiltre> filtrenomme(const std::string& t);
std::optional<echellespectre> echellenommee(const std::string& t);

} // namespace harmonie
