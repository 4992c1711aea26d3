#pragma once
// Vertical track bar bound to a track-bar model (0..1000, maximum at the top) with a tick every
// 2 units; drag or click; the wheel and the keys (Up/Down, Page Up/Down, Home, End) step the model.
#include "controls/barre.h"
#include "ui/instruments/instrument.h"

namespace harmonie {

class widgetbarre : public instrument {
public:
  // What the widget shows of its model: it is painted anew when this changes.
  QString apparence() const { return QString::number(m_.position()); }
  widgetbarre(barre& modele, QWidget* parent);

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  int haut() const { return 8; }
  int bas() const { return height() - 9; }
  int rangee(int position) const;
  int positionde(int y) const;
  void place(int position);
  barre& m_;
};

} // namespace harmonie
