#pragma once
// A bevelled panel: a face colour with a light and a dark edge.
#include <QWidget>

class panneau : public QWidget {
public:
  panneau(QColor face, QColor ombre, QColor lumiere, QWidget* parent);

protected:
  void paintEvent(QPaintEvent*) override;

private:
  QColor face_, ombre_, lumiere_;
};
