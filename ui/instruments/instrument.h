#pragma once
// Base of the painted instrument widgets: keyboard focus with a visible focus frame, hover
// feedback, and a notification after each user action (the window then shows the models again).
#include <QWidget>
#include <functional>

class QPainter;

namespace harmonie {

class instrument : public QWidget {
public:
  explicit instrument(QWidget* parent);

  // Called after the user changed the bound model through this widget.
  std::function<void()> apresaction;

protected:
  void agi();
  // Runs a change on the bound model and reports a user action when the value it reads moved.
  template <class Lire, class Changer>
  void change(Lire lire, Changer changer)
  {
    const auto avant = lire();
    changer();
    if (lire() != avant) {
      agi();
    }
  }
  bool survole() const { return underMouse(); }
  // A dotted frame inside the widget when it has the keyboard focus.
  void cadrefocus(QPainter& p, const QRect& r) const;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
};

} // namespace harmonie
