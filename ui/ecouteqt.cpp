#include "ui/ecouteqt.h"

#include <QActionGroup>
#include <QAudioSink>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QWidgetAction>
#include <cstring>

namespace harmonie {

sourceson::sourceson(generateurson& g, const QAudioFormat& f, QObject* parent) : QIODevice(parent), g_(g), f_(f)
{
  open(QIODevice::ReadOnly);
}

qint64 sourceson::readData(char* donnees, qint64 taille)
{
  const int canaux = std::max(1, f_.channelCount());
  const int octets = f_.bytesPerSample();
  const auto trames = static_cast<std::size_t>(taille / (canaux * octets));
  tampon_.resize(trames);
  g_.remplis(tampon_.data(), trames);
  char* p = donnees;
  for (float v : tampon_) {
    for (int c = 0; c < canaux; ++c) {
      if (f_.sampleFormat() == QAudioFormat::Float) {
        std::memcpy(p, &v, sizeof v);
      } else {
        const auto s = static_cast<qint16>(std::lround(static_cast<double>(v) * 32767));
        std::memcpy(p, &s, sizeof s);
      }
      p += octets;
    }
  }
  return p - donnees;
}

ecouteqt::ecouteqt(menuecoute& logique, QMenu* outils) : l_(logique)
{
  menu_ = outils->addMenu(QStringLiteral("É&couter"));
  menu_->setObjectName(QStringLiteral("menuecouter"));
  menu_->setToolTipsVisible(true);
  auto* groupe = new QActionGroup(menu_);
  rien_ = menu_->addAction(QStringLiteral("&Rien"));
  entree_ = menu_->addAction(QStringLiteral("&Entrée (le signal synthétisé)"));
  sortie_ = menu_->addAction(QStringLiteral("&Sortie (après le filtre)"));
  for (auto [a, q] : {std::pair{rien_, ecoute::rien}, std::pair{entree_, ecoute::entree}, std::pair{sortie_, ecoute::sortie}}) {
    a->setCheckable(true);
    groupe->addAction(a);
    QObject::connect(a, &QAction::triggered, this, [this, q = q] { choisit(q); });
  }
  rien_->setChecked(true);
  rien_->setObjectName(QStringLiteral("ecouterrien"));
  entree_->setObjectName(QStringLiteral("ecouterentree"));
  sortie_->setObjectName(QStringLiteral("ecoutersortie"));
  menu_->addSeparator();
  auto* ligne = new QWidget(menu_);
  auto* disposition = new QHBoxLayout(ligne);
  disposition->setContentsMargins(8, 2, 8, 2);
  disposition->addWidget(new QLabel(QStringLiteral("Volume"), ligne));
  volume_ = new QSlider(Qt::Horizontal, ligne);
  volume_->setObjectName(QStringLiteral("volume"));
  volume_->setRange(0, 100);
  volume_->setValue(50);
  volume_->setToolTip(QStringLiteral("Volume de l'écoute, le même pour l'entrée et la sortie"));
  disposition->addWidget(volume_);
  auto* action = new QWidgetAction(menu_);
  action->setDefaultWidget(ligne);
  menu_->addAction(action);
  QObject::connect(volume_, &QSlider::valueChanged, this, [this] { synchronise(); });
  inaudible_ = menu_->addAction(QStringLiteral("Fréquence inaudible"));
  inaudible_->setObjectName(QStringLiteral("inaudible"));
  inaudible_->setEnabled(false);
  inaudible_->setVisible(false);

  appareil_ = QMediaDevices::defaultAudioOutput();
  if (appareil_.isNull()) {
    menu_->menuAction()->setEnabled(false);
    menu_->menuAction()->setToolTip(QStringLiteral("Aucune sortie audio"));
    return;
  }
  menu_->menuAction()->setToolTip(QStringLiteral("Entendre le signal avant ou après le filtre"));
  format_ = appareil_.preferredFormat();
  format_.setChannelCount(1);
  format_.setSampleFormat(QAudioFormat::Float);
  if (!appareil_.isFormatSupported(format_)) {
    format_.setSampleFormat(QAudioFormat::Int16);
  }
  generateur_ = std::make_unique<generateurson>(format_.sampleRate());
}

ecouteqt::~ecouteqt()
{
  if (sortieaudio_ != nullptr) {
    sortieaudio_->stop();
  }
}

void ecouteqt::choisit(ecoute q)
{
  if (!disponible()) {
    return;
  }
  l_.choisit(q);
  synchronise();
  if (q == ecoute::rien) {
    generateur_->arrete();
    return;
  }
  generateur_->demarre();
  if (sortieaudio_ == nullptr) {
    sortieaudio_ = new QAudioSink(appareil_, format_, this);
    // About 30 ms of samples ahead: a change is heard well within 50 ms.
    sortieaudio_->setBufferSize(static_cast<qsizetype>(format_.bytesForDuration(30000)));
    source_ = new sourceson(*generateur_, format_, this);
    sortieaudio_->start(source_);
  }
}

void ecouteqt::synchronise()
{
  // Every action passes here: the peaks of what is played are computed only while playing.
  const double taux = generateur_ ? generateur_->taux() : 48000;
  l_.reglevolume(volume_->value() / 100.0);
  inaudible_->setVisible(l_.inaudible(taux));
  if (generateur_ && l_.choix() != ecoute::rien) {
    generateur_->vise(l_.consigne(taux));
  }
}

} // namespace harmonie
