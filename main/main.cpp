// harmonie et filtre: build a periodic signal from harmonics, filter it, see its graphs.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <variant>

#include "commandline/etatcommande.h"
#include "commandline/exports.h"
#include "commandline/options.h"
#include "ui/applicationqt.h"
#include "ui/demarrageqt.h"
#include "ui/ecrivainqt.h"
#include "ui/nombresqt.h"
#include "ui/planqt.h"
#include "ui/servicesqt.h"
#include "ui/traductions.h"

namespace harmonie {

namespace {

void erreur(const std::string& message) { std::fputs(message.c_str(), stderr); }

// The state options checked against the controls of a program's logic, the message of the
// first one refused written out.
bool acceptees(const programme& p, const commande& c)
{
  if (const auto message = verifieoptions(p, c.etat)) {
    erreur(*message + "\n");
    return false;
  }
  return true;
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

// The command line read before anything else: a refused value, the help and the exports need no
// display. (Qt's own options are only known once the application has taken them.) Nothing when
// the program goes on.
std::optional<int> prealable(const std::vector<std::string>& brut)
{
  const auto lu = analyse(brut);
  if (const std::string* message = std::get_if<std::string>(&lu); message != nullptr && !optionsqt(brut)) {
    erreur(*message + "\n");
    return 2;
  }
  if (const commande* c = std::get_if<commande>(&lu)) {
    if (c->aide) {
      std::fputs(aidecommande(QFileInfo(QString::fromStdString(brut.at(0))).fileName().toStdString()).c_str(), stdout);
      return 0;
    }
    if (const auto message = verifiesansfenetres(*c)) {
      erreur(*message + "\n");
      return 2;
    }
    if (c->exporte()) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }
  return std::nullopt;
}

void prepare()
{
  // Qt has set the C library's locale from the environment; numbers are always written and read
  // with a point, so the numeric part goes back to "C" (our number routines need neither).
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("harmonie et filtre"));
  // The menu entry and icon installed with the program (the desktop links the windows to them).
  QGuiApplication::setDesktopFileName(QStringLiteral("fr.harmonieetfiltre.harmonie"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/fr.harmonieetfiltre.harmonie.svg")));
  QApplication::setQuitOnLastWindowClosed(false); // closing the synthesizer window ends it
  installepolices();
  planqt::installe();
}

int fenetres(const commande& c)
{
  if (!chargetraductions()) {
    qWarning("%s", qPrintable(qtraduit("main", "Traductions de Qt introuvables : les boîtes standard resteront en anglais.")));
  }
  applicationqt programme;
  if (const auto message = ouvrereglagescommande(programme.logique, c)) {
    erreur(*message + "\n");
    return 2;
  }
  if (c.reglages) {
    programme.document.prends(*c.reglages);
    programme.fichier->ouvert(QFile::decodeName(QByteArray::fromStdString(*c.reglages)));
  }
  if (!acceptees(programme.logique, c)) {
    return 2;
  }
  appliqueoptions(programme.logique, c.etat);
  if (c.impression) { // else as the setup file has it
    programme.imprime(true);
  }
  programme.actualisetout();
  programme.montre();
  if (c.projection) {
    programme.projette(true); // once the windows have their places
  }
  if (qEnvironmentVariable("HF_DEMARRAGE") == QLatin1String("quitte")) {
    if (auto* vue = programme.graphe->findChild<vueimage*>()) {
      vue->installEventFilter(new finapresgraphe(vue));
    }
  }
  return QApplication::exec();
}

int lance(int argc, char** argv)
{
  // A file beyond the size the system allows fails its write, which the program reports, the
  // old file left whole, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // The language first: the refusals and the help are written in it.
  const langue l = languedemandee(argumentsde(argc, argv)).value_or(languedusysteme());
  if (!choisitlangue(l)) {
    erreur("Catalogue anglais introuvable : les textes resteront en français.\n");
  }
  if (const auto fin = prealable(argumentsde(argc, argv))) {
    return *fin;
  }
  gardedemarrage garde(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString());
  QApplication app(argc, argv);
  garde.termine();
  prepare();
  const auto lu = analyse(argumentsde(QApplication::arguments()));
  if (const std::string* message = std::get_if<std::string>(&lu)) {
    erreur(*message + "\n");
    return 2;
  }
  const commande& c = std::get<commande>(lu);
  if (c.exporte()) {
    ecrivainqt e;
    std::string erreurs;
    const int statut = exportesansfenetres(c, conventionsysteme(), e, erreurs);
    erreur(erreurs);
    return statut;
  }
  return fenetres(c);
}

} // namespace

} // namespace harmonie

int main(int argc, char** argv) { return harmonie::lance(argc, argv); }
