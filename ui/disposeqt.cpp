/*
 * Tiles the open windows over a zone, while keeping the size each one wishes apart from the sizes
 * the program gives it. Program resizes go through redimensionne, which lets the window's
 * taillevoulue note the size first, so that its event filter does not take it for a wish.
 * disposeouvertes collects sizes and frames with apaver, has pave choose the places, then applies
 * them. gardedansecran works apart from the tiling and acts once per window.
 */
#include "ui/disposeqt.h"

#include <QEvent>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QScreen>

namespace harmonie {

namespace {

// A window's taillevoulue, found by its name (the class has no meta-object of its own).
const QString nomtaillevoulue = QStringLiteral("taillevoulue");

// The cast is unchecked: a direct child bearing this name must be a taillevoulue.
taillevoulue* suividetaille(const QWidget& w)
{
  return static_cast<taillevoulue*>(w.findChild<QObject*>(nomtaillevoulue, Qt::FindDirectChildrenOnly));
}

} // namespace

taillevoulue::taillevoulue(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre), voulue_(fenetre->size())
{
  setObjectName(nomtaillevoulue);
  fenetre->installEventFilter(this);
}

void taillevoulue::impose(QSize s)
{
  // Set before the resize, whose event can reach eventFilter before resize returns; noted later,
  // the imposed size would be recorded as the wish.
  imposee_ = s;
  fenetre_->resize(s);
}

bool taillevoulue::eventFilter(QObject*, QEvent* e)
{
  if (e->type() == QEvent::Resize) {
    const QSize s = static_cast<QResizeEvent*>(e)->size();
    if (s != imposee_) {
      voulue_ = s;
    }
  }
  return false;
}

QSize voulue(const QWidget& w)
{
  const taillevoulue* t = suividetaille(w);
  return t != nullptr ? t->taille() : w.size();
}

void redimensionne(QWidget& w, QSize s)
{
  if (taillevoulue* t = suividetaille(w)) {
    t->impose(s);
  } else {
    w.resize(s);
  }
}

QSize minimumde(const QWidget& w)
{
  // A 250 x 400 window gets a floor of 250 x 180, which its own minimums can then only enlarge.
  return QSize(largeurplancher, hauteurplancher).boundedTo(w.size()).expandedTo(w.minimumSize()).expandedTo(w.minimumSizeHint());
}

fenetreapaver apaver(const fenetrecadree& f)
{
  const QWidget& w = *f.fenetre;
  const QSize minimum = minimumde(w);
  const QSize souhait = voulue(w).expandedTo(minimum);
  const QMargins& c = f.cadre;
  return {{minimum.width(), minimum.height()},
          {souhait.width(), souhait.height()},
          {c.left(), c.top(), c.right(), c.bottom()},
          rectanglede(QRect(w.pos(), w.size().grownBy(c)))};
}

void disposeouvertes(const QRect& zone, const std::vector<fenetrecadree>& fenetres)
{
  // Both lists are filled together, so that cadres[i] belongs to ouvertes[i].
  std::vector<fenetrecadree> ouvertes;
  std::vector<fenetreapaver> apaverles;
  for (const fenetrecadree& f : fenetres) {
    if (f.ouverte) {
      ouvertes.push_back(f);
      apaverles.push_back(f.poidsprojete > 0 ? projetee(apaver(f), rectanglede(zone), f.poidsprojete) : apaver(f));
    }
  }
  const std::vector<rectangle> cadres = pave(rectanglede(zone), apaverles);
  for (std::size_t i = 0; i < ouvertes.size(); ++i) {
    const QRect r = rectde(cadres[i]);
    QWidget& w = *ouvertes[i].fenetre;
    // The tiles include the frame: 800 x 600 with margins 1, 30, 1, 1 leaves a client size of 798
    // x 569.
    redimensionne(w, r.size().shrunkBy(ouvertes[i].cadre));
    w.move(r.topLeft()); // a window's place is its frame's top-left
  }
}

gardedansecran::gardedansecran(QWidget* fenetre) : QObject(fenetre) { fenetre->installEventFilter(this); }

bool gardedansecran::eventFilter(QObject* objet, QEvent* e)
{
  auto* w = static_cast<QWidget*>(objet);
  // Until a frame is known both geometries are equal, and the filter goes on waiting.
  if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && w->frameGeometry() != w->geometry()) {
    const QScreen* ecran = w->screen() != nullptr ? w->screen() : QGuiApplication::primaryScreen();
    if (ecran != nullptr) {
      const QRect cadre = w->frameGeometry();
      const QPoint coin = rectde(dedans(rectanglede(ecran->availableGeometry()), rectanglede(cadre))).topLeft();
      // Removed before the move, which would otherwise bring its own Move event back here.
      w->removeEventFilter(this);
      if (coin != cadre.topLeft()) {
        w->move(coin);
      }
    }
  }
  return false;
}

} // namespace harmonie
