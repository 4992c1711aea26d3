#pragma once
// Base of the painted instrument widgets: keyboard focus with a visible focus frame, hover
// feedback, and a notification after each user action (the window then shows the models again).
#include <QWheelEvent>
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
  // The wheel turned over a control that moves by notches (roule): the model moves, a user
  // action when its position changed.
  template <class Modele>
  void roulement(Modele& m, QWheelEvent* e)
  {
    const int crans = e->angleDelta().y() / 120;
    if (crans != 0) {
      change([&m] { return m.position(); }, [&m, crans] { m.roule(crans); });
    }
    e->accept();
  }
  // The keys of a vertical control: Up and Down a step, Home and End to the ends, Page Up and
  // Page Down a page when the model has pages. False for any other key.
  template <class Modele>
  bool touchesverticales(Modele& m, int touche)
  {
    auto lire = [&m] { return m.position(); };
    switch (touche) {
    case Qt::Key_Up:
      change(lire, [&m] { m.monte(); });
      return true;
    case Qt::Key_Down:
      change(lire, [&m] { m.descend(); });
      return true;
    case Qt::Key_Home:
      change(lire, [&m] { m.aumin(); });
      return true;
    case Qt::Key_End:
      change(lire, [&m] { m.aumax(); });
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if constexpr (requires { m.montepage(); }) {
        change(lire, [&m, touche] { touche == Qt::Key_PageUp ? m.montepage() : m.descendpage(); });
        return true;
      }
      return false;
    default:
      return false;
    }
  }
  bool survole() const { return underMouse(); }
  // A dotted frame inside the widget when it has the keyboard focus.
  void cadrefocus(QPainter& p, const QRect& r) const;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
};

} // namespace harmonie
