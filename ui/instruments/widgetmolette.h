#pragma once
// Rotary knob bound to a knob model: drag around its centre, one turn (from the top, clockwise)
// covering 100..1000 in the model's steps, jumping between the ends across the top; the wheel and
// the arrow keys turn it step by step.
#include "controls/molette.h"
#include "ui/instruments/instrument.h"

namespace harmonie {

class widgetmolette : public instrument {
public:
  // What the widget shows of its model: it is painted anew when this changes.
  QString apparence() const { return QString::number(m_.position()); }
  widgetmolette(molette& modele, QWidget* parent);

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  void suit(QPointF point);
  void place(int position);
  molette& m_;
  bool tourne_ = false;
};

} // namespace harmonie
