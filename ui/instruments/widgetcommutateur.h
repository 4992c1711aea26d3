#pragma once
// Four-position switch bound to a switch model: a lever with four detents, offset 0 at the
// bottom and 3 at the top; click or drag to a detent, Up/Down or Right/Left keys step it.
#include "controls/commutateur.h"
#include "ui/instruments/instrument.h"

namespace harmonie {

class widgetcommutateur : public instrument {
public:
  // What the widget shows of its model: it is painted anew when this changes.
  QString apparence() const { return QString::number(m_.cran()); }
  widgetcommutateur(commutateur& modele, QWidget* parent);

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  int centrecran(int offset) const; // row of a detent
  int offsetde(int y) const;
  void place(int offset);
  commutateur& m_;
};

} // namespace harmonie
