/*
 * Draws a lever with four detents and moves it to the detent nearest the pointer. One method gives
 * the row of each detent, and both the painting and the search for the nearest one rely on it, so
 * what is drawn and what is clicked agree. Mouse and keys change the model through the base class,
 * which stays silent when the detent is the same.
 */
#include "ui/instruments/widgetcommutateur.h"

#include <QKeyEvent>
#include <QPainter>
#include <cstdlib>

namespace harmonie {

widgetcommutateur::widgetcommutateur(commutateur& modele, QWidget* parent)
    : instrument(parent), m_(modele)
{
  setCursor(Qt::PointingHandCursor);
}

int widgetcommutateur::centrecran(int offset) const
{
  const int haut = 7, bas = height() - 8;
  // Multiplied before dividing, to lose less to integer rounding. At a height of 45, offsets 0 to
  // 3 lie at rows 37, 27, 17 and 7.
  return bas - offset * (bas - haut) / 3;
}

int widgetcommutateur::offsetde(int y) const
{
  int meilleur = 0;
  for (int o = 1; o <= 3; ++o) {
    // The strict comparison gives a tie to the lower detent: row 32, midway between 37 and 27,
    // yields offset 0.
    if (std::abs(centrecran(o) - y) < std::abs(centrecran(meilleur) - y)) {
      meilleur = o;
    }
  }
  return meilleur;
}

void widgetcommutateur::place(int offset)
{
  // A drag calls this at each move, but only reaching another detent reports an action.
  change([this] { return m_.cran(); }, [&] { m_.placecran(offset); });
}

void widgetcommutateur::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int x = width() / 2;
  // Plate and slot.
  p.setPen(QColor(70, 70, 70));
  p.setBrush(QColor(55, 55, 55));
  p.drawRoundedRect(QRectF(x - 4, centrecran(3) - 4, 8, centrecran(0) - centrecran(3) + 8), 3, 3);
  // Detent marks: lit for the current position.
  for (int o = 0; o <= 3; ++o) {
    const bool actif = o == m_.cran();
    p.setPen(Qt::NoPen);
    p.setBrush(actif ? QColor(255, 200, 40) : QColor(110, 110, 110));
    p.drawEllipse(QPointF(3.5, centrecran(o) + 0.5), 2, 2);
    p.drawEllipse(QPointF(width() - 3.5, centrecran(o) + 0.5), 2, 2);
  }
  // Lever knob.
  const QRectF bouton(x - 7, centrecran(m_.cran()) - 5, 14, 10);
  QLinearGradient degrade(bouton.topLeft(), bouton.bottomLeft());
  degrade.setColorAt(0, survole() ? QColor(255, 255, 255) : QColor(235, 235, 235));
  degrade.setColorAt(1, survole() ? QColor(185, 195, 215) : QColor(150, 150, 150));
  p.setPen(QColor(50, 50, 50));
  p.setBrush(degrade);
  p.drawRoundedRect(bouton, 2, 2);
  p.setRenderHint(QPainter::Antialiasing, false);
  cadrefocus(p, rect());
}

void widgetcommutateur::mousePressEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton) {
    place(offsetde(static_cast<int>(e->position().y())));
  }
}

void widgetcommutateur::mouseMoveEvent(QMouseEvent* e)
{
  if (e->buttons() & Qt::LeftButton) {
    place(offsetde(static_cast<int>(e->position().y())));
  }
}

void widgetcommutateur::keyPressEvent(QKeyEvent* e)
{
  switch (e->key()) {
  case Qt::Key_Up:
  case Qt::Key_Right:
    change([this] { return m_.cran(); }, [this] { m_.monte(); });
    break;
  case Qt::Key_Down:
  case Qt::Key_Left:
    change([this] { return m_.cran(); }, [this] { m_.descend(); });
    break;
  default:
    // Keys not used here go on to the base class, so that a parent can still receive them.
    instrument::keyPressEvent(e);
  }
}

} // namespace harmonie
