/*
 * Builds the listening submenu and keeps the sound player in step with it. A choice made in the
 * menu goes through choisit, which records it in the logic, calls synchronise, then starts or
 * stops the player. The volume slider calls synchronise directly. The player exists only when an
 * output device was found at construction, so the other methods check for it before using it.
 */
#include "ui/ecouteqt.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QWidgetAction>

#include "ui/traductions.h"

namespace harmonie {

ecouteqt::ecouteqt(menuecoute& logique, QMenu* outils) : l_(logique)
{
  menu_ = outils->addMenu(qtraduit("ecouteqt", "É&couter"));
  menu_->setObjectName(QStringLiteral("menuecouter"));
  menu_->setToolTipsVisible(true);
  auto* groupe = new QActionGroup(menu_);
  rien_ = menu_->addAction(qtraduit("ecouteqt", "&Rien"));
  entree_ = menu_->addAction(qtraduit("ecouteqt", "&Entrée (le signal synthétisé)"));
  sortie_ = menu_->addAction(qtraduit("ecouteqt", "&Sortie (après le filtre)"));
  for (auto [a, q] : {std::pair{rien_, ecoute::rien}, std::pair{entree_, ecoute::entree}, std::pair{sortie_, ecoute::sortie}}) {
    a->setCheckable(true);
    groupe->addAction(a);
    // The q = q copy is needed because C++17 does not let a lambda capture a structured binding by
    // name.
    QObject::connect(a, &QAction::triggered, this, [this, q = q] { choisit(q); });
  }
  // setChecked does not emit triggered, so choisit is not run during construction.
  rien_->setChecked(true);
  rien_->setObjectName(QStringLiteral("ecouterrien"));
  entree_->setObjectName(QStringLiteral("ecouterentree"));
  sortie_->setObjectName(QStringLiteral("ecoutersortie"));
  menu_->addSeparator();
  auto* ligne = new QWidget(menu_);
  auto* disposition = new QHBoxLayout(ligne);
  disposition->setContentsMargins(8, 2, 8, 2);
  disposition->addWidget(new QLabel(qtraduit("ecouteqt", "Volume"), ligne));
  volume_ = new QSlider(Qt::Horizontal, ligne);
  volume_->setObjectName(QStringLiteral("volume"));
  volume_->setRange(0, 100);
  volume_->setValue(50);
  volume_->setToolTip(qtraduit("ecouteqt", "Volume de l'écoute, le même pour l'entrée et la sortie"));
  disposition->addWidget(volume_);
  auto* action = new QWidgetAction(menu_);
  action->setDefaultWidget(ligne);
  menu_->addAction(action);
  // Connected after setValue(50), since synchronise uses inaudible_, which is assigned only on the
  // next line.
  QObject::connect(volume_, &QSlider::valueChanged, this, [this] { synchronise(); });
  inaudible_ = menu_->addAction(qtraduit("ecouteqt", "Fréquence inaudible"));
  inaudible_->setObjectName(QStringLiteral("inaudible"));
  inaudible_->setEnabled(false);
  inaudible_->setVisible(false);

  appareil_ = QMediaDevices::defaultAudioOutput();
  if (appareil_.isNull()) {
    menu_->menuAction()->setEnabled(false);
    menu_->menuAction()->setToolTip(qtraduit("ecouteqt", "Aucune sortie audio"));
    // Leaves lecteur_ null, with the submenu's entry disabled.
    return;
  }
  menu_->menuAction()->setToolTip(qtraduit("ecouteqt", "Entendre le signal avant ou après le filtre"));
  format_ = appareil_.preferredFormat();
  format_.setChannelCount(1);
  format_.setSampleFormat(QAudioFormat::Float);
  // The preferred sample rate is kept and the sound is mono; only the sample type falls back, from
  // float to 16-bit integers.
  if (!appareil_.isFormatSupported(format_)) {
    format_.setSampleFormat(QAudioFormat::Int16);
  }
  lecteur_ = std::make_unique<lecteurson>(appareil_, format_);
}

void ecouteqt::choisit(ecoute q)
{
  if (!disponible()) {
    return;
  }
  l_.choisit(q);
  // Before demarre, so that the player already has its target when it starts; for rien,
  // synchronise gives it none.
  synchronise();
  if (q == ecoute::rien) {
    lecteur_->arrete();
    return;
  }
  lecteur_->demarre();
}

void ecouteqt::synchronise()
{
  // Every action passes here: the peaks of what is played are computed only while playing.
  const double taux = lecteur_ ? lecteur_->taux() : 48000;
  // The slider's 0 to 100 becomes 0 to 1, so 50 gives 0.5; set before consigne is asked for.
  l_.reglevolume(volume_->value() / 100.0);
  inaudible_->setVisible(l_.inaudible(taux));
  if (lecteur_ && l_.choix() != ecoute::rien) {
    lecteur_->vise(l_.consigne(taux));
  }
}

} // namespace harmonie
