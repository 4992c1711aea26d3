// A RealtimeKit of the test's own, on a D-Bus system bus of the test's own: the service a desktop
// runs to grant its users' programs real-time threads, with the same name, object, interface and
// checks (the thread belongs to the caller, the caller's limit of real-time processor time is no
// more than RTTimeUSecMax, the priority no more than MaxRealtimePriority, the nice value no less
// than MinNiceLevel). It grants what it is asked with its own right to change priorities.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFileInfo>
#include <cstdio>
#include <sched.h>
#include <sys/resource.h>

namespace {

constexpr qlonglong rttimeusecmax = 200000;
constexpr int maxrealtimepriority = 20;
constexpr int minnicelevel = -15;
const QString interfacertkit = QStringLiteral("org.freedesktop.RealtimeKit1");

class rtkit : public QDBusVirtualObject {
public:
  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override
  {
    if (m.interface() == QStringLiteral("org.freedesktop.DBus.Properties") && m.member() == QStringLiteral("Get")) {
      return repond(bus, m, propriete(m.arguments().value(1).toString()));
    }
    if (m.interface() != interfacertkit || m.arguments().size() != 2) {
      return false;
    }
    const auto fil = static_cast<pid_t>(m.arguments()[0].toULongLong());
    const uint appelant = bus.interface()->servicePid(m.service()).value();
    if (!QFileInfo::exists(QStringLiteral("/proc/%1/task/%2").arg(appelant).arg(fil))) {
      return refuse(bus, m, "the thread is not the caller's");
    }
    if (m.member() == QStringLiteral("MakeThreadRealtime")) {
      return tempsreel(bus, m, static_cast<pid_t>(appelant), fil, static_cast<int>(m.arguments()[1].toUInt()));
    }
    if (m.member() == QStringLiteral("MakeThreadHighPriority")) {
      const int nice = m.arguments()[1].toInt();
      return nice < minnicelevel || ::setpriority(PRIO_PROCESS, static_cast<id_t>(fil), nice) != 0
                 ? refuse(bus, m, "nice value refused")
                 : repond(bus, m, {});
    }
    return false;
  }

private:
  static QVariant propriete(const QString& nom)
  {
    if (nom == QStringLiteral("RTTimeUSecMax")) {
      return QVariant::fromValue(QDBusVariant(rttimeusecmax));
    }
    if (nom == QStringLiteral("MaxRealtimePriority")) {
      return QVariant::fromValue(QDBusVariant(maxrealtimepriority));
    }
    return QVariant::fromValue(QDBusVariant(minnicelevel));
  }

  static bool tempsreel(const QDBusConnection& bus, const QDBusMessage& m, pid_t appelant, pid_t fil, int priorite)
  {
    rlimit r{};
    if (::prlimit(appelant, RLIMIT_RTTIME, nullptr, &r) != 0 || r.rlim_max == RLIM_INFINITY ||
        r.rlim_max > static_cast<rlim_t>(rttimeusecmax)) {
      return refuse(bus, m, "the caller's RLIMIT_RTTIME is not set low enough");
    }
    sched_param p{};
    p.sched_priority = priorite;
    if (priorite < 1 || priorite > maxrealtimepriority ||
        ::sched_setscheduler(fil, SCHED_RR | SCHED_RESET_ON_FORK, &p) != 0) {
      return refuse(bus, m, "priority refused");
    }
    return repond(bus, m, {});
  }

  static bool repond(const QDBusConnection& bus, const QDBusMessage& m, const QVariant& valeur)
  {
    bus.send(valeur.isValid() ? m.createReply(valeur) : m.createReply());
    return true;
  }

  static bool refuse(const QDBusConnection& bus, const QDBusMessage& m, const char* pourquoi)
  {
    bus.send(m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QString::fromLatin1(pourquoi)));
    return true;
  }
};

} // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  QDBusConnection bus = QDBusConnection::systemBus();
  rtkit service;
  if (!bus.isConnected() || !bus.registerVirtualObject(QStringLiteral("/org/freedesktop/RealtimeKit1"), &service) ||
      !bus.registerService(interfacertkit)) {
    std::puts("rtkitdessai: cannot serve on the system bus");
    return 1;
  }
  std::puts("pret");
  std::fflush(stdout);
  return QCoreApplication::exec();
}
