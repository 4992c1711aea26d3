#include "ui/faveurfil.h"

#if defined(__linux__)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QList>
#include <QVariant>
#include <algorithm>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace harmonie {

#if defined(__linux__)

namespace {

// Under a sound server's own threads (PulseAudio's are at 5), above every ordinary thread.
constexpr int prioritetempsreel = 4;
// What desktops give their sound threads when real time is refused.
constexpr int nicefavori = -11;
// RealtimeKit does not wait for long: a desktop without it answers at once.
constexpr int attentertkitms = 1000;

// A thread in round robin, the children it forks back to ordinary.
bool tempsreel(pid_t fil, int priorite)
{
  sched_param p{};
  p.sched_priority = priorite;
  return ::sched_setscheduler(fil, SCHED_RR | SCHED_RESET_ON_FORK, &p) == 0;
}

// Round robin as the process may set it itself: at our priority, else under its real-time limit.
bool tempsreeldirect(pid_t fil)
{
  if (tempsreel(fil, prioritetempsreel)) {
    return true;
  }
  rlimit r{};
  return ::getrlimit(RLIMIT_RTPRIO, &r) == 0 && r.rlim_cur > 0 && r.rlim_cur < prioritetempsreel &&
         tempsreel(fil, static_cast<int>(r.rlim_cur));
}

// A nice value under 0 as the process may set it itself: ours, else the lowest its limit allows.
bool hautedirecte(pid_t fil)
{
  if (::setpriority(PRIO_PROCESS, static_cast<id_t>(fil), nicefavori) == 0) {
    return true;
  }
  rlimit r{};
  if (::getrlimit(RLIMIT_NICE, &r) != 0 || r.rlim_cur == RLIM_INFINITY) {
    return false;
  }
  const int permis = 20 - static_cast<int>(r.rlim_cur);
  return permis < 0 && ::setpriority(PRIO_PROCESS, static_cast<id_t>(fil), std::max(permis, nicefavori)) == 0;
}

QDBusMessage appelrtkit(const QString& methode, const QList<QVariant>& arguments,
                        const QString& interface = QStringLiteral("org.freedesktop.RealtimeKit1"))
{
  QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.RealtimeKit1"),
                                                  QStringLiteral("/org/freedesktop/RealtimeKit1"), interface, methode);
  m.setArguments(arguments);
  return QDBusConnection::systemBus().call(m, QDBus::Block, attentertkitms);
}

bool reponduoui(const QDBusMessage& m) { return m.type() == QDBusMessage::ReplyMessage; }

// RealtimeKit grants real time only to a process whose threads cannot hold a processor forever:
// the process's limit of real-time processor time is brought under the one it asks for.
bool limitetempsreel()
{
  const QDBusMessage m = appelrtkit(QStringLiteral("Get"),
                                    {QStringLiteral("org.freedesktop.RealtimeKit1"), QStringLiteral("RTTimeUSecMax")},
                                    QStringLiteral("org.freedesktop.DBus.Properties"));
  if (!reponduoui(m) || m.arguments().isEmpty()) {
    return false;
  }
  bool lu = false;
  const qlonglong maximum = m.arguments().constFirst().value<QDBusVariant>().variant().toLongLong(&lu);
  rlimit r{};
  if (!lu || maximum <= 0 || ::getrlimit(RLIMIT_RTTIME, &r) != 0) {
    return false;
  }
  const auto plafond = static_cast<rlim_t>(maximum);
  if (r.rlim_max != RLIM_INFINITY && r.rlim_max <= plafond) {
    return true;
  }
  r.rlim_cur = std::min(r.rlim_cur, plafond);
  r.rlim_max = plafond;
  return ::setrlimit(RLIMIT_RTTIME, &r) == 0;
}

bool tempsreelrtkit(pid_t fil)
{
  return QDBusConnection::systemBus().isConnected() && limitetempsreel() &&
         reponduoui(appelrtkit(QStringLiteral("MakeThreadRealtime"),
                               {QVariant::fromValue(static_cast<quint64>(fil)),
                                QVariant::fromValue(static_cast<quint32>(prioritetempsreel))}));
}

bool hautertkit(pid_t fil)
{
  return QDBusConnection::systemBus().isConnected() &&
         reponduoui(appelrtkit(QStringLiteral("MakeThreadHighPriority"),
                               {QVariant::fromValue(static_cast<quint64>(fil)), QVariant::fromValue(nicefavori)}));
}

faveurfil favorise(pid_t fil)
{
  if (tempsreeldirect(fil) || tempsreelrtkit(fil)) {
    return faveurfil::tempsreel;
  }
  if (hautedirecte(fil) || hautertkit(fil)) {
    return faveurfil::haute;
  }
  return faveurfil::ordinaire;
}

} // namespace

faveurfil favorisefil() { return favorise(static_cast<pid_t>(::syscall(SYS_gettid))); }

void favorisefilsnommes(const char* nom)
{
  QDir taches(QStringLiteral("/proc/self/task"));
  for (const QString& t : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(taches.filePath(t + QStringLiteral("/comm")));
    if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == nom) {
      favorise(t.toInt());
    }
  }
}

#else

faveurfil favorisefil() { return faveurfil::ordinaire; }

void favorisefilsnommes(const char*) {}

#endif

} // namespace harmonie
