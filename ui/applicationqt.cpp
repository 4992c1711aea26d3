#include "ui/applicationqt.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/instruments/boutons.h"
#include "ui/placement.h"

namespace {

// The frame assumed until the window manager has framed one of our windows: thin borders and a
// title bar, as most window managers draw them.
const QMargins cadreprobable(4, 30, 4, 6);

// The frame the window manager put around a shown window (none when it has not framed it yet).
QMargins cadrede(const QWidget& w)
{
  const QRect f = w.frameGeometry();
  const QRect g = w.geometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// The frame of the first of these windows that is framed, else the assumed one.
QMargins cadreconnu(std::initializer_list<const QWidget*> fenetres)
{
  for (const QWidget* w : fenetres) {
    if (w->isVisible()) {
      const QMargins m = cadrede(*w);
      if (!m.isNull()) {
        return m;
      }
    }
  }
  return cadreprobable;
}

// The part of the screen where windows may go (panels and docks excluded).
QRect zone(const QWidget& w)
{
  const QScreen* ecran = w.screen();
  if (ecran == nullptr) {
    ecran = QGuiApplication::primaryScreen();
  }
  return ecran != nullptr ? ecran->availableGeometry() : QRect();
}

} // namespace

applicationqt::applicationqt() : logique(services, imagegraphe, imagespectre)
{
  auto tout = [this] { actualisetout(); };
  synth = std::make_unique<fenetresynthqt>(logique.fensynth, tout);
  logique.fensynth.fermeture = [this] { synth->close(); };
  services.parent(synth.get());

  parametres = std::make_unique<fenetreparametresqt>(logique.Form2, tout);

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
  fs.survisibilite = [this] { synchronisespectres(); };
  logique.Form2.survisibilite = [this] { synchroniseparametres(); };
}

void applicationqt::montre()
{
  const disposition d =
      dispositiondepart(zone(*synth), cadreprobable,
                        {synth->size(), parametres->size(), graphe->size(), spectres->size()});
  // Moved before they are first shown, the window manager puts their frames' top-left there.
  synth->move(d.synth);
  graphe->move(d.graphe);
  synth->show();
  graphe->show();
}

void applicationqt::actualisetout()
{
  synth->synchronise();
  synchroniseparametres();
  graphe->synchronise();
  synchronisespectres();
}

// The spectrum and the dialog are placed when they first open, against the frames the window
// manager actually drew and where the other windows are by then.
void applicationqt::synchronisespectres()
{
  if (!spectresplace_ && logique.fenspectres.Visible() && spectres->isHidden()) {
    spectres->move(placespectres(zone(*synth), cadreconnu({graphe.get(), synth.get()}),
                                 spectres->size(), graphe->frameGeometry()));
    spectresplace_ = true;
  }
  spectres->synchronise();
}

void applicationqt::synchroniseparametres()
{
  if (!parametresplace_ && logique.Form2.Visible && parametres->isHidden()) {
    std::vector<QRect> graphes{graphe->frameGeometry()};
    if (spectres->isVisible()) {
      graphes.push_back(spectres->frameGeometry());
    }
    parametres->move(placeparametres(zone(*synth), cadreconnu({synth.get(), graphe.get()}),
                                     parametres->size(), synth->frameGeometry(), graphes));
    parametresplace_ = true;
  }
  parametres->synchronise();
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
