/*
 * Gives the painted controls their common reactions: a user action repaints the widget and then
 * runs the optional callback, while the pointer entering or leaving only repaints, because the
 * hover shade is chosen at paint time.
 */
#include "ui/instruments/instrument.h"

#include <QPainter>

namespace harmonie {

instrument::instrument(QWidget* parent) : QWidget(parent)
{
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
}

void instrument::agi()
{
  update();
  if (apresaction) {
    apresaction();
  }
}

void instrument::cadrefocus(QPainter& p, const QRect& r) const
{
  if (!hasFocus()) {
    return;
  }
  QPen stylo(QColor(0, 90, 200));
  stylo.setStyle(Qt::DotLine);
  p.save();
  p.setPen(stylo);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.restore();
}

void instrument::enterEvent(QEnterEvent* e)
{
  update();
  QWidget::enterEvent(e);
}

void instrument::leaveEvent(QEvent* e)
{
  update();
  QWidget::leaveEvent(e);
}

} // namespace harmonie
