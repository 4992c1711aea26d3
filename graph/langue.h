#pragma once
// The language of the texts the user reads. Every text is written in French in the code; a text
// the user sees goes through traduit(), which asks the catalogue of the language in use. The
// face installs that catalogue once at start-up (the desktop: Qt's translator with the catalogue
// built from translations/; the browser: the table made from the same file) or when the user
// chooses another language. No catalogue: the French text as it stands.
//
// A text is marked for the catalogue's tools by its call: traduit("contexte", "texte") where it
// is shown, or atraduire("contexte", "texte") where it is kept (a table, a constant) to be
// translated when it is shown. Both need string literals, never a variable.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace harmonie {

enum class langue { francais, anglais };

// A text kept in a table and translated when it is shown.
struct libelle {
  const char* contexte;
  const char* source; // the French text
};

constexpr libelle atraduire(const char* contexte, const char* source) { return {contexte, source}; }

// The translations of one language.
class catalogue {
public:
  virtual ~catalogue() = default;
  virtual langue langage() const = 0;
  // The translation of a French text in its context; empty when the catalogue has none.
  virtual std::string traduction(const char* contexte, const char* source) const = 0;
};

// The catalogue every traduit() asks from now on; nullptr: French. Not owned: it must outlive
// its use (the faces install a static one). Meant for start-up and for a language chosen in the
// interface, never while a text is being made on another thread.
void installecatalogue(const catalogue* c);
langue langueactive();

// The text in the language in use: the catalogue's translation, the French text when there is
// no catalogue or no translation for it.
std::string traduit(const char* contexte, const char* source);
inline std::string traduit(const libelle& l) { return traduit(l.contexte, l.source); }

// A text with places %1 to %9 filled in order by the arguments (a translation may move them):
// remplis("%1 de %2", {"a", "b"}) gives "a de b". A place without an argument stays as it is.
std::string remplis(std::string_view modele, std::initializer_list<std::string_view> arguments);

// The language a name denotes, as the command line and the page take it: "fr" or "en".
std::optional<langue> languenommee(std::string_view nom);
std::string_view nomlangue(langue l);

// The language of the messages a POSIX environment asks for: the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty decides; English for a locale whose language is "en"
// ("en_GB.UTF-8", "en"), French for any other one and when none is set. Each argument may be
// nullptr (the variable is not set).
langue languedesmessages(const char* lcall, const char* lcmessages, const char* lang);

// The language a browser's language tag asks for ("en-US", "fr"): English for "en", French
// otherwise.
langue languedunavigateur(std::string_view balise);

} // namespace harmonie
