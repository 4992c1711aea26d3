/*
 * Fills the panel with its face colour, then draws the bevel as nested one-pixel outlines, light
 * at the top and left, dark at the bottom and right.
 */
#include "ui/instruments/panneau.h"

#include <QPainter>

namespace harmonie {

panneau::panneau(QColor face, QColor ombre, QColor lumiere, QWidget* parent)
    : QWidget(parent), face_(face), ombre_(ombre), lumiere_(lumiere)
{
}

void panneau::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.fillRect(rect(), face_);
  const int w = width() - 1, h = height() - 1;
  for (int i = 0; i < biseau; ++i) {
    p.setPen(lumiere_.lighter(115));
    p.drawLine(i, i, w - i, i);
    p.drawLine(i, i, i, h - i);
    // Drawn after the light lines, so the corners they share come out dark.
    p.setPen(ombre_);
    p.drawLine(i, h - i, w - i, h - i);
    p.drawLine(w - i, i, w - i, h - i);
  }
}

} // namespace harmonie
