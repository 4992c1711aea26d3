/*
 * Draws a round lamp with an optional caption and toggles its model from the mouse or the space
 * bar. Both inputs end in the same method, which reports an action only if the lit state changed.
 * The lamp's rectangle is worked out from the widget's height and also fixes where the caption
 * starts.
 */
#include "ui/instruments/widgetled.h"

#include <QKeyEvent>
#include <QPainter>

namespace harmonie {

widgetled::widgetled(led& modele, const QString& legende, QWidget* parent, QColor allumee)
    : instrument(parent), m_(modele), legende_(legende), allumee_(allumee)
{
  setCursor(Qt::PointingHandCursor);
}

namespace {
QRectF lampede(const QWidget& w)
{
  // At most 13 across, with 2 free above and below in low widgets: a height of 13 gives 9.
  const int d = std::min(13, w.height() - 4);
  return QRectF(3, (w.height() - d) / 2.0, d, d);
}
} // namespace

QRectF widgetled::zonelegende() const
{
  const QRectF lampe = lampede(*this);
  return QRectF(lampe.right() + 5, 0, width() - lampe.right() - 5, height());
}

void widgetled::bascule()
{
  change([this] { return m_.allumee(); }, [this] { m_.clic(); });
}

void widgetled::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF lampe = lampede(*this);
  const double d = lampe.width();
  // The unlit colour is derived from the lit one, its brightness divided by 3.8, so each lamp
  // keeps its hue.
  const QColor c = m_.allumee() ? allumee_ : allumee_.darker(380);
  QRadialGradient lumiere(lampe.center() - QPointF(d / 5.0, d / 5.0), d * 0.7);
  lumiere.setColorAt(0, m_.allumee() ? c.lighter(170) : c.lighter(130));
  lumiere.setColorAt(1, c);
  p.setPen(QPen(survole() ? QColor(0, 0, 0) : QColor(70, 70, 70), survole() ? 1.6 : 1));
  p.setBrush(lumiere);
  p.drawEllipse(lampe);
  if (!legende_.isEmpty()) {
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(zonelegende(), Qt::AlignVCenter | Qt::AlignLeft, legende_);
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  cadrefocus(p, rect());
}

void widgetled::mousePressEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton) {
    // Acts on the press itself, without waiting for the release.
    bascule();
  }
}

void widgetled::keyPressEvent(QKeyEvent* e)
{
  if (e->key() == Qt::Key_Space) {
    bascule();
  } else {
    instrument::keyPressEvent(e);
  }
}

} // namespace harmonie
