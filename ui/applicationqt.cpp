#include "ui/applicationqt.h"

#include <algorithm>
#include <QAction>
#include <QMenu>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "ui/instruments/boutons.h"
#include "ui/disposeqt.h"
#include "ui/outilsqt.h"
#include "ui/placement.h"
#include "ui/nombresqt.h"
#include "ui/traductions.h"
#ifdef HF_X11
#include "ui/fermeturex11.h"
#endif

namespace harmonie {

namespace {

// The frame assumed until the window manager has framed one of our windows: thin borders and a
// title bar, as most window managers draw them.
const QMargins cadreprobable(4, 30, 4, 6);
// How long the window manager is waited for to frame the first windows, in milliseconds.
constexpr int attentecadres = 2000;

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

applicationqt::applicationqt()
    : logique(services, {imagegraphe, imagespectre, imagebode})
{
  // Mesures and the filter response write numbers as the user's spreadsheet reads them.
  logique.nombres = conventionfenetres();
  auto tout = [this] { actualisetout(); };
  synth = std::make_unique<fenetresyntheseqt>(logique.synthese, tout);
  // One cycle per action: the action ends when actualisetout reports it over, or, for a change
  // that comes some other way (a window's size, a window shown), at the next turn of the event
  // loop.
  logique.differe();
  logique.surattente = [this] {
    QMetaObject::invokeMethod(
        synth.get(),
        [this] {
          if (logique.enattente()) { // not ended by the action it came from
            logique.finaction();
          }
        },
        Qt::QueuedConnection);
  };
  logique.synthese.demandefermeture.connecte([this] { synth->close(); });
#ifdef HF_X11
  new fermeturex11(synth.get()); // owned by the window
#endif
  services.parent(synth.get());

  parametres = std::make_unique<dialogueparametresqt>(logique.parametres, tout);
  new gardedansecran(parametres.get()); // owned by the dialog
  // "Parametres" also brings the dialog to the front and activates it, when it was already open
  // behind another window too.
  logique.synthese.demandeparametres.connecte([this] { parametres->amene(); });
  construitgraphes();
  construitoutils();
  construitfenetres();
  construitfichier();
  construitaffichage();
  for (QWidget* w : fenetres()) {
    w->installEventFilter(&activation);
    fichier->accepteglisser(w);
    new taillevoulue(w); // owned by the window
  }
  partageraccourcis();
  // Windows shown or hidden by the logic follow at once.
  logique.spectres.survisibilite.connecte([this] { synchronisespectres(); });
  logique.parametres.survisibilite.connecte([this] { synchroniseparametres(); });
  logique.mesures.survisibilite.connecte([this] { synchronisemesures(); });
  logique.bode.survisibilite.connecte([this] { synchronisebode(); });
  // Every window follows the end of each action.
  logique.suraction.connecte([this](changement) { suisaction(); });
}

namespace {

// A graph window with its "Copier" button first, then the others.
std::unique_ptr<fenetregrapheqt> fenetregraphede(const QString& titre, fenetregraphe& l, imageqt& img,
                                                 std::function<void()> copie,
                                                 std::vector<fenetregrapheqt::bouton> autres,
                                                 std::function<void()> surtaille, std::function<void()> fermeture,
                                                 std::function<void()> tout)
{
  std::vector<fenetregrapheqt::bouton> boutons{{QStringLiteral("copier"), qtraduit("applicationqt", "Copier"),
                                                qtraduit("applicationqt", "Copie vectorielle"),
                                               boutonplat::dessin::copier, std::move(copie)}};
  boutons.insert(boutons.end(), autres.begin(), autres.end());
  return std::make_unique<fenetregrapheqt>(titre, l, img, std::move(boutons), std::move(surtaille),
                                           std::move(fermeture), std::move(tout));
}

} // namespace

void applicationqt::construitgraphes()
{
  auto tout = [this] { actualisetout(); };
  fenetretemps& t = logique.temps;
  graphe = fenetregraphede(
      qtraduit("applicationqt", "Graphes temporels"), t, imagegraphe, [&t] { t.copie(); },
      {{QStringLiteral("divisetemps"), QStringLiteral("/ 2"),
        qtraduit("applicationqt", "Divise l'intervalle de temps par 2"), boutonplat::dessin::diviser,
        [&t] { t.divisetemps(); }},
       {QStringLiteral("doubletemps"), QStringLiteral("x 2"), qtraduit("applicationqt", "Double l'intervalle de temps"),
        boutonplat::dessin::doubler, [&t] { t.doubletemps(); }}},
      [&t] { t.surtaille(); },
      [this] { graphe->showMinimized(); }, // the time graph is never closed, only minimized
      tout);
  fenetrespectres& s = logique.spectres;
  spectres = fenetregraphede(qtraduit("applicationqt", "Spectre(s)"), s, imagespectre, [&s] { s.copie(); },
                             {{QStringLiteral("valeurs"), qtraduit("applicationqt", "Valeurs"),
                               qtraduit("applicationqt", "Valeurs des raies"),
                               boutonplat::dessin::valeurs, [&s] { s.basculevaleurs(); }},
                              {QStringLiteral("decibels"), QStringLiteral("dB"),
                               qtraduit("applicationqt",
                                        "Raies en décibels (20 log de l'amplitude sur la valeur pour 100 %), "
                                        "ou l'échelle d'avant"),
                               boutonplat::dessin::decibels, [&s] { s.basculedecibels(); }}},
                             [&s] { s.surtaille(); }, [&s] { s.surfermeture(); }, tout);
  fenetrebode& b = logique.bode;
  bode = fenetregraphede(qtraduit("applicationqt", "Réponse du filtre"), b, imagebode, [&b] { b.copie(); }, {},
                         [&b] { b.redessine(); }, [&b] { b.surfermeture(); }, tout);
  bode->setObjectName(QStringLiteral("fenetrebode"));
}

void applicationqt::construitoutils()
{
  QMenu* outils = synth->menuoutils();
  outils->setToolTipsVisible(true);
  mesures = std::make_unique<fenetremesuresqt>(logique.mesures);
  QObject::connect(entreemenu(outils, qtraduit("applicationqt", "&Mesures"), "actionmesures",
                              qtraduit("applicationqt", "Tableau des harmoniques, valeurs efficaces et distorsion"),
                              QKeySequence(Qt::CTRL | Qt::Key_M)),
                   &QAction::triggered, synth.get(), [this] { montremesures(); });
  QObject::connect(entreemenu(outils, qtraduit("applicationqt", "&Réponse du filtre"), "actionbode",
                              qtraduit("applicationqt", "Diagramme de Bode du filtre, avec les harmoniques du signal"),
                              QKeySequence(Qt::CTRL | Qt::Key_R)),
                   &QAction::triggered, synth.get(), [this] { montrebode(); });
  outils->addSeparator();
  ecouteur = std::make_unique<ecouteqt>(logique.ecoute, outils);
}

namespace {

// A window in front and active, restored first when it was minimized.
void ramene(QWidget& w)
{
  if (w.isMinimized()) {
    w.showNormal();
  }
  w.show();
  w.raise();
  w.activateWindow();
}

} // namespace

void applicationqt::construitfenetres()
{
  QMenu* menu = synth->menufenetres();
  menu->setToolTipsVisible(true);
  QWidget* fenetre = synth.get();
  QObject::connect(entreemenu(menu, qtraduit("applicationqt", "&Graphes temporels"), "ramenegraphe",
                              qtraduit("applicationqt", "Ramène le graphe temporel à l'écran, même réduit ou fermé")),
                   &QAction::triggered, fenetre, [this] { ramenegraphe(); });
  QAction* spectre = entreemenu(menu, qtraduit("applicationqt", "&Spectre(s)"), "ramenespectres",
                                qtraduit("applicationqt", "Ramène les spectres à l'écran (un voyant « Spectre » allumé)"));
  QObject::connect(spectre, &QAction::triggered, fenetre, [this] { ramenespectres(); });
  QObject::connect(entreemenu(menu, qtraduit("applicationqt", "&Mesures"), "ramenemesures",
                              qtraduit("applicationqt", "Ouvre ou ramène Mesures")),
                   &QAction::triggered, fenetre, [this] { montremesures(); });
  QObject::connect(entreemenu(menu, qtraduit("applicationqt", "&Réponse du filtre"), "ramenebode",
                              qtraduit("applicationqt", "Ouvre ou ramène la réponse du filtre")),
                   &QAction::triggered, fenetre, [this] { montrebode(); });
  QAction* dialogue = entreemenu(menu, qtraduit("applicationqt", "&Paramètres"), "ramenerparametres",
                                 qtraduit("applicationqt", "Ramène la boîte des paramètres quand elle est ouverte"));
  QObject::connect(dialogue, &QAction::triggered, fenetre, [this] { parametres->amene(); });
  menu->addSeparator();
  QAction* disposer = entreemenu(menu, qtraduit("applicationqt", "&Disposer"), "disposer",
                                 qtraduit("applicationqt",
                                          "Range les fenêtres ouvertes sur l'écran, sans qu'aucune en cache une autre"),
                                 QKeySequence(Qt::CTRL | Qt::Key_D));
  QObject::connect(disposer, &QAction::triggered, fenetre, [this] { disposetout(); });
  // What can come back is said when the menu opens.
  QObject::connect(menu, &QMenu::aboutToShow, fenetre, [this, spectre, dialogue] {
    spectre->setEnabled(logique.etat.spectreentree || logique.etat.spectresortie);
    dialogue->setEnabled(logique.parametres.visible());
  });
}

void applicationqt::construitfichier()
{
  fichier = std::make_unique<menufichierqt>(synth->menufichier(), synth.get(), document, services,
                                            [this] { actualisetout(); });
  synth->peutfermer = [this] { return fichier->peutcontinuer(); };
}

void applicationqt::partageraccourcis()
{
  // The menus' shortcuts act from every window but the dialog, whose fields hold values not
  // applied yet (a lesson opened or saved behind them would leave them stale). None of those
  // windows has a shortcut of its own on these keys.
  QList<QAction*> raccourcis;
  for (QAction* a : synth->findChildren<QAction*>()) {
    if (!a->shortcut().isEmpty()) {
      raccourcis.append(a);
    }
  }
  for (QWidget* w : {static_cast<QWidget*>(graphe.get()), static_cast<QWidget*>(spectres.get()),
                     static_cast<QWidget*>(bode.get()), static_cast<QWidget*>(mesures.get())}) {
    w->addActions(raccourcis);
  }
}

void applicationqt::montretitre()
{
  const QString t = QString::fromStdString(document.titre(fenetresyntheseqt::titre().toStdString()));
  if (synth->windowTitle() != t) {
    synth->setWindowTitle(t);
  }
}

void applicationqt::construitaffichage()
{
  QMenu* menu = synth->menuaffichage();
  menu->setToolTipsVisible(true);
  actionprojection_ = entreemenu(menu, qtraduit("applicationqt", "&Projection"), "actionprojection",
                                 qtraduit("applicationqt", "Graphes et afficheurs agrandis, lisibles du fond d'une salle"),
                                 QKeySequence(Qt::Key_F11));
  actionprojection_->setCheckable(true);
  QObject::connect(actionprojection_, &QAction::triggered, synth.get(), [this](bool oui) { projette(oui); });
  actionimpression_ = entreemenu(menu, qtraduit("applicationqt", "Copies pour &impression"), "actionimpression",
                                 qtraduit("applicationqt", "Copies sur fond blanc, courbes foncées, légende des courbes"),
                                 QKeySequence(Qt::CTRL | Qt::Key_I));
  actionimpression_->setCheckable(true);
  QObject::connect(actionimpression_, &QAction::triggered, synth.get(), [this](bool oui) { imprime(oui); });
  menu->addSeparator();
  actiontransitoire_ = entreemenu(menu, qtraduit("applicationqt", "Régime &transitoire"), "actiontransitoire",
                                  qtraduit("applicationqt",
                                           "Le graphe temporel montre le signal appliqué à t = 0, le filtre partant "
                                           "du repos, et le temps d'établissement à 5 % ; « / 2 » et « x 2 » "
                                           "changent le nombre de périodes"),
                                  QKeySequence(Qt::CTRL | Qt::Key_T));
  actiontransitoire_->setCheckable(true);
  QObject::connect(actiontransitoire_, &QAction::triggered, synth.get(), [this](bool oui) {
    logique.transitoire(oui);
    actualisetout();
  });
  // A setup file opened may have changed the copies' kind or the time graph's view.
  QObject::connect(menu, &QMenu::aboutToShow, synth.get(), [this] {
    actionimpression_->setChecked(logique.etat.pourimpression);
    actiontransitoire_->setChecked(logique.etat.voirtransitoire);
  });
}

void applicationqt::projette(bool oui)
{
  actionprojection_->setChecked(oui);
  if (oui == logique.etat.enprojection) {
    return;
  }
  synth->agrandit(oui);
  if (oui) {
    retiensplaces();
  } else {
    // Back where they were; those opened since at their wished sizes.
    for (QWidget* w : fenetres()) {
      const auto avant = std::find_if(avantprojection_.begin(), avantprojection_.end(),
                                      [w](const auto& p) { return p.first == w; });
      const QRect r = avant != avantprojection_.end() ? avant->second : QRect(w->pos(), voulue(*w));
      redimensionne(*w, r.size());
      w->move(r.topLeft());
    }
  }
  logique.projette(oui);
  actualisetout();
  if (oui && cadres.fait()) { // else once the window manager has framed the windows
    placeprojetes();
  }
}

void applicationqt::retiensplaces()
{
  avantprojection_.clear();
  for (QWidget* w : fenetres()) {
    if (w->isVisible()) {
      avantprojection_.emplace_back(w, QRect(w->pos(), w->size()));
    }
  }
}

void applicationqt::placeprojetes()
{
  disposetout();
  ouvertesprojetees_ = ouvertes();
}

bool applicationqt::ouverte(const QWidget& w) const
{
  const bool montree = w.isVisible() && !w.isMinimized();
  // The logic says which of them are open, even before they are shown.
  return &w == spectres.get()   ? logique.spectres.visible()
         : &w == mesures.get()  ? logique.mesures.visible()
         : &w == bode.get()     ? logique.bode.visible()
         : &w == parametres.get() ? logique.parametres.visible()
                                  : montree;
}

unsigned applicationqt::ouvertes() const
{
  unsigned n = 0;
  for (std::size_t i = 0; i < fenetres().size(); ++i) {
    // The dialog comes and goes over the others: it does not lay the projected screen out again.
    const QWidget* w = fenetres()[i];
    n |= (w != parametres.get() && ouverte(*w) ? 1u : 0u) << i;
  }
  return n;
}

void applicationqt::imprime(bool oui)
{
  actionimpression_->setChecked(oui);
  logique.imprime(oui);
}

void applicationqt::ramenegraphe()
{
  ramene(*graphe);
  actualisetout();
}

void applicationqt::ramenespectres()
{
  if (!logique.etat.spectreentree && !logique.etat.spectresortie) {
    return;
  }
  logique.spectres.montre();
  logique.spectres.redessine();
  actualisetout();
  ramene(*spectres);
}

std::array<QWidget*, 6> applicationqt::fenetres() const
{
  return {synth.get(), parametres.get(), graphe.get(), spectres.get(), mesures.get(), bode.get()};
}

std::array<QWidget*, 3> applicationqt::graphes() const { return {graphe.get(), spectres.get(), bode.get()}; }

void applicationqt::disposetout()
{
  std::vector<fenetrecadree> f;
  for (QWidget* w : fenetres()) {
    // A window not shown yet by the frame of one of its kind: resizable (thicker here and there)
    // or not.
    const QWidget* pareille =
        w->minimumSize() == w->maximumSize() ? static_cast<const QWidget*>(synth.get()) : graphe.get();
    f.push_back({w, ouverte(*w), cadreconnu({w, pareille, synth.get()}), 0});
  }
  if (logique.etat.enprojection) {
    // The graph windows share the room the others leave, the time graph the largest part.
    f[2].poidsprojete = 2;
    f[3].poidsprojete = 1;
    f[5].poidsprojete = 1;
  }
  disposeouvertes(zone(*synth), f);
}

void applicationqt::montre()
{
  // Moved before they are first shown, the window manager puts their frames' top-left there.
  dispose(cadreprobable);
  synth->show();
  graphe->show();
  synchronisespectres(); // opened by a file or an option: placed now that the others have their places
  // Once the window manager has framed both, they are placed again for the frames it drew.
  synth->installEventFilter(&cadres);
  graphe->installEventFilter(&cadres);
  spectres->installEventFilter(&cadres);
  // Without a window manager (or one that never says), placed by the frames assumed.
  QTimer::singleShot(attentecadres, synth.get(), [this] { cadres.abandonne(); });
}

void applicationqt::dispose(const QMargins& cadre)
{
  const disposition d =
      dispositiondepart(zone(*synth), cadre,
                        {synth->size(), parametres->size(), graphe->size(), spectres->size()});
  synth->move(d.synth);
  graphe->move(d.graphe);
}

bool suivicadres::eventFilter(QObject*, QEvent* e)
{
  if (e->type() == QEvent::Move && !fait_) {
    const QMargins s = cadrede(*a_.synth);
    const QMargins g = cadrede(*a_.graphe);
    // The spectrum too when it opened with them (a window not yet framed is moved by its client
    // area).
    if (!s.isNull() && !g.isNull() && (a_.spectres->isHidden() || !cadrede(*a_.spectres).isNull())) {
      termine();
      a_.dispose({std::max(s.left(), g.left()), std::max(s.top(), g.top()),
                  std::max(s.right(), g.right()), std::max(s.bottom(), g.bottom())});
      if (a_.spectres->isVisible()) {
        a_.placespectres(); // opened with them: placed again by the frames drawn
      }
      if (a_.logique.etat.enprojection) {
        a_.retiensplaces(); // where the projection's end brings them back
        a_.placeprojetes();
      }
    }
  }
  return false;
}

void suivicadres::termine()
{
  fait_ = true;
  a_.synth->removeEventFilter(this);
  a_.graphe->removeEventFilter(this);
  a_.spectres->removeEventFilter(this);
}

void suivicadres::abandonne()
{
  if (!fait_) {
    termine();
    if (a_.logique.etat.enprojection) {
      a_.placeprojetes();
    }
  }
}

void applicationqt::actualisetout() { logique.finaction(); }

void applicationqt::suisaction()
{
  montretitre();
  // The switches a setup file opened may have changed, for their shortcuts.
  actionimpression_->setChecked(logique.etat.pourimpression);
  actiontransitoire_->setChecked(logique.etat.voirtransitoire);
  synth->synchronise();
  synchroniseparametres();
  graphe->synchronise();
  synchronisespectres();
  synchronisemesures();
  synchronisebode();
  ecouteur->synchronise();
  suisprojection();
}

void applicationqt::suisprojection()
{
  if (logique.etat.enprojection && cadres.fait() && ouvertes() != ouvertesprojetees_) {
    placeprojetes(); // a window opened or closed: the projected screen laid out again
  }
}

void applicationqt::placeoutil(QWidget& w)
{
  std::vector<QRect> autres{graphe->frameGeometry()};
  for (const QWidget* o : {static_cast<const QWidget*>(spectres.get()), static_cast<const QWidget*>(parametres.get()),
                           static_cast<const QWidget*>(mesures.get()), static_cast<const QWidget*>(bode.get())}) {
    if (o != &w && o->isVisible()) {
      autres.push_back(o->frameGeometry());
    }
  }
  // Smaller if need be to clear the other windows, never larger than the screen.
  const QMargins cadre = cadreconnu({graphe.get(), synth.get()}); // a resizable window's;
  const QRect z = zone(*synth);
  const QRect r = placeouverture(z, cadre, voulue(w), minimumde(w), synth->frameGeometry(), autres,
                                 spectres->isVisible() ? 2 : 1);
  redimensionne(w, r.size().shrunkBy(cadre));
  w.move(r.topLeft());
}

void applicationqt::montremesures()
{
  logique.mesures.montre();
  mesures->raise();
  mesures->activateWindow();
}

void applicationqt::montrebode()
{
  logique.bode.montre();
  bode->raise();
  bode->activateWindow();
  logique.finaction();
}

void applicationqt::synchronisemesures()
{
  if (!mesuresplace_ && logique.mesures.visible() && mesures->isHidden()) {
    placeoutil(*mesures);
    mesuresplace_ = true;
  }
  suisprojection(); // placed with the others before it shows
  mesures->synchronise();
}

void applicationqt::synchronisebode()
{
  if (!bodeplace_ && logique.bode.visible() && bode->isHidden()) {
    placeoutil(*bode);
    bodeplace_ = true;
  }
  suisprojection();
  bode->synchronise();
}

// The spectrum and the dialog are placed when they first open, against the frames the window
// manager actually drew and where the other windows are by then.
void applicationqt::synchronisespectres()
{
  if (!synth->isVisible()) {
    return; // before the windows are shown: the spectrum is placed and shown with them
  }
  if (!spectresplace_ && logique.spectres.visible() && spectres->isHidden()) {
    placespectres();
    spectresplace_ = true;
  }
  suisprojection();
  spectres->synchronise();
}

void applicationqt::placespectres()
{
  std::vector<QRect> autres;
  for (const QWidget* o : {static_cast<const QWidget*>(mesures.get()), static_cast<const QWidget*>(bode.get())}) {
    if (o->isVisible()) {
      autres.push_back(o->frameGeometry());
    }
  }
  const QMargins cadre = cadreconnu({graphe.get(), synth.get()});
  const QRect r = ouverturespectres(zone(*synth), cadre, voulue(*spectres), minimumde(*spectres),
                                    graphe->frameGeometry(), synth->frameGeometry(), autres);
  redimensionne(*spectres, r.size().shrunkBy(cadre));
  spectres->move(r.topLeft());
}

void applicationqt::synchroniseparametres()
{
  if (!parametresplace_ && logique.parametres.visible() && parametres->isHidden()) {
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

} // namespace harmonie
