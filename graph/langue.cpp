/*
 * Holds one process-wide pointer to the catalogue in use and turns French texts into the user's
 * language through it, falling back to the French text. The other functions fill numbered places
 * or map names to a language without touching that pointer.
 */
#include "graph/langue.h"

#include <atomic>

namespace harmonie {

namespace {

std::atomic<const catalogue*> actif{nullptr};

// The language part of a locale's or a tag's name: up to the first "_", "-", "." or "@".
std::string_view languede(std::string_view nom)
{
  return nom.substr(0, nom.find_first_of("_-.@"));
}

bool anglais(std::string_view nom)
{
  const std::string_view l = languede(nom);
  // The size is tested first, so the indexing stays in range and "eng" does not count as English.
  return l.size() == 2 && (l[0] == 'e' || l[0] == 'E') && (l[1] == 'n' || l[1] == 'N');
}

} // namespace

void installecatalogue(const catalogue* c) { actif.store(c); }

langue langueactive()
{
  const catalogue* c = actif.load();
  return c != nullptr ? c->langage() : langue::francais;
}

std::string traduit(const char* contexte, const char* source)
{
  // Loaded once, so the null test and the call see the same catalogue.
  if (const catalogue* c = actif.load()) {
    std::string t = c->traduction(contexte, source);
    if (!t.empty()) {
      return t;
    }
  }
  return source;
}

std::string remplis(std::string_view modele, std::initializer_list<std::string_view> arguments)
{
  std::string r;
  r.reserve(modele.size());
  for (std::size_t i = 0; i < modele.size(); ++i) {
    const char c = modele[i];
    if (c == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(modele[i + 1] - '1');
      if (n < arguments.size()) {
        // Appended without being scanned again, so a "%2" inside an argument stays as text. One
        // digit is read: "%12" is place 1 followed by "2".
        r += *(arguments.begin() + n);
        ++i;
        continue;
      }
    }
    r += c;
  }
  return r;
}

std::optional<langue> languenommee(std::string_view nom)
{
  if (nom == "fr") {
    return langue::francais;
  }
  if (nom == "en") {
    return langue::anglais;
  }
  return std::nullopt;
}

std::string_view nomlangue(langue l) { return l == langue::anglais ? "en" : "fr"; }

langue languedesmessages(const char* lcall, const char* lcmessages, const char* lang)
{
  for (const char* v : {lcall, lcmessages, lang}) {
    if (v != nullptr && *v != '\0') {
      // The first non-empty value settles it: LC_ALL "C" gives French even when LANG is "en_US".
      return anglais(v) ? langue::anglais : langue::francais;
    }
  }
  return langue::francais;
}

langue languedunavigateur(std::string_view balise) { return anglais(balise) ? langue::anglais : langue::francais; }

} // namespace harmonie
