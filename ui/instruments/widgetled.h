#pragma once
// Check LED bound to a LED model, with an optional caption to its right: a click or the space
// bar toggles it (a radio LED is only checked).
#include <QString>

#include "controls/led.h"
#include "ui/instruments/instrument.h"

namespace harmonie {

class widgetled : public instrument {
public:
  // What the widget shows of its model: it is painted anew when this changes.
  QString apparence() const { return m_.allumee() ? QStringLiteral("1") : QStringLiteral("0"); }
  widgetled(led& modele, const QString& legende, QWidget* parent, QColor allumee = QColor(40, 230, 60));

  const QString& legende() const { return legende_; }
  // Where the caption is drawn, right of the lamp.
  QRectF zonelegende() const;

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  void bascule();
  led& m_;
  QString legende_;
  QColor allumee_;
};

} // namespace harmonie
