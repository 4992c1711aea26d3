#pragma once
// What a user does to the program's boxes and windows: answers the input box an action opens,
// clicks a window's close box.
#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QSpontaneKeyEvent>
#include <QTimer>
#include <QWindow>
#include <functional>

// What the window system sends when the user clicks a window's close box.
inline void boitedefermeture(QWidget* w)
{
  QCloseEvent e;
  QSpontaneKeyEvent::setSpontaneous(&e);
  QApplication::sendEvent(w->windowHandle(), &e);
}

// Runs the action; the input box it opens gets the text and is accepted. True when a box was
// answered.
inline bool repondsaisie(const QString& reponse, const std::function<void()>& action)
{
  bool repondu = false;
  QTimer attente;
  QObject::connect(&attente, &QTimer::timeout, [&] {
    if (auto* boite = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
      boite->setTextValue(reponse);
      boite->accept();
      repondu = true;
      attente.stop();
    }
  });
  attente.start(10);
  action();
  return repondu;
}
