/*
 * Picks one of two number conventions from a locale's decimal sign alone: de_DE, with its comma,
 * gets francaise() just as fr_FR does.
 */
#include "ui/nombresqt.h"

#include "graph/langue.h"

namespace harmonie {

conventionnombres conventionde(const QLocale& l)
{
  return l.decimalPoint() == QStringLiteral(",") ? conventionnombres::francaise() : conventionnombres::portable();
}

conventionnombres conventionsysteme() { return conventionde(QLocale::system()); }

conventionnombres conventionfenetres()
{
  return langueactive() == langue::anglais ? conventionnombres::portable() : conventionsysteme();
}

} // namespace harmonie
