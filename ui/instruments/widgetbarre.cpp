/*
 * Shows a model's position as a pointer on a vertical track and turns pointer rows back into
 * positions. Painting goes from position to row, a click or drag from row to position. Mouse,
 * wheel and keys all change the model through the base class, which reports an action only if the
 * position moved.
 */
#include "ui/instruments/widgetbarre.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace harmonie {

widgetbarre::widgetbarre(barre& modele, QWidget* parent) : instrument(parent), m_(modele)
{
  setCursor(Qt::PointingHandCursor);
}

int widgetbarre::rangee(int position) const
{
  // Rows grow downwards, so the offset is taken from the bottom. With a height of 217 and a
  // maximum of 1000 the track runs from 8 to 208, and position 250 lies at row 158.
  return bas() - static_cast<int>(std::lround(double(position) / barre::maximum * (bas() - haut())));
}

int widgetbarre::positionde(int y) const
{
  // The divisor stays at least 1 when the widget is too low to have a track. The clamp below keeps
  // a drag beyond either end at that end.
  const double f = double(bas() - y) / std::max(1, bas() - haut());
  return static_cast<int>(std::lround(std::clamp(f, 0.0, 1.0) * barre::maximum));
}

void widgetbarre::place(int position)
{
  change([this] { return m_.position(); }, [&] { m_.positionne(position); });
}

void widgetbarre::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  // Ticks every 2 units, on the right.
  p.setPen(QColor(90, 90, 90));
  for (int v = 0; v <= barre::maximum; v += 2) {
    const int y = rangee(v);
    p.drawLine(width() - 12, y, width() - 6, y);
  }
  const int x = width() / 2 - 8;
  p.setPen(QColor(90, 90, 90));
  p.setBrush(QColor(250, 250, 250));
  p.drawRect(x - 2, haut() - 2, 4, bas() - haut() + 4);
  p.setRenderHint(QPainter::Antialiasing);
  const int y = rangee(m_.position());
  QPolygonF pointeur;
  pointeur << QPointF(x - 9, y - 5) << QPointF(x + 5, y - 5) << QPointF(x + 11, y + 0.5)
           << QPointF(x + 5, y + 6) << QPointF(x - 9, y + 6);
  p.setPen(QColor(50, 50, 50));
  p.setBrush(survole() ? QColor(215, 225, 245) : QColor(215, 215, 215));
  p.drawPolygon(pointeur);
  p.setRenderHint(QPainter::Antialiasing, false);
  cadrefocus(p, rect());
}

void widgetbarre::mousePressEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton) {
    place(positionde(static_cast<int>(e->position().y())));
  }
}

void widgetbarre::mouseMoveEvent(QMouseEvent* e)
{
  // A move event carries no single button, so the held ones are tested.
  if (e->buttons() & Qt::LeftButton) {
    place(positionde(static_cast<int>(e->position().y())));
  }
}

void widgetbarre::wheelEvent(QWheelEvent* e) { roulement(m_, e); }

void widgetbarre::keyPressEvent(QKeyEvent* e)
{
  if (!touchesverticales(m_, e->key())) {
    instrument::keyPressEvent(e);
  }
}

} // namespace harmonie
