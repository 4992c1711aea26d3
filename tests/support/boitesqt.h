#pragma once
// Answers the input box an action opens, as a user would once it is up.
#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <functional>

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
