#pragma once
// The language of the program's texts and of Qt's own (the colour, font, input and message
// boxes). French is the texts' own language; English comes from the catalogue built into the
// program (traductions/harmonie_en.ts, made into harmonie_en.qm by Qt's lrelease).
#include <QString>

#include "graph/langue.h"

namespace harmonie {

// The language the environment asks for: LC_ALL, LC_MESSAGES, then LANG (English for "en...",
// French otherwise).
langue languedusysteme();

// The program's texts in l from now on, in every room. Needs no application (the command line's
// help and refusals come before it). False when the catalogue of l could not be read: the texts
// then stay in French.
bool choisitlangue(langue l);

// Qt's own texts in the language chosen, in the running application (Debian's qtbase_fr or
// qtbase_en), replacing those of another language; nothing when they are already installed.
// False when they could not be found (Debian package qt6-translations-l10n): Qt's texts then
// stay in its own English.
bool chargetraductions();

// traduit() for the Qt layer: the text in the language in use, as a QString. Its calls are
// marked for lupdate like traduit's: string literals only.
QString qtraduit(const char* contexte, const char* source);

} // namespace harmonie
