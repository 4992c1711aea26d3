#pragma once
// Push buttons: the synthesizer's and the dialog's (caption red under the pointer), and the flat
// buttons of the graph windows (silver face, light orange under the pointer and while pressed,
// a small picture left of the caption).
#include <QAbstractButton>
#include <QPushButton>

namespace harmonie {

class boutonpoussoir : public QPushButton {
public:
  boutonpoussoir(const QString& legende, QFont police, QWidget* parent);
};

class boutonplat : public QAbstractButton {
public:
  enum class dessin { copier, diviser, doubler, valeurs, decibels };
  boutonplat(const QString& legende, dessin d, QWidget* parent);

  // The face under the pointer and while pressed: red 255, green 208, blue 111.
  static QColor coulsurvol() { return QColor(255, 208, 111); }

  // Where the caption is drawn, right of the picture.
  QRectF zonelegende() const;

protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

private:
  void picto(QPainter& p, QRectF r) const;
  dessin dessin_;
};

} // namespace harmonie
