// harmonie et filtre: build a periodic signal from harmonics, filter it, see its graphs.
#include <QApplication>
#include <QIcon>
#include <clocale>

#include "ui/applicationqt.h"
#include "ui/servicesqt.h"
#include "ui/traductions.h"

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  // Qt has set the C library's locale from the environment; numbers are always written and read
  // with a point, so the numeric part goes back to "C" (our number routines need neither).
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("harmonie et filtre"));
  // The menu entry and icon installed with the program (the desktop links the windows to them).
  QGuiApplication::setDesktopFileName(QStringLiteral("fr.harmonieetfiltre.harmonie"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/fr.harmonieetfiltre.harmonie.svg")));
  QApplication::setQuitOnLastWindowClosed(false); // closing the synthesizer window ends it
  installepolices();
  if (!chargetraductions()) {
    qWarning("Traductions de Qt introuvables : les boîtes standard resteront en anglais.");
  }
  applicationqt programme;
  programme.montre();
  return QApplication::exec();
}
