#include "ui/nombresqt.h"

namespace harmonie {

conventionnombres conventionde(const QLocale& l)
{
  return l.decimalPoint() == QStringLiteral(",") ? conventionnombres::francaise() : conventionnombres::portable();
}

conventionnombres conventionsysteme() { return conventionde(QLocale::system()); }

} // namespace harmonie
