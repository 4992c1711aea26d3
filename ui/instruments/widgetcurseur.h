#pragma once
// Vertical slider bound to a slider model: drag the thumb, click on the track to jump, mouse
// wheel and Up/Down by the key increment, Home and End to the bounds. Maximum at the top.
#include "controls/curseur.h"
#include "ui/instruments/instrument.h"

namespace harmonie {

class widgetcurseur : public instrument {
public:
  // What the widget shows of its model: it is painted anew when this changes.
  QString apparence() const { return QStringLiteral("%1 %2 %3").arg(m_.position()).arg(m_.minimum()).arg(m_.maximum()); }
  widgetcurseur(curseur& modele, QWidget* parent);

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  QRect rainure() const; // the track the thumb's centre runs along
  int rangee(int position) const; // the row of the thumb's line at a position
  QRect curseurrect() const; // the thumb
  int positionde(int y) const;
  void place(int position);

  curseur& m_;
  bool glisse_ = false;
  int decalage_ = 0; // from the pointer to the thumb's line while dragging
  int prise_ = 0; // the row where the thumb was grabbed, and its position then
  int positionprise_ = 0;
};

} // namespace harmonie
