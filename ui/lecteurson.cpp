#include "ui/lecteurson.h"

#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <vector>

#include "physics/avanceson.h"

namespace harmonie {

void generateurpartage::vise(const consigneson& c)
{
  const std::lock_guard verrou(m_);
  g_.vise(c);
}

void generateurpartage::demarre()
{
  const std::lock_guard verrou(m_);
  g_.demarre();
}

void generateurpartage::arrete()
{
  const std::lock_guard verrou(m_);
  g_.arrete();
}

void generateurpartage::remplis(float* echantillons, std::size_t n)
{
  const std::lock_guard verrou(m_);
  g_.remplis(echantillons, n);
}

// Everything of the audio output is made, used and destroyed in the feeding thread.
class alimentationson : public QObject {
public:
  alimentationson(generateurpartage& g, std::atomic<int>& faveur, const QAudioDevice& appareil,
                  const QAudioFormat& format)
      : g_(g), faveur_(faveur), appareil_(appareil), format_(format)
  {
  }

  void ouvre()
  {
    const faveurfil faveur = favorisefil();
    const int minimum = faveur == faveurfil::tempsreel ? lecteurson::avancems : lecteurson::avancesansfaveurms;
    avance_ = avanceson(lecteurson::avancems / 1000.0, minimum / 1000.0, lecteurson::avancemaxms / 1000.0);
    horloge_.start();
    sortie_ = new QAudioSink(appareil_, format_, this);
    sortie_->setBufferSize(static_cast<qsizetype>(format_.bytesForDuration(lecteurson::avancems * 1000)));
    flux_ = sortie_->start();
    // The samples written here reach the server through the sound library's threads.
    favorisefilsnommes("threaded-ml");
    faveur_ = static_cast<int>(faveur);
    auto* minuterie = new QTimer(this);
    minuterie->setTimerType(Qt::PreciseTimer);
    QObject::connect(minuterie, &QTimer::timeout, this, [this] { nourrit(); });
    minuterie->start(5);
    nourrit();
  }

  void ferme()
  {
    if (sortie_ != nullptr) {
      sortie_->stop();
    }
  }

private:
  // The queue the output sees, in seconds; nothing once it is past the output's own buffer, which
  // the output then takes beyond what it asks for.
  std::optional<double> file() const
  {
    const qsizetype libre = sortie_->bytesFree();
    if (libre <= 0) {
      return std::nullopt;
    }
    return static_cast<double>(sortie_->bufferSize() - libre) / static_cast<double>(format_.bytesForDuration(1000000));
  }

  // Tops the queue up to the lead.
  void nourrit()
  {
    if (flux_ == nullptr) {
      return;
    }
    const double secondes = avance_.reveil(static_cast<double>(horloge_.nsecsElapsed()) * 1e-9, file());
    const auto trames = static_cast<std::size_t>(std::lround(secondes * format_.sampleRate()));
    if (trames == 0) {
      return;
    }
    const int trame = format_.bytesPerFrame();
    tampon_.resize(trames);
    g_.remplis(tampon_.data(), trames);
    octets_.resize(trames * static_cast<std::size_t>(trame));
    encode();
    flux_->write(octets_.data(), static_cast<qint64>(octets_.size()));
  }

  void encode()
  {
    const int canaux = std::max(1, format_.channelCount());
    const auto octets = static_cast<std::size_t>(format_.bytesPerSample());
    char* p = octets_.data();
    for (float v : tampon_) {
      for (int c = 0; c < canaux; ++c) {
        if (format_.sampleFormat() == QAudioFormat::Float) {
          std::memcpy(p, &v, sizeof v);
        } else {
          const auto s = static_cast<qint16>(std::lround(static_cast<double>(v) * 32767));
          std::memcpy(p, &s, sizeof s);
        }
        p += octets;
      }
    }
  }

  generateurpartage& g_;
  std::atomic<int>& faveur_;
  QAudioDevice appareil_;
  QAudioFormat format_;
  QElapsedTimer horloge_;
  avanceson avance_{lecteurson::avancems / 1000.0, lecteurson::avancems / 1000.0, lecteurson::avancemaxms / 1000.0};
  QAudioSink* sortie_ = nullptr;
  QIODevice* flux_ = nullptr;
  std::vector<float> tampon_;
  std::vector<char> octets_;
};

lecteurson::lecteurson(const QAudioDevice& appareil, const QAudioFormat& format)
    : generateur_(format.sampleRate()), appareil_(appareil), format_(format)
{
  fil_.setObjectName(QStringLiteral("son"));
}

lecteurson::~lecteurson()
{
  if (alimentation_ != nullptr) {
    QMetaObject::invokeMethod(alimentation_, [a = alimentation_] {
      a->ferme();
      delete a;
    }, Qt::BlockingQueuedConnection);
    fil_.quit();
    fil_.wait();
  }
}

void lecteurson::demarre()
{
  generateur_.demarre();
  if (alimentation_ != nullptr) {
    return;
  }
  alimentation_ = new alimentationson(generateur_, faveur_, appareil_, format_);
  alimentation_->moveToThread(&fil_);
  fil_.start(QThread::TimeCriticalPriority);
  QMetaObject::invokeMethod(alimentation_, [a = alimentation_] { a->ouvre(); }, Qt::QueuedConnection);
}

} // namespace harmonie
