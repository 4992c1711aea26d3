#pragma once
// The picture of the selected filter's transfer function, 165 x 66: black text on white, the
// fraction written with its numerator over its denominator.
#include <QString>
#include <QWidget>
#include <functional>

namespace harmonie {

class imagefiltre : public QWidget {
public:
  // What the widget shows of its model: it is painted anew when this changes.
  QString apparence() const { return QString::number(index_()); }
  // index: 0 none, 1 low-pass, 2 high-pass, 3 band-pass, 4 band-stop.
  imagefiltre(std::function<int()> index, QWidget* parent);

  // Draws picture i in r (also used to check every picture).
  static void dessine(QPainter& p, const QRectF& r, int i);

protected:
  void paintEvent(QPaintEvent*) override;

private:
  std::function<int()> index_;
};

} // namespace harmonie
