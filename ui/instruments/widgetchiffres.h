#pragma once
// Green-on-black seven-segment display of a text (digits, "-", "."), read from its model at each
// paint; it can report clicks. A display that reports them and takes the keyboard focus (Tab)
// shows a dotted frame while it has it, and Enter or Space act as a click.
#include <QString>
#include <QWidget>
#include <functional>

class QPainter;

namespace harmonie {

class widgetchiffres : public QWidget {
public:
  // What the widget shows of its model: it is painted anew when this changes.
  QString apparence() const { return texte_(); }
  // texte: what the display shows; chiffres: the number of digit cells at least.
  widgetchiffres(std::function<QString()> texte, int chiffres, QWidget* parent);

  std::function<void()> surclic;

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  void dessine(QPainter& p, const QString& t) const;
  std::function<QString()> texte_;
  int chiffres_;
};

} // namespace harmonie
