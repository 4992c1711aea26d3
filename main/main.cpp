// harmonie et filtre: build a periodic signal from harmonics, filter it, see its graphs.
#include <QApplication>

#include "ui/applicationqt.h"
#include "ui/servicesqt.h"

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("harmonie et filtre"));
  QApplication::setQuitOnLastWindowClosed(false); // closing the synthesizer window ends it
  installepolices();
  applicationqt programme;
  programme.montre();
  return QApplication::exec();
}
