#pragma once
// A bevelled panel: a face colour with a light and a dark edge.
#include <QWidget>

namespace harmonie {

class panneau : public QWidget {
public:
  panneau(QColor face, QColor ombre, QColor lumiere, QWidget* parent);

  // Width of the bevel: what the panel holds lies inside it.
  static constexpr int biseau = 3;

protected:
  void paintEvent(QPaintEvent*) override;

private:
  QColor face_, ombre_, lumiere_;
};

} // namespace harmonie
