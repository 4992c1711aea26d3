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

// Runs the action; each modal box it opens is handed, while it is open, to `reponse`, which
// answers it (accepts or rejects) when it is the box it expects. The number of boxes answered.
inline int reponds(const std::function<bool(QWidget* boite)>& reponse, const std::function<void()>& action)
{
  int repondues = 0;
  QTimer attente;
  QObject::connect(&attente, &QTimer::timeout, [&] {
    if (QWidget* boite = QApplication::activeModalWidget(); boite != nullptr && reponse(boite)) {
      ++repondues;
    }
  });
  attente.start(10);
  action();
  return repondues;
}
