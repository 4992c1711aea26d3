/*
 * Two kinds of button: one leaves its painting to Qt and a style sheet, the other paints itself
 * whole, from background and bevel to pictogram, legend and focus frame. In the painted one the
 * legend's zone is derived from the icon's, so both move together, and the hover colour is read at
 * painting time, which is why entering and leaving ask for a repaint.
 */
#include "ui/instruments/boutons.h"

#include "ui/outilsqt.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace harmonie {

boutonpoussoir::boutonpoussoir(const QString& legende, QFont police, QWidget* parent)
    : QPushButton(legende, parent)
{
  setFont(police);
  setCursor(Qt::PointingHandCursor);
  setStyleSheet("QPushButton { color: black; } QPushButton:hover { color: red; }");
}

boutonplat::boutonplat(const QString& legende, dessin d, QWidget* parent)
    : QAbstractButton(parent), dessin_(d)
{
  setText(legende);
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

void boutonplat::enterEvent(QEnterEvent* e)
{
  update();
  QAbstractButton::enterEvent(e);
}

void boutonplat::leaveEvent(QEvent* e)
{
  update();
  QAbstractButton::leaveEvent(e);
}

// Draws within r and restores the painter, so that its pens, brush and antialiasing do not reach
// the legend and frame drawn afterwards.
void boutonplat::picto(QPainter& p, QRectF r) const
{
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), 1.4));
  p.setBrush(Qt::NoBrush);
  switch (dessin_) {
  case dessin::copier:
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(0, 0, -6, -6));
    // Drawn second, this sheet hides the corner of the first: in a 22-pixel square, both are 16
    // wide and 6 apart.
    p.drawRect(r.adjusted(6, 6, 0, 0));
    break;
  case dessin::diviser:
  case dessin::doubler: {
    // A wave squeezed or stretched.
    const int periodes = dessin_ == dessin::diviser ? 1 : 2;
    QPainterPath onde;
    for (int i = 0; i <= 40; ++i) {
      const double x = r.left() + r.width() * i / 40;
      // Minus because y grows downward; 22 pixels of height give an amplitude of about 8.5.
      const double y = r.center().y() - r.height() / 2.6 * std::sin(i / 40.0 * periodes * 6.2832);
      i == 0 ? onde.moveTo(x, y) : onde.lineTo(x, y);
    }
    p.setPen(QPen(QColor(200, 40, 160), 1.6));
    p.drawPath(onde);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    break;
  }
  case dessin::valeurs:
    p.setPen(QPen(QColor(200, 30, 30), 3));
    for (int i = 0; i < 4; ++i) {
      const double x = r.left() + 2 + i * r.width() / 4;
      // Heights fall linearly: for 22 pixels, about 19.6, 14.7, 9.8 and 4.9.
      p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() - r.height() * (4 - i) / 4.5));
    }
    break;
  case dessin::decibels:
    // Lines of falling amplitudes on a logarithmic scale: the small ones still tall.
    p.setPen(QPen(QColor(30, 60, 200), 3));
    for (int i = 0; i < 4; ++i) {
      const double x = r.left() + 2 + i * r.width() / 4;
      p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() - r.height() * (1 - 0.16 * i)));
    }
    break;
  }
  p.restore();
}

namespace {
QRectF iconede(const QWidget& w) { return QRectF(10, w.height() / 2.0 - 11, 22, 22); }
} // namespace

// The icon ends at x = 32, so the legend starts at 40 and stops 4 pixels before the right edge.
QRectF boutonplat::zonelegende() const
{
  const QRectF icone = iconede(*this);
  return QRectF(icone.right() + 8, 0, width() - icone.right() - 12, height());
}

void boutonplat::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  const bool actif = underMouse() || isDown();
  p.fillRect(rect(), actif ? coulsurvol() : argent());
  // Light and dark edges swap while the button is down, which makes it look sunken.
  p.setPen(isDown() ? QColor(120, 120, 120) : QColor(235, 235, 235));
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  p.setPen(isDown() ? QColor(235, 235, 235) : QColor(120, 120, 120));
  p.drawLine(0, height() - 1, width() - 1, height() - 1);
  p.drawLine(width() - 1, 0, width() - 1, height() - 1);
  picto(p, iconede(*this));
  p.setPen(Qt::black);
  p.setFont(font());
  p.drawText(zonelegende(), Qt::AlignVCenter | Qt::AlignLeft, text());
  if (hasFocus()) {
    QPen stylo(QColor(0, 90, 200));
    stylo.setStyle(Qt::DotLine);
    p.setPen(stylo);
    p.drawRect(rect().adjusted(3, 3, -4, -4));
  }
}

} // namespace harmonie
