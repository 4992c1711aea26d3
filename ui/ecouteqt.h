#pragma once
// "Écouter" in the tools menu: nothing, the input or the output heard through the default audio
// output, with a volume; the generator follows every change. Without an output device the entry
// is disabled and says why.
#include <QAction>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QMenu>
#include <QSlider>
#include <memory>

#include "ui/lecteurson.h"
#include "windows/ecoute.h"

namespace harmonie {

class ecouteqt : public QObject {
public:
  ecouteqt(menuecoute& logique, QMenu* outils);

  // After every action: the generator aims at the state as it is now.
  void synchronise();
  bool disponible() const { return !appareil_.isNull(); }
  ecoute choix() const { return l_.choix(); }
  void choisit(ecoute q);
  // What the scheduler granted the sound's feeding thread, once it has started.
  std::optional<faveurfil> faveur() const { return lecteur_ ? lecteur_->faveur() : std::nullopt; }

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
  std::unique_ptr<lecteurson> lecteur_;
};

} // namespace harmonie
