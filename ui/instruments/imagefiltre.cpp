/*
 * Writes a filter type's transfer function as a fraction laid out by hand from font metrics. At
 * each paint the widget asks its callback for the current type and hands it to the static drawing
 * method, which uses only its arguments and so works on any painter and rectangle. The numerator
 * text depends on the type, while the denominator is fixed.
 */
#include "ui/instruments/imagefiltre.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "physics/typesfiltres.h"

namespace harmonie {

imagefiltre::imagefiltre(std::function<typefiltre()> filtre, QWidget* parent)
    : QWidget(parent), filtre_(std::move(filtre))
{
}

void imagefiltre::dessine(QPainter& p, const QRectF& r, typefiltre t)
{
  p.save();
  p.fillRect(r, Qt::white);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.setPen(Qt::black);
  const QString denominateur = QStringLiteral("1 + 2jm f/f₀ + (jf/f₀)²");
  QFont police(QStringLiteral("DejaVu Sans"));
  police.setPixelSize(13);
  const QString titre = QStringLiteral("T(f) = ");
  const QString num = QString::fromStdString(formulenumerateur(t));
  // No numerator text means no fraction: "T(f) = 1" is centred alone, and the painter is restored
  // before the early return.
  if (num.isEmpty()) {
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
    // If no size fits, the loop ends with 7 pixels still set, and the text may pass the right
    // margin.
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
  // The bar is as wide as the denominator; a numerator 40 wide over 100 starts 30 in.
  p.drawText(QPointF(xfraction + (largeur - m.horizontalAdvance(num)) / 2, milieu - 4), num);
  p.drawLine(QPointF(xfraction, milieu + 0.5), QPointF(xfraction + largeur, milieu + 0.5));
  p.drawText(QPointF(xfraction, milieu + m.ascent() + 3), denominateur);
  p.restore();
}

void imagefiltre::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  dessine(p, rect(), filtre_());
}

} // namespace harmonie
