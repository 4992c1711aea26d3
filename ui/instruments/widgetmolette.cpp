#include "ui/instruments/widgetmolette.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace harmonie {

widgetmolette::widgetmolette(molette& modele, QWidget* parent) : instrument(parent), m_(modele)
{
  setCursor(Qt::OpenHandCursor);
}

void widgetmolette::place(int position)
{
  change([this] { return m_.position(); }, [&] { m_.positionne(position); });
}

void widgetmolette::suit(QPointF point)
{
  const QPointF d = point - QRectF(rect()).center();
  if (std::hypot(d.x(), d.y()) < 3) {
    return; // too close to the centre to tell an angle
  }
  // Angle from the top, clockwise, in turns.
  const double tour = std::atan2(d.x(), -d.y()) / (2 * std::numbers::pi);
  place(molette::positiondetour(tour));
}

void widgetmolette::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = QRectF(rect()).center();
  const double rayon = std::min(width(), height()) / 2.0 - 6;
  // Scale: a tick per tenth of the turn.
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  for (int i = 0; i < 20; ++i) {
    const double a = i / 20.0 * 2 * std::numbers::pi;
    const double long_ = i % 2 == 0 ? 5 : 3;
    p.drawLine(QPointF(c.x() + std::sin(a) * (rayon + 1), c.y() - std::cos(a) * (rayon + 1)),
               QPointF(c.x() + std::sin(a) * (rayon + 1 + long_), c.y() - std::cos(a) * (rayon + 1 + long_)));
  }
  QRadialGradient corps(c - QPointF(rayon / 3, rayon / 3), rayon * 1.4);
  corps.setColorAt(0, survole() || tourne_ ? QColor(110, 110, 120) : QColor(95, 95, 95));
  corps.setColorAt(1, QColor(25, 25, 25));
  p.setPen(QPen(QColor(15, 15, 15), 1.5));
  p.setBrush(corps);
  p.drawEllipse(c, rayon, rayon);
  // Pointer.
  const double a = molette::tourde(m_.position()) * 2 * std::numbers::pi;
  p.setPen(QPen(QColor(255, 210, 60), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(c.x() + std::sin(a) * rayon * 0.3, c.y() - std::cos(a) * rayon * 0.3),
             QPointF(c.x() + std::sin(a) * (rayon - 4), c.y() - std::cos(a) * (rayon - 4)));
  p.setRenderHint(QPainter::Antialiasing, false);
  cadrefocus(p, rect());
}

void widgetmolette::mousePressEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton) {
    tourne_ = true;
    setCursor(Qt::ClosedHandCursor);
    suit(e->position());
  }
}

void widgetmolette::mouseMoveEvent(QMouseEvent* e)
{
  if (tourne_) {
    suit(e->position());
  }
}

void widgetmolette::mouseReleaseEvent(QMouseEvent*)
{
  tourne_ = false;
  setCursor(Qt::OpenHandCursor);
  update();
}

void widgetmolette::wheelEvent(QWheelEvent* e)
{
  const int crans = e->angleDelta().y() / 120;
  if (crans != 0) {
    change([this] { return m_.position(); }, [&] { m_.tourne(crans); });
  }
  e->accept();
}

void widgetmolette::keyPressEvent(QKeyEvent* e)
{
  switch (e->key()) {
  case Qt::Key_Up:
  case Qt::Key_Right:
    change([this] { return m_.position(); }, [this] { m_.tourne(1); });
    break;
  case Qt::Key_Down:
  case Qt::Key_Left:
    change([this] { return m_.position(); }, [this] { m_.tourne(-1); });
    break;
  default:
    instrument::keyPressEvent(e);
  }
}

} // namespace harmonie
