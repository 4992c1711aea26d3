/*
 * Asks for a text with the browser's prompt, and makes each copy twice from one drawing routine:
 * as pixels in copies_ and as an SVG document in svg_.
 */
#include "web/servicesweb.h"

#include "graph/ciblesvg.h"

#include <cstdlib>
#include <emscripten.h>

namespace harmonie {

namespace {

// clang-format off
EM_JS(char*, hf_demandetexte, (const char* titre, const char* invite, const char* defaut), {
  const r = globalThis.prompt(UTF8ToString(titre) + "\n" + UTF8ToString(invite), UTF8ToString(defaut));
  if (r === null) {
    // Null means the box was cancelled; an empty answer still gives an allocated, empty string.
    return 0;
  }
  const n = lengthBytesUTF8(r) + 1;
  const p = _malloc(n);
  stringToUTF8(r, p, n);
  return p;
});
// clang-format on

} // namespace

std::optional<std::string> servicesweb::demandetexte(const std::string& titre, const std::string& invite,
                                                     const std::string& defaut)
{
  char* r = hf_demandetexte(titre.c_str(), invite.c_str(), defaut.c_str());
  if (r == nullptr) {
    return std::nullopt;
  }
  std::string texte(r);
  // The script allocated this memory with _malloc, so it is freed here once copied.
  std::free(r);
  return texte;
}

void servicesweb::copie(int W, int H, const routinedessin& dessine, const std::string& titre)
{
  titre_ = titre;
  svg_.clear();
  {
    remiseimage r(copies_, W, H);
    dessine(r.toile());
  }
  ciblesvg svg(W, H, mesures_, titre);
  dessine(svg);
  svg_ = svg.document();
}

} // namespace harmonie
