/*
 * Draws a slider and converts between its model's positions and the rows of its track. The same
 * track rectangle serves painting, hit testing and both conversions. A press either grabs the
 * thumb or jumps to the pointer, and in both cases records the row and position from which the
 * following moves are judged. Changes go through the base class, which reports only real ones.
 */
#include "ui/instruments/widgetcurseur.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace harmonie {

namespace {
// Thumb height, which also sets the margins left above and below the track.
constexpr int hauteurcurseur = 12;
}

widgetcurseur::widgetcurseur(curseur& modele, QWidget* parent) : instrument(parent), m_(modele)
{
  setCursor(Qt::PointingHandCursor);
}

QRect widgetcurseur::rainure() const
{
  return QRect(width() / 2 - 2, hauteurcurseur / 2 + 2, 4, height() - hauteurcurseur - 4);
}

int widgetcurseur::rangee(int position) const
{
  const QRect r = rainure();
  // Equal bounds would otherwise divide by zero.
  const int etendue = std::max(1, m_.maximum() - m_.minimum());
  const double f = double(position - m_.minimum()) / etendue;
  // bottom() is the last row inside the rectangle, hence height - 1 steps. At a widget height of
  // 124 the track covers rows 8 to 115, and position 500 of 0..1000 lies at row 61.
  return r.bottom() - static_cast<int>(std::lround(f * (r.height() - 1)));
}

QRect widgetcurseur::curseurrect() const
{
  const int y = rangee(m_.position());
  return QRect(2, y - hauteurcurseur / 2, width() - 4, hauteurcurseur);
}

int widgetcurseur::positionde(int y) const
{
  const QRect r = rainure();
  const double f = double(r.bottom() - y) / std::max(1, r.height() - 1);
  return m_.minimum() +
         static_cast<int>(std::lround(std::clamp(f, 0.0, 1.0) * (m_.maximum() - m_.minimum())));
}

void widgetcurseur::place(int position)
{
  change([this] { return m_.position(); }, [&] { m_.positionne(position); });
}

void widgetcurseur::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRect r = rainure();
  // Graduations every tenth of the range.
  p.setPen(QColor(90, 90, 90));
  for (int i = 0; i <= 10; ++i) {
    const int y = r.bottom() - i * (r.height() - 1) / 10;
    p.drawLine(QPointF(1, y + 0.5), QPointF(5, y + 0.5));
    p.drawLine(QPointF(width() - 6, y + 0.5), QPointF(width() - 2, y + 0.5));
  }
  p.setPen(QColor(80, 80, 80));
  p.setBrush(QColor(40, 40, 40));
  p.drawRoundedRect(r, 2, 2);

  const QRect c = curseurrect();
  QLinearGradient degrade(c.topLeft(), c.bottomLeft());
  // A dragged thumb stays light even when the pointer leaves the widget.
  const bool clair = survole() || glisse_;
  degrade.setColorAt(0, clair ? QColor(250, 250, 250) : QColor(235, 235, 235));
  degrade.setColorAt(1, clair ? QColor(190, 200, 215) : QColor(160, 160, 160));
  p.setPen(QColor(60, 60, 60));
  p.setBrush(degrade);
  p.drawRoundedRect(QRectF(c).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
  p.setPen(QColor(200, 30, 30));
  p.drawLine(QPointF(c.left() + 3, c.center().y() + 0.5), QPointF(c.right() - 3, c.center().y() + 0.5));
  p.setRenderHint(QPainter::Antialiasing, false);
  cadrefocus(p, rect());
}

void widgetcurseur::mousePressEvent(QMouseEvent* e)
{
  if (e->button() != Qt::LeftButton) {
    return;
  }
  const int y = static_cast<int>(e->position().y());
  const QRect c = curseurrect();
  if (c.contains(e->position().toPoint())) {
    // Grabbed: the thumb follows the pointer's moves from here, and stays put until it moves
    // (a row may stand for several positions when the range is longer than the track).
    decalage_ = rangee(m_.position()) - y;
    prise_ = y;
    positionprise_ = m_.position();
  } else {
    decalage_ = 0;
    // Must come before the position is saved below, so that the saved one is what the model holds
    // after the jump.
    place(positionde(y));
    prise_ = y;
    positionprise_ = m_.position();
  }
  glisse_ = true;
  // The thumb's shade depends on the drag flag, so a repaint is needed even if the position did
  // not move.
  update();
}

void widgetcurseur::mouseMoveEvent(QMouseEvent* e)
{
  if (glisse_) {
    const int y = static_cast<int>(e->position().y());
    // On the grab row the saved position is used, since a row does not convert back exactly: at a
    // height of 124, position 500 of 0..1000 is drawn at row 61, which converts to 505.
    place(y == prise_ ? positionprise_ : positionde(y + decalage_));
  }
}

void widgetcurseur::mouseReleaseEvent(QMouseEvent*)
{
  glisse_ = false;
  update();
}

void widgetcurseur::wheelEvent(QWheelEvent* e) { roulement(m_, e); }

void widgetcurseur::keyPressEvent(QKeyEvent* e)
{
  if (!touchesverticales(m_, e->key())) {
    instrument::keyPressEvent(e);
  }
}

} // namespace harmonie
