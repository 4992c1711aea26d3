#include "ui/instruments/imagefiltre.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace harmonie {

imagefiltre::imagefiltre(std::function<int()> index, QWidget* parent)
    : QWidget(parent), index_(std::move(index))
{
}

void imagefiltre::dessine(QPainter& p, const QRectF& r, int i)
{
  p.save();
  p.fillRect(r, Qt::white);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.setPen(Qt::black);
  const QString denominateur = QStringLiteral("1 + 2jm f/f₀ + (jf/f₀)²");
  static const QString numerateurs[] = {
      QString(), QStringLiteral("1"), QStringLiteral("(jf/f₀)²"), QStringLiteral("2jm f/f₀"),
      QStringLiteral("1 + (jf/f₀)²")};
  QFont police(QStringLiteral("DejaVu Sans"));
  police.setPixelSize(13);
  const QString titre = QStringLiteral("T(f) = ");
  if (i <= 0 || i > 4) {
    police.setPixelSize(18);
    p.setFont(police);
    p.drawText(r, Qt::AlignCenter, titre + QStringLiteral("1"));
    p.restore();
    return;
  }
  // The largest size at which the title and the denominator fit the width.
  for (int taille = 13; taille >= 7; --taille) {
    police.setPixelSize(taille);
    const QFontMetricsF m(police);
    if (m.horizontalAdvance(titre) + m.horizontalAdvance(denominateur) <= r.width() - 8) {
      break;
    }
  }
  p.setFont(police);
  const QFontMetricsF m(police);
  const double xtitre = r.left() + 4;
  const double xfraction = xtitre + m.horizontalAdvance(titre);
  const double largeur = m.horizontalAdvance(denominateur);
  const double milieu = r.center().y();
  p.drawText(QPointF(xtitre, milieu + m.ascent() / 2 - 1), titre);
  const QString& num = numerateurs[i];
  p.drawText(QPointF(xfraction + (largeur - m.horizontalAdvance(num)) / 2, milieu - 4), num);
  p.drawLine(QPointF(xfraction, milieu + 0.5), QPointF(xfraction + largeur, milieu + 0.5));
  p.drawText(QPointF(xfraction, milieu + m.ascent() + 3), denominateur);
  p.restore();
}

void imagefiltre::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  dessine(p, rect(), index_());
}

} // namespace harmonie
