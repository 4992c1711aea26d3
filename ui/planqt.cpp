/*
 * Records where named widgets stand, by an event filter on the whole application: the Show event
 * of a top-level window makes ecris write the file afresh.
 */
#include "ui/planqt.h"

#include <QApplication>
#include <QEvent>
#include <QSaveFile>
#include <QTextStream>
#include <QWidget>

namespace harmonie {

void planqt::installe()
{
  const QString fichier = qEnvironmentVariable("HF_PLAN");
  if (!fichier.isEmpty()) {
    qApp->installEventFilter(new planqt(fichier)); // owned by nobody: it lives as long as the program
  }
}

bool planqt::eventFilter(QObject* objet, QEvent* e)
{
  if (e->type() == QEvent::Show && objet->isWidgetType() && static_cast<QWidget*>(objet)->isWindow()) {
    ecris();
  }
  // The filter only watches: false lets the event reach its widget.
  return false;
}

void planqt::ecris() const
{
  // The target is replaced only at commit, so a reader never finds a half-written plan.
  QSaveFile f(fichier_);
  if (!f.open(QIODevice::WriteOnly)) {
    return;
  }
  QTextStream t(&f);
  for (const QWidget* fenetre : QApplication::topLevelWidgets()) {
    if (!fenetre->isVisible()) {
      continue;
    }
    for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
      if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) {
        continue;
      }
      const QPoint p = w->mapTo(fenetre, QPoint(0, 0));
      t << fenetre->windowTitle() << '\t' << w->objectName() << '\t' << p.x() << '\t' << p.y() << '\t'
        << w->width() << '\t' << w->height() << '\n';
    }
  }
  // The stream's buffer must reach the file before commit.
  t.flush();
  f.commit();
}

} // namespace harmonie
