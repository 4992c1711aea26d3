#include "ui/traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace harmonie {

bool chargetraductions()
{
  static QPointer<QTranslator> installee;
  if (installee) {
    return true;
  }
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(t)) {
    delete t;
    return false;
  }
  installee = t;
  return true;
}

} // namespace harmonie
