// Entry point of the sound test: a PulseAudio server of its own (a null output named "muet"),
// in a temporary folder, for the time of the tests, at the high priority a desktop's sound server
// has where the system allows it. Exits 77 (skipped) when the server cannot run.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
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
  int statut = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    statut = RUN_ALL_TESTS();
  }
  serveur.terminate();
  serveur.waitForFinished();
  return statut;
}
