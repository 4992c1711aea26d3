#include "ui/applicationqt.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/instruments/boutons.h"

namespace {

// Places a window at the wanted spot, moved inside the screen's available area.
void place(QWidget& w, QPoint voulu)
{
  const QScreen* ecran = QGuiApplication::primaryScreen();
  if (ecran == nullptr) {
    w.move(voulu);
    return;
  }
  const QRect zone = ecran->availableGeometry();
  const QSize taille = w.frameGeometry().size().expandedTo(w.size());
  const int x = std::clamp(voulu.x(), zone.left(), std::max(zone.left(), zone.right() - taille.width()));
  const int y = std::clamp(voulu.y(), zone.top(), std::max(zone.top(), zone.bottom() - taille.height()));
  w.move(x, y);
}

} // namespace

applicationqt::applicationqt() : logique(services, imagegraphe, imagespectre)
{
  auto tout = [this] { actualisetout(); };
  synth = std::make_unique<fenetresynthqt>(logique.fensynth, tout);
  logique.fensynth.fermeture = [this] { synth->close(); };
  services.parent(synth.get());

  parametres = std::make_unique<fenetreparametresqt>(logique.Form2, tout);
  // "Parametres" also brings the dialog to the front and activates it, when it was already open
  // behind another window too.
  logique.fensynth.montreparametres = [this, montre = logique.fensynth.montreparametres] {
    declenche(montre);
    parametres->amene();
  };

  Tfengraphe& fg = logique.fengraphe;
  graphe = std::make_unique<fenetregrapheqt>(
      QStringLiteral("Graphes temporels"), fg, imagegraphe,
      std::vector<fenetregrapheqt::bouton>{
          {QStringLiteral("Copier"), QStringLiteral("Copie vectorielle"),
           static_cast<int>(boutonplat::dessin::copier), [&fg] { fg.XiButton1Click(); }},
          {QStringLiteral("/ 2"), QStringLiteral("Divise l'intervalle de temps par 2"),
           static_cast<int>(boutonplat::dessin::diviser), [&fg] { fg.XiButton2Click(); }},
          {QStringLiteral("x 2"), QStringLiteral("Double l'intervalle de temps"),
           static_cast<int>(boutonplat::dessin::doubler), [&fg] { fg.XiButton3Click(); }}},
      [&fg] { fg.FormResize(); },
      [this, &fg] {
        fg.FormClose();
        graphe->showMinimized();
      },
      tout);

  Tfenspectres& fs = logique.fenspectres;
  spectres = std::make_unique<fenetregrapheqt>(
      QStringLiteral("Spectre(s)"), fs, imagespectre,
      std::vector<fenetregrapheqt::bouton>{
          {QStringLiteral("Copier"), QStringLiteral("Copie vectorielle"),
           static_cast<int>(boutonplat::dessin::copier), [&fs] { fs.XiButton1Click(); }},
          {QStringLiteral("Valeurs"), QStringLiteral("Valeurs des raies"),
           static_cast<int>(boutonplat::dessin::valeurs), [&fs] { fs.XiButton2Click(); }}},
      [&fs] { fs.retaille(); }, [&fs] { fs.FormClose(); }, tout);

  for (QWidget* w : {static_cast<QWidget*>(synth.get()), static_cast<QWidget*>(parametres.get()),
                     static_cast<QWidget*>(graphe.get()), static_cast<QWidget*>(spectres.get())}) {
    w->installEventFilter(&activation);
  }

  // Windows shown or hidden by the logic follow at once.
  fs.survisibilite = [this] { spectres->synchronise(); };
  logique.Form2.survisibilite = [this] { parametres->synchronise(); };
}

void applicationqt::montre()
{
  synth->show();
  place(*synth, QPoint(3, 300));
  graphe->show();
  place(*graphe, QPoint(545, 2));
  place(*spectres, QPoint(3, 7));
  place(*parametres, QPoint(560, 320));
}

void applicationqt::actualisetout()
{
  synth->synchronise();
  parametres->synchronise();
  graphe->synchronise();
  spectres->synchronise();
}

bool suiviactivation::eventFilter(QObject* objet, QEvent* e)
{
  if (e->type() == QEvent::WindowActivate) {
    if (objet == a_.parametres.get() && derniere_ != objet) {
      a_.parametres->active();
    }
    derniere_ = objet;
  }
  return false;
}
