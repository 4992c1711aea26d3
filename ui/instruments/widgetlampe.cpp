/*
 * Draws a push button with a lamp and passes clicks and two kinds of key to its model. A mouse
 * click counts when the left button is pressed and released inside the widget, with the pressed
 * state held in between. Each click or key passed on is reported as a user action without
 * comparing the lamp before and after.
 */
#include "ui/instruments/widgetlampe.h"

#include <QKeyEvent>
#include <QPainter>

namespace harmonie {

widgetlampe::widgetlampe(boutonlampe& modele, const QString& legende, QWidget* parent)
    : instrument(parent), m_(modele), legende_(legende)
{
  setCursor(Qt::PointingHandCursor);
}

namespace {
// Shared by the painting and the caption's zone, so the text keeps clear of the lamp.
QRectF lampede(const QWidget& w) { return QRectF(7, w.height() / 2.0 - 5, 10, 10); }
} // namespace

QRectF widgetlampe::zonelegende() const
{
  const QRectF lampe = lampede(*this);
  // Starts 4 past the lamp and stops 2 short of the right edge: in a width of 100, from 21 to 98.
  return QRectF(lampe.right() + 4, 0, width() - lampe.right() - 6, height());
}

void widgetlampe::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF face = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  QLinearGradient degrade(face.topLeft(), face.bottomLeft());
  QColor haut(236, 236, 236), bas(190, 190, 190);
  if (survole()) {
    haut = QColor(248, 248, 255);
    bas = QColor(200, 206, 222);
  }
  if (enfonce_) {
    // Reversing the gradient makes the face look pushed in.
    std::swap(haut, bas);
  }
  degrade.setColorAt(0, haut);
  degrade.setColorAt(1, bas);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(degrade);
  p.drawRoundedRect(face, 3, 3);
  // The lamp.
  const QRectF lampe = lampede(*this);
  const QColor c = m_.allumee() ? QColor(255, 190, 30) : QColor(110, 90, 50);
  QRadialGradient lumiere(lampe.center() - QPointF(2, 2), 7);
  lumiere.setColorAt(0, m_.allumee() ? QColor(255, 250, 200) : c.lighter(120));
  lumiere.setColorAt(1, c);
  p.setPen(QColor(60, 60, 60));
  p.setBrush(lumiere);
  p.drawEllipse(lampe);
  p.setPen(Qt::black);
  p.setFont(font());
  p.drawText(zonelegende(), Qt::AlignVCenter | Qt::AlignLeft, legende());
  p.setRenderHint(QPainter::Antialiasing, false);
  cadrefocus(p, rect().adjusted(3, 3, -3, -3));
}

void widgetlampe::mousePressEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton) {
    enfonce_ = true;
    update();
  }
}

void widgetlampe::mouseReleaseEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton && enfonce_) {
    enfonce_ = false;
    // Letting go outside the button cancels the click; the repaint below still raises the face.
    if (rect().contains(e->position().toPoint())) {
      m_.clic();
      // Called directly, not through change: clicking a lamp that is already lit is an action too.
      agi();
    }
    update();
  }
}

void widgetlampe::keyPressEvent(QKeyEvent* e)
{
  switch (e->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    // Enter and Space reach the model as different keys, which lets it treat them differently.
    m_.touche(boutonlampe::toucheentree);
    agi();
    break;
  case Qt::Key_Space:
    m_.touche(boutonlampe::toucheespace);
    agi();
    break;
  default:
    instrument::keyPressEvent(e);
  }
}

} // namespace harmonie
