#pragma once
// The sound played from a thread of its own: a window thread busy drawing, or a machine busy
// building, does not starve the audio output. The window thread only aims the generator; the
// feeding thread, favoured by the scheduler where the system grants it, tops the output's queue
// up to the lead every few milliseconds, and lengthens the lead after a late wake-up.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QThread>
#include <atomic>
#include <mutex>
#include <optional>

#include "physics/son.h"
#include "ui/faveurfil.h"

namespace harmonie {

class alimentationson;

// The generator, shared between the window thread (which aims it) and the feeding thread.
class generateurpartage {
public:
  explicit generateurpartage(double taux) : g_(taux) {}
  double taux() const { return g_.taux(); }
  void vise(const consigneson& c);
  void demarre();
  void arrete();
  void remplis(float* echantillons, std::size_t n);

private:
  std::mutex m_;
  generateurson g_;
};

class lecteurson {
public:
  lecteurson(const QAudioDevice& appareil, const QAudioFormat& format);
  ~lecteurson();
  lecteurson(const lecteurson&) = delete;
  lecteurson& operator=(const lecteurson&) = delete;

  double taux() const { return generateur_.taux(); }
  void vise(const consigneson& c) { generateur_.vise(c); }
  // Fades in; the output starts on the first call and keeps running (silent) after `arrete`.
  void demarre();
  void arrete() { generateur_.arrete(); }

  // What the scheduler granted the feeding thread, once it and the sound library's threads have
  // asked.
  std::optional<faveurfil> faveur() const
  {
    const int f = faveur_;
    return f < 0 ? std::nullopt : std::optional(static_cast<faveurfil>(f));
  }

  // Samples ahead of what is heard: a change is heard within this and the glide (under 0.1 s),
  // and the feeding thread may be kept waiting as long without a gap; twice as long when the
  // system grants the thread no real time. After a late wake-up the lead grows, up to the most,
  // and comes back once the thread is woken on time.
  static constexpr int avancems = 80;
  static constexpr int avancesansfaveurms = 160;
  static constexpr int avancemaxms = 320;

private:
  generateurpartage generateur_;
  std::atomic<int> faveur_{-1}; // a faveurfil once granted; an int keeps the atomic lock-free
  QAudioDevice appareil_;
  QAudioFormat format_;
  QThread fil_;
  alimentationson* alimentation_ = nullptr; // lives in fil_
};

} // namespace harmonie
