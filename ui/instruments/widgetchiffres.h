#pragma once
// Green-on-black seven-segment display of a text (digits, "-", "."), read from its model at each
// paint; it can report clicks.
#include <QWidget>
#include <functional>

class widgetchiffres : public QWidget {
public:
  // texte: what the display shows; chiffres: the number of digit cells at least.
  widgetchiffres(std::function<QString()> texte, int chiffres, QWidget* parent);

  std::function<void()> surclic;

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

private:
  std::function<QString()> texte_;
  int chiffres_;
};
