#pragma once
// What the scheduler grants the threads of the sound test's process, and giving it all up.
#include <QDir>
#include <QFile>
#include <QString>
#include <linux/capability.h>
#include <optional>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace harmonie::essais {

// Whether the system grants a thread of this process real time (as root, or under a real-time
// limit): asked for by a thread of its own, which then ends.
inline bool tempsreelpermis()
{
  bool permis = false;
  std::thread essai([&] {
    sched_param p{};
    p.sched_priority = 1;
    permis = ::sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &p) == 0;
  });
  essai.join();
  return permis;
}

// The scheduling policy (without its reset-on-fork flag) and nice value of each of the process's
// threads named `nom`, from /proc.
inline std::vector<std::pair<int, int>> ordonnancements(const QString& nom)
{
  std::vector<std::pair<int, int>> r;
  for (const QString& t : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(t));
    if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == nom.toUtf8()) {
      const pid_t tid = t.toInt();
      r.emplace_back(::sched_getscheduler(tid) & ~SCHED_RESET_ON_FORK, ::getpriority(PRIO_PROCESS, static_cast<id_t>(tid)));
    }
  }
  return r;
}

inline bool sansfaveur()
{
  __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct droits[2]{};
  if (::syscall(SYS_capget, &entete, droits) != 0) {
    return false;
  }
  const auto bit = static_cast<__u32>(1) << CAP_SYS_NICE;
  droits[0].effective &= ~bit;
  droits[0].permitted &= ~bit;
  droits[0].inheritable &= ~bit;
  const rlimit aucune{0, 0};
  return ::syscall(SYS_capset, &entete, droits) == 0 && ::setrlimit(RLIMIT_RTPRIO, &aucune) == 0 &&
         ::setrlimit(RLIMIT_NICE, &aucune) == 0;
}

} // namespace harmonie::essais
