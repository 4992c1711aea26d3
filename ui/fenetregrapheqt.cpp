/*
 * Hosts one graph's picture under a row of buttons and keeps the window, its logic and the picture
 * in step. A resize goes to the logic as an outer size, then to the owner's callback; a new
 * picture comes back through the image's hook, which resizes and repaints the view. Visibility
 * goes the other way, from the logic to the window.
 */
#include "ui/outilsqt.h"
#include "ui/fenetregrapheqt.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>

#include "ui/instruments/boutons.h"

namespace harmonie {

vueimage::vueimage(imageqt& img, QWidget* parent) : QWidget(parent), img_(img)
{
  // Qt then skips erasing the background before each paint, so the picture must cover the whole
  // view; that is why the view takes the picture's size.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void vueimage::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.drawImage(QPoint(0, 0), img_.rendu());
}

fenetregrapheqt::fenetregrapheqt(const QString& titre, fenetregraphe& logique, imageqt& img,
                                 std::vector<bouton> boutons, std::function<void()> surtaille,
                                 std::function<void()> fermeture,
                                 std::function<void()> actualisetout)
    : l_(logique), img_(img), surtaille_(std::move(surtaille)), fermeture_(std::move(fermeture)),
      actualisetout_(std::move(actualisetout))
{
  setWindowTitle(titre);
  fondargent(this);
  setFont(policeinterface(11, false));
  setMinimumSize(1, 1);
  const QFont legende = policeinterface(13, false);
  int x = 0;
  for (const bouton& b : boutons) {
    auto* w = new boutonplat(b.legende, b.picto, this);
    w->setGeometry(x, 0, 113, 57);
    w->setFont(legende);
    w->setToolTip(b.bulle);
    w->setObjectName(b.nom);
    // The list of buttons dies with the constructor, so the connection keeps its own copy of the
    // action.
    auto action = b.action;
    QObject::connect(w, &QAbstractButton::clicked, this, [this, action] {
      action();
      actualisetout_();
    });
    x += 120;
  }
  vue_ = new vueimage(img_, this);
  vue_->move(8, 64);
  vue_->resize(0, 0);
  // The image outlives this window: once the view is gone, a new picture shows nowhere.
  img_.nouvelleimage = [vue = QPointer<vueimage>(vue_), &img = img_] {
    if (vue) {
      vue->resize(img.rendu().deviceIndependentSize().toSize());
      vue->update();
    }
  };
  // Takes off the frame that resizeEvent() adds back: a logical width of 800 gives a client width
  // of 784, then 800 again.
  resize(l_.largeur() - cadrelargeur, l_.hauteur() - cadrehauteur);
}

void fenetregrapheqt::synchronise()
{
  if (l_.visible() && isHidden()) {
    show();
  } else if (!l_.visible() && !isHidden()) {
    hide();
  }
}

void fenetregrapheqt::showEvent(QShowEvent* e)
{
  img_.ratio(devicePixelRatioF());
  QWidget::showEvent(e);
}

void fenetregrapheqt::resizeEvent(QResizeEvent* e)
{
  QWidget::resizeEvent(e);
  img_.ratio(devicePixelRatioF());
  const int W = width() + cadrelargeur;
  const int H = height() + cadrehauteur;
  // An unchanged size is passed over only once a picture exists, so the first resize still asks
  // for one.
  if (W == l_.largeur() && H == l_.hauteur() && !img_.rendu().isNull()) {
    return;
  }
  l_.prendstaille(W, H);
  surtaille_();
}

void fenetregrapheqt::closeEvent(QCloseEvent* e)
{
  if (!e->spontaneous()) {
    // Closed by the program itself (the application closing its windows as it ends): let it.
    e->accept();
    return;
  }
  // The user's close box: the window minimizes or hides instead.
  e->ignore();
  fermeture_();
  actualisetout_();
}

} // namespace harmonie
