// Entry point of the sound test: a PulseAudio server of its own (a null output named "muet"),
// in a temporary folder, for the time of the tests, at the high priority a desktop's sound server
// has where the system allows it. Exits 77 (skipped) when the server cannot run.
//
// With --sans-faveur the test itself then runs as a user's program on a desktop that grants it
// nothing: no right to change priorities, no real-time or nice limit, no RealtimeKit. With
// --rtkit=PROGRAM, the same program on a desktop whose RealtimeKit (PROGRAM, on a system bus of
// the test's own) grants it real time.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

#include "tests/son/faveurs.h"

using namespace harmonie::essais;

namespace {

// Takes an option out of the arguments: its value after "=" (empty without one), or nothing when
// it was not there.
std::optional<QString> retire(int& argc, char** argv, const char* option)
{
  const std::size_t n = std::strlen(option);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], option, n) == 0 && (argv[i][n] == 0 || argv[i][n] == '=')) {
      const QString valeur = argv[i][n] == '=' ? QString::fromLocal8Bit(argv[i] + n + 1) : QString();
      for (int j = i; j + 1 < argc; ++j) {
        argv[j] = argv[j + 1];
      }
      --argc;
      return valeur;
    }
  }
  return std::nullopt;
}

// A D-Bus system bus of the test's own in `dossier`, with a RealtimeKit on it: its address, or
// nothing when either cannot start.
std::optional<QByteArray> busavecrtkit(const QTemporaryDir& dossier, const QString& rtkit, QProcess& bus, QProcess& service)
{
  QFile config(dossier.filePath(QStringLiteral("bus.conf")));
  if (!config.open(QIODevice::WriteOnly)) {
    return std::nullopt;
  }
  config.write(QStringLiteral("<busconfig><type>system</type><listen>unix:path=%1</listen><auth>EXTERNAL</auth>"
                              "<policy context=\"default\"><allow user=\"*\"/><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                              "<allow own=\"*\"/></policy>"
                              "</busconfig>\n")
                   .arg(dossier.filePath(QStringLiteral("bus")))
                   .toUtf8());
  config.close();
  bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                                            QStringLiteral("--print-address=1")});
  if (!bus.waitForStarted() || !bus.waitForReadyRead(10000)) {
    return std::nullopt;
  }
  const QByteArray adresse = bus.readLine().trimmed();
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", adresse);
  service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  service.start(rtkit, {});
  if (!service.waitForStarted() || !service.waitForReadyRead(10000) || !service.readLine().startsWith("pret")) {
    return std::nullopt;
  }
  return adresse;
}

} // namespace

int main(int argc, char** argv)
{
  const bool sansfaveurdemandee = retire(argc, argv, "--sans-faveur").has_value();
  const std::optional<QString> rtkit = retire(argc, argv, "--rtkit");
  if (rtkit && !tempsreelpermis()) {
    std::puts("skipped: the test's RealtimeKit needs the right to grant real time (root)");
    return 77;
  }
  QTemporaryDir dossier;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dossier.path()));
  qputenv("HOME", QFile::encodeName(dossier.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossier.path()));
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QProcess serveur;
  serveur.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  serveur.start(QStringLiteral("pulseaudio"),
                {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
                 QStringLiteral("--high-priority=yes"), QStringLiteral("--realtime=yes"),
                 QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                 QStringLiteral("--load=module-null-sink sink_name=muet"), QStringLiteral("--load=module-native-protocol-unix")});
  if (!serveur.waitForStarted()) {
    std::puts("skipped: pulseaudio cannot start (package pulseaudio)");
    return 77;
  }
  const QString prise = dossier.filePath(QStringLiteral("pulse/native"));
  for (int k = 0; k < 100 && !QFile::exists(prise); ++k) {
    QThread::msleep(50);
  }
  if (!QFile::exists(prise)) {
    std::puts("skipped: pulseaudio did not open its socket");
    return 77;
  }
  qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + prise));
  QProcess bus;
  QProcess service;
  if (rtkit && !busavecrtkit(dossier, *rtkit, bus, service)) {
    std::puts("skipped: no D-Bus system bus with RealtimeKit of the test's own (package dbus)");
    return 77;
  }
  if (sansfaveurdemandee || rtkit) {
    // The server (and RealtimeKit) keep the priority a desktop gives its own; the program gets none.
    if (!sansfaveur()) {
      std::puts("the favours of the scheduler could not be given up");
      return 1;
    }
    if (!rtkit) {
      qputenv("DBUS_SYSTEM_BUS_ADDRESS",
              QFile::encodeName(QStringLiteral("unix:path=") + dossier.filePath(QStringLiteral("aucun-bus"))));
    }
    qputenv(rtkit ? "HF_RTKIT" : "HF_SANS_FAVEUR", "1");
  }
  int statut = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    statut = RUN_ALL_TESTS();
  }
  serveur.terminate();
  serveur.waitForFinished();
  service.kill();
  service.waitForFinished();
  bus.terminate();
  bus.waitForFinished();
  return statut;
}
