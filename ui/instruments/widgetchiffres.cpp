/*
 * Draws a text as seven-segment digits and keeps the finished pictures in the application-wide
 * pixmap cache. Each paint reads the text again, looks for a picture under a key made of all that
 * shapes it, and draws one only when none is found. The focus frame goes on top of the cached
 * picture. A left click and the action keys lead to the same optional callback.
 */
#include "ui/instruments/widgetchiffres.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <array>

#include "ui/outilsqt.h"

namespace harmonie {

namespace {

// Segments a..g lit for each digit.
constexpr std::array<unsigned, 10> segmentsdigit{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void segment(QPainter& p, QPointF a, QPointF b, double e, bool allume)
{
  p.setPen(QPen(allume ? QColor(40, 255, 60) : QColor(0, 30, 6), e, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
}

// Draws one cell from a bit mask. From bit 0 up the strokes are top, upper right, lower right,
// bottom, lower left, upper left and middle; unlit ones are drawn too, in dark green.
void chiffre(QPainter& p, QRectF c, unsigned s)
{
  const double e = std::max(1.2, c.width() / 6);
  const double g = c.left() + e, d = c.right() - e;
  const double h = c.top() + e, m = c.center().y(), b = c.bottom() - e;
  const double j = e * 0.7; // gap at the corners
  segment(p, {g + j, h}, {d - j, h}, e, s & 0x01);
  segment(p, {d, h + j}, {d, m - j}, e, s & 0x02);
  segment(p, {d, m + j}, {d, b - j}, e, s & 0x04);
  segment(p, {g + j, b}, {d - j, b}, e, s & 0x08);
  segment(p, {g, m + j}, {g, b - j}, e, s & 0x10);
  segment(p, {g, h + j}, {g, m - j}, e, s & 0x20);
  segment(p, {g + j, m}, {d - j, m}, e, s & 0x40);
}

} // namespace

widgetchiffres::widgetchiffres(std::function<QString()> texte, int chiffres, QWidget* parent)
    : QWidget(parent), texte_(std::move(texte)), chiffres_(chiffres)
{
}

void widgetchiffres::paintEvent(QPaintEvent*)
{
  // The displays of a window show the same few texts again and again (a preset load sets twelve
  // amplitudes): each text is drawn once per size and kept as a picture.
  const QString t = texte_();
  const qreal dpr = devicePixelRatioF();
  // Size, pixel ratio, least cell count and text all change the picture, so leaving one out would
  // let displays show each other's images. The text goes in last, so a % in it cannot be taken for
  // a placeholder.
  const QString cle = QStringLiteral("chiffres|%1|%2|%3|%4|%5").arg(width()).arg(height()).arg(dpr).arg(chiffres_).arg(t);
  QPixmap image;
  if (!QPixmapCache::find(cle, &image)) {
    // Sized in device pixels but drawn in widget units: 100 x 30 at ratio 2 gives 200 x 60 pixels.
    image = QPixmap((QSizeF(size()) * dpr).toSize());
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    dessine(p, t);
    // Painting must end before the pixmap is shared with the cache.
    p.end();
    QPixmapCache::insert(cle, image);
  }
  QPainter p(this);
  p.drawPixmap(0, 0, image);
  // Kept out of the cached picture, so focus needs no place in the key.
  if (hasFocus()) {
    QPen stylo(QColor(40, 255, 60));
    stylo.setStyle(Qt::DotLine);
    p.setPen(stylo);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void widgetchiffres::dessine(QPainter& p, const QString& t) const
{
  p.fillRect(rect(), Qt::black);
  p.setRenderHint(QPainter::Antialiasing);
  int cellules = 0;
  for (QChar ch : t) {
    // A point takes no cell of its own: "-12.5" counts as 4.
    cellules += ch != '.';
  }
  cellules = std::max(cellules, chiffres_);
  const QRectF zone = QRectF(rect()).adjusted(3, 3, -3, -3);
  // Cells are at most 0.6 of the height wide; a text longer than the least count narrows them.
  const double largeur = std::min(zone.width() / cellules, zone.height() * 0.6);
  double x = zone.right() - largeur * cellules;
  // Unlit cells on the left, then the text right-aligned.
  int vides = cellules;
  for (QChar ch : t) {
    vides -= ch != '.';
  }
  for (int i = 0; i < vides; ++i, x += largeur) {
    chiffre(p, QRectF(x, zone.top(), largeur, zone.height()), 0);
  }
  for (QChar ch : t) {
    if (ch == '.') {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 255, 60));
      const double e = std::max(1.5, largeur / 6);
      // The point sits at the boundary after the preceding digit, and x does not advance.
      p.drawEllipse(QPointF(x - e / 2, zone.bottom() - e), e / 1.6, e / 1.6);
      continue;
    }
    // Any other character keeps this empty mask and shows as an unlit cell.
    unsigned s = 0;
    if (ch.isDigit()) {
      s = segmentsdigit[static_cast<std::size_t>(ch.digitValue())];
    } else if (ch == '-') {
      s = 0x40;
    }
    chiffre(p, QRectF(x, zone.top(), largeur, zone.height()), s);
    x += largeur;
  }
}

void widgetchiffres::mousePressEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton && surclic) {
    surclic();
  }
}

void widgetchiffres::keyPressEvent(QKeyEvent* e)
{
  if (touchedaction(e->key()) && surclic) {
    surclic();
    return;
  }
  QWidget::keyPressEvent(e);
}

void widgetchiffres::focusInEvent(QFocusEvent* e)
{
  update();
  QWidget::focusInEvent(e);
}

void widgetchiffres::focusOutEvent(QFocusEvent* e)
{
  update();
  QWidget::focusOutEvent(e);
}

} // namespace harmonie
