#pragma once
// "Écouter" in the tools menu: nothing, the input or the output heard through the default audio
// output, with a volume; the generator follows every change. Without an output device the entry
// is disabled and says why.
#include <QAction>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QIODevice>
#include <QMenu>
#include <QSlider>
#include <memory>

#include "windows/ecoute.h"

class QAudioSink;

namespace harmonie {

// The samples the audio output pulls, made on demand by the generator.
class sourceson : public QIODevice {
public:
  sourceson(generateurson& g, const QAudioFormat& f, QObject* parent);
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return (1 << 16) + QIODevice::bytesAvailable(); }

protected:
  qint64 readData(char* donnees, qint64 taille) override;
  qint64 writeData(const char*, qint64) override { return -1; }

private:
  generateurson& g_;
  QAudioFormat f_;
  std::vector<float> tampon_;
};

class ecouteqt : public QObject {
public:
  ecouteqt(menuecoute& logique, QMenu* outils);
  ~ecouteqt() override;

  // After every action: the generator aims at the state as it is now.
  void synchronise();
  bool disponible() const { return !appareil_.isNull(); }
  ecoute choix() const { return l_.choix(); }
  void choisit(ecoute q);

private:
  menuecoute& l_;
  QMenu* menu_;
  QAction* rien_;
  QAction* entree_;
  QAction* sortie_;
  QAction* inaudible_;
  QSlider* volume_;
  QAudioDevice appareil_;
  QAudioFormat format_;
  std::unique_ptr<generateurson> generateur_;
  QAudioSink* sortieaudio_ = nullptr;
  sourceson* source_ = nullptr;
};

} // namespace harmonie
