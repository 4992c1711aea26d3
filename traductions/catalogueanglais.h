#pragma once
// The English catalogue as a table compiled in, made at build time from harmonie_en.ts: the
// browser's edition translates with it, and the tests check the desktop's catalogue against it.
#include <span>
#include <string_view>

#include "graph/langue.h"

namespace harmonie {

struct entreecatalogue {
  std::string_view contexte;
  std::string_view source;
  std::string_view traduction;
};

// Every finished translation, ordered by context then source (bytewise).
std::span<const entreecatalogue> entreesanglaises();

// A catalogue over those entries.
const catalogue& catalogueanglais();

} // namespace harmonie
