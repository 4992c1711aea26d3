#pragma once
// A full disk without a disk: while a limitetaille lives, files may not grow past a size in this
// process, and a write beyond fails with EFBIG (the signal the system sends then is ignored).
#include <sys/resource.h>

#include <csignal>

class limitetaille {
public:
  explicit limitetaille(rlim_t octets)
  {
    ::getrlimit(RLIMIT_FSIZE, &avant_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &signal_);
    rlimit r = avant_;
    r.rlim_cur = octets;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &r) == 0;
  }
  ~limitetaille()
  {
    ::setrlimit(RLIMIT_FSIZE, &avant_);
    ::sigaction(SIGXFSZ, &signal_, nullptr);
  }
  limitetaille(const limitetaille&) = delete;
  limitetaille& operator=(const limitetaille&) = delete;
  bool ok() const { return ok_; }

private:
  rlimit avant_{};
  struct sigaction signal_ {};
  bool ok_ = false;
};
