/*
 * Finds a text's English translation by binary search in the compiled-in table, behind the
 * catalogue interface.
 */
#include "traductions/catalogueanglais.h"

#include <algorithm>
#include <tuple>

namespace harmonie {

namespace {

class tableanglaise final : public catalogue {
public:
  langue langage() const override { return langue::anglais; }
  std::string traduction(const char* contexte, const char* source) const override
  {
    const auto entrees = entreesanglaises();
    const auto cle = std::make_tuple(std::string_view(contexte), std::string_view(source));
    // Must compare in the table's own order, context then source, or the search misses entries.
    const auto avant = [](const entreecatalogue& e, const std::tuple<std::string_view, std::string_view>& c) {
      return std::tie(e.contexte, e.source) < c;
    };
    const auto i = std::lower_bound(entrees.begin(), entrees.end(), cle, avant);
    // An absent text lands on the next greater entry or the end, so both keys are checked.
    if (i != entrees.end() && i->contexte == std::get<0>(cle) && i->source == std::get<1>(cle)) {
      return std::string(i->traduction);
    }
    // Empty means not found.
    return {};
  }
};

} // namespace

const catalogue& catalogueanglais()
{
  static const tableanglaise c;
  return c;
}

} // namespace harmonie
