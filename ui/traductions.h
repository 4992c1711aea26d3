#pragma once

namespace harmonie {

// Qt's own texts (titles, buttons and labels of the colour, font, input and message boxes) in
// French, whatever the system language.

// Loads Qt's French translations into the running application, once. False when they could not
// be found (Debian package qt6-translations-l10n); Qt's texts then stay in English.
bool chargetraductions();

} // namespace harmonie
