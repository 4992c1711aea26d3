#pragma once
// Small pieces the Qt windows share: text conversion, fonts in pixels, framed group boxes.
#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <string>

namespace harmonie {

// The silver face of the program's windows.
inline QColor argent() { return QColor(192, 192, 192); }

// A window or an area of one painted silver.
inline void fondargent(QWidget* w)
{
  QPalette p = w->palette();
  p.setColor(QPalette::Window, argent());
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// A menu's entry, named for the tests and the plan, with its tooltip and its shortcut if any.
inline QAction* entreemenu(QMenu* menu, const QString& texte, const char* nom, const QString& bulle,
                           const QKeySequence& touches = {})
{
  QAction* a = menu->addAction(texte);
  a->setObjectName(QString::fromLatin1(nom));
  a->setToolTip(bulle);
  a->setShortcut(touches);
  return a;
}

// The keys that act as a click on a clickable display or label: Enter and Space.
inline bool touchedaction(int touche)
{
  return touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space;
}

inline QString qt(const std::string& s)
{
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline QFont police(const QString& famille, int pixels, bool gras)
{
  QFont f(famille);
  f.setPixelSize(pixels);
  f.setBold(gras);
  return f;
}

// The family of the windows' own texts (installepolices maps it to a face this desktop has).
inline QString familleinterface() { return QStringLiteral("MS Sans Serif"); }

inline QFont policeinterface(int pixels, bool gras) { return police(familleinterface(), pixels, gras); }

// A group box with a thin grey frame and its title on the frame, the program's look.
inline QGroupBox* groupe(const QString& titre, QRect place, QWidget* parent, const QFont& f)
{
  auto* g = new QGroupBox(titre, parent);
  g->setGeometry(place);
  g->setFont(f);
  g->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid #808080; margin-top: 7px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"));
  return g;
}

} // namespace harmonie
