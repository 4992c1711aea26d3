// harmonie et filtre: build a periodic signal from harmonics, filter it, see its graphs.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTextStream>
#include <clocale>
#include <variant>

#include "ui/applicationqt.h"
#include "ui/exports.h"
#include "ui/imageqt.h"
#include "ui/lignecommandeqt.h"
#include "ui/outilsqt.h"
#include "ui/servicesqt.h"
#include "ui/traductions.h"

using namespace harmonie;

namespace {

// The state options checked against the controls of a program's logic, the message of the
// first one refused written out.
bool acceptees(const programme& p, const commande& c, QTextStream& erreurs)
{
  if (const auto message = verifieoptions(p, c.etat)) {
    erreurs << qt(*message) << Qt::endl;
    return false;
  }
  return true;
}

// The exports of the command line, on the program's logic alone: no window is made.
int sansfenetres(const commande& c, QTextStream& erreurs)
{
  servicesexport s;
  imageqt graphe, spectres, bode;
  programme p(s, {graphe, spectres, bode});
  if (!acceptees(p, c, erreurs)) {
    return 2;
  }
  appliqueoptions(p, c.etat);
  p.premieraffichage();
  return exporte(p, s, c, erreurs);
}

// For the start-up benchmark (HF_DEMARRAGE=quitte): the program ends as soon as the time graph
// has been painted on screen for the first time.
class finapresgraphe : public QObject {
public:
  explicit finapresgraphe(QObject* parent) : QObject(parent) {}

protected:
  bool eventFilter(QObject*, QEvent* e) override
  {
    if (e->type() == QEvent::Paint) {
      // Queued: the paint this event asks for is done first.
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return false;
  }
};

} // namespace

int main(int argc, char** argv)
{
  QTextStream erreurs(stderr);
  // The command line is read before anything else: a refused value, the help and the exports
  // need no display. (Qt's own options are only known once the application has taken them.)
  const QStringList brut = argumentsde(argc, argv);
  const auto prealable = analyse(brut);
  if (const QString* message = std::get_if<QString>(&prealable); message != nullptr && !optionsqt(brut)) {
    erreurs << *message << Qt::endl;
    return 2;
  }
  if (const commande* c = std::get_if<commande>(&prealable)) {
    if (c->aide) {
      QTextStream(stdout) << aidecommande(QFileInfo(brut.value(0)).fileName());
      return 0;
    }
    servicesexport s;
    imageqt graphe, spectres, bode;
    const programme essai(s, {graphe, spectres, bode});
    if (!acceptees(essai, *c, erreurs)) {
      return 2;
    }
    if (c->exporte()) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }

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

  const auto lu = analyse(QApplication::arguments());
  if (const QString* message = std::get_if<QString>(&lu)) {
    erreurs << *message << Qt::endl;
    return 2;
  }
  const commande& c = std::get<commande>(lu);
  if (c.exporte()) {
    return sansfenetres(c, erreurs);
  }

  if (!chargetraductions()) {
    qWarning("Traductions de Qt introuvables : les boîtes standard resteront en anglais.");
  }
  applicationqt programme;
  if (!acceptees(programme.logique, c, erreurs)) {
    return 2;
  }
  appliqueoptions(programme.logique, c.etat);
  programme.actualisetout();
  programme.montre();
  if (qEnvironmentVariable("HF_DEMARRAGE") == QLatin1String("quitte")) {
    if (auto* vue = programme.graphe->findChild<vueimage*>()) {
      vue->installEventFilter(new finapresgraphe(vue));
    }
  }
  return QApplication::exec();
}
