#pragma once
// The picture of the selected filter's transfer function, 165 x 66: black text on white, the
// fraction written with its numerator over its denominator.
#include <QString>
#include <QWidget>
#include <functional>

#include "physics/modes.h"

namespace harmonie {

class imagefiltre : public QWidget {
public:
  // What the widget shows of its model: it is painted anew when this changes.
  QString apparence() const { return QString::number(indice(filtre_())); }
  // filtre: the filter type pictured.
  imagefiltre(std::function<typefiltre()> filtre, QWidget* parent);

  // Draws the picture of filter type t in r.
  static void dessine(QPainter& p, const QRectF& r, typefiltre t);

protected:
  void paintEvent(QPaintEvent*) override;

private:
  std::function<typefiltre()> filtre_;
};

} // namespace harmonie
