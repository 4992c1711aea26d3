#pragma once
// Push button with an indicator lamp, bound to a lamp-button model: a click or the space bar
// clicks it (which loads a preset); every key pressed while it has the focus is reported, so
// Enter only lights it.
#include <QString>

#include "controls/boutonlampe.h"
#include "ui/instruments/instrument.h"

namespace harmonie {

class widgetlampe : public instrument {
public:
  // What the widget shows of its model: it is painted anew when this changes.
  QString apparence() const { return m_.allumee() ? QStringLiteral("1") : QStringLiteral("0"); }
  widgetlampe(boutonlampe& modele, const QString& legende, QWidget* parent);

  // The caption as drawn (without its trailing blanks) and where, right of the lamp.
  QString legende() const { return legende_.trimmed(); }
  QRectF zonelegende() const;

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  boutonlampe& m_;
  QString legende_;
  bool enfonce_ = false;
};

} // namespace harmonie
