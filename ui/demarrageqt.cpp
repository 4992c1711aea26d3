/*
 * Collects Qt's messages while a guard is active and prints them to stderr, in order, when termine
 * or the destructor ends the watch. A fatal message instead prints the explanation and ends the
 * process. Qt's handler is a plain function without user data, so the guard keeps its state in one
 * static object, which serves one guard at a time.
 */
#include "ui/demarrageqt.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graph/langue.h"

namespace harmonie {

namespace {

struct surveillance {
  bool active = false;
  std::string programme;
  std::vector<std::string> retenus; // Qt's messages, formatted, in order
  QtMessageHandler precedent = nullptr;
};

surveillance& etatdemarrage()
{
  static surveillance s;
  return s;
}

void pendantdemarrage(QtMsgType type, const QMessageLogContext& contexte, const QString& message)
{
  surveillance& s = etatdemarrage();
  if (type == QtFatalMsg) {
    // Nothing of the program runs yet: say why and end without Qt's abort.
    std::fputs(messagesansecran(s.programme).c_str(), stderr);
    std::fflush(stderr);
    // _Exit runs no destructors and need not flush streams, hence the flush above; the messages
    // held so far are not shown.
    std::_Exit(1);
  }
  s.retenus.push_back(qFormatLogMessage(type, contexte, message).toStdString());
}

} // namespace

std::string messagesansecran(const std::string& programme)
{
  const char* display = std::getenv("DISPLAY");
  const std::string ecran = display != nullptr && *display != '\0'
                                ? remplis(traduit("demarrageqt", "l'écran « %1 » ne répond pas"), {display})
                                : traduit("demarrageqt", "aucun écran n'est défini");
  // %1 is the program, %2 why no window opens.
  return remplis(traduit("demarrageqt", "%1 : impossible d'ouvrir les fenêtres, %2.\n"
                                        "Lancez le programme depuis une session graphique, ou sur un écran virtuel :\n"
                                        "\n"
                                        "  xvfb-run -a -s \"-screen 0 1366x900x24\" %1\n"
                                        "\n"
                                        "Les exports (--temps, --spectre, --bode, --mesures, --son) n'ont pas besoin "
                                        "d'écran.\n"),
                 {programme, ecran});
}

gardedemarrage::gardedemarrage(std::string programme)
{
  surveillance& s = etatdemarrage();
  s.programme = std::move(programme);
  s.retenus.clear();
  s.active = true;
  // Installed last, so that a message finds the program's name and an empty list ready.
  s.precedent = qInstallMessageHandler(pendantdemarrage);
}

gardedemarrage::~gardedemarrage() { termine(); }

void gardedemarrage::termine()
{
  surveillance& s = etatdemarrage();
  // After an explicit termine the destructor stops here, and so does not put the old handler back
  // over one installed since.
  if (!s.active) {
    return;
  }
  s.active = false;
  qInstallMessageHandler(s.precedent);
  for (const std::string& m : s.retenus) {
    std::fprintf(stderr, "%s\n", m.c_str());
  }
  s.retenus.clear();
}

} // namespace harmonie
