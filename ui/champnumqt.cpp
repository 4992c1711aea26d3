#include "ui/champnumqt.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <functional>

namespace harmonie {

namespace {

const QChar moins{QLatin1Char(champnum::moins)};

bool chiffre(QChar c) { return c.unicode() < 128 && champnum::chiffre(static_cast<char>(c.unicode())); }

} // namespace

QValidator::State validateurnum::validate(QString& texte, int&) const
{
  // Characters outside ASCII become bytes that are no digits, so they are refused too.
  return champnum::forme(texte.toStdString()) ? Acceptable : Invalid;
}

champnumqt::champnumqt(champnum& modele, QWidget* parent) : QLineEdit(parent), m_(modele)
{
  setValidator(new validateurnum(this));
  // Every change of the text, by the user or by code, is the model's text at once.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { m_.ecrit(t.toStdString()); });
  synchronise();
}

void champnumqt::synchronise()
{
  const QString t = QString::fromStdString(m_.texte());
  if (t != text()) {
    setText(t);
  }
}

void champnumqt::tape(const QString& saisie)
{
  // Digits in a row go in as one insertion, which is what typing them one by one gives.
  QString chiffres;
  auto insere = [this, &chiffres] {
    if (chiffres.isEmpty()) {
      return;
    }
    if (!hasSelectedText() && cursorPosition() == 0 && text().startsWith(moins)) {
      setCursorPosition(1);
    }
    insert(chiffres);
    chiffres.clear();
  };
  for (const QChar c : saisie) {
    if (chiffre(c)) {
      chiffres += c;
    } else if (c == moins) {
      insere();
      basculesigne();
    }
  }
  insere();
}

void champnumqt::basculesigne()
{
  // The selection (anchor to cursor) keeps covering the same digits.
  const int bout = cursorPosition(); // the cursor's end of the selection
  int ancre = bout;
  if (hasSelectedText()) {
    ancre = bout == selectionStart() ? selectionEnd() : selectionStart();
  }
  const bool retire = text().startsWith(moins);
  auto apres = [retire](int p) { return retire ? std::max(0, p - 1) : p + 1; };
  if (retire) {
    setSelection(0, 1);
    del();
  } else {
    setCursorPosition(0);
    insert(QString(moins));
  }
  if (ancre != bout) {
    setSelection(apres(ancre), apres(bout) - apres(ancre));
  } else {
    setCursorPosition(apres(bout));
  }
}

void champnumqt::colle(QClipboard::Mode mode) { tape(QApplication::clipboard()->text(mode)); }

QMenu* champnumqt::menucontextuel()
{
  // The entries of a line edit's standard menu, with Qt's own (translated) texts; Paste types
  // the clipboard's text.
  auto* menu = new QMenu(this);
  auto entree = [this, menu](const char* texte, QKeySequence::StandardKey touche, bool actif,
                             const std::function<void()>& f) {
    QString t = QLineEdit::tr(texte);
    const QString raccourci = QKeySequence(touche).toString(QKeySequence::NativeText);
    if (!raccourci.isEmpty()) {
      t += QLatin1Char('\t') + raccourci;
    }
    QAction* a = menu->addAction(t);
    a->setEnabled(actif);
    connect(a, &QAction::triggered, this, f);
    return a;
  };
  const bool selection = hasSelectedText();
  entree("&Undo", QKeySequence::Undo, isUndoAvailable(), [this] { undo(); });
  entree("&Redo", QKeySequence::Redo, isRedoAvailable(), [this] { redo(); });
  menu->addSeparator();
  entree("Cu&t", QKeySequence::Cut, selection, [this] { cut(); });
  entree("&Copy", QKeySequence::Copy, selection, [this] { copy(); });
  QAction* coller = entree("&Paste", QKeySequence::Paste, !QApplication::clipboard()->text().isEmpty(),
                           [this] { colle(QClipboard::Clipboard); });
  coller->setObjectName(QStringLiteral("edit-paste"));
  entree("Delete", QKeySequence::UnknownKey, selection, [this] { del(); });
  menu->addSeparator();
  entree("Select All", QKeySequence::SelectAll, !text().isEmpty() && selectedText() != text(),
         [this] { selectAll(); });
  return menu;
}

void champnumqt::keyPressEvent(QKeyEvent* e)
{
  if (e->matches(QKeySequence::Paste)) {
    colle(QClipboard::Clipboard);
    e->accept();
    return;
  }
  // A printable character without a command modifier is typed; everything else (cursor moves,
  // Backspace, Delete, undo, cut, copy, selection, Return, Escape) is the line edit's own.
  const QString t = e->text();
  const bool commande = (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
  if (!t.isEmpty() && t[0].isPrint() && !commande) {
    tape(t);
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void champnumqt::mouseReleaseEvent(QMouseEvent* e)
{
  if (e->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
    deselect();
    colle(QClipboard::Selection);
    e->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

void champnumqt::contextMenuEvent(QContextMenuEvent* e)
{
  QMenu* menu = menucontextuel();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
}

void champnumqt::dropEvent(QDropEvent* e)
{
  if (!e->mimeData()->hasText()) {
    e->ignore();
    return;
  }
  deselect();
  setCursorPosition(cursorPositionAt(e->position().toPoint()));
  tape(e->mimeData()->text());
  e->acceptProposedAction();
  QDragLeaveEvent fin; // hides the drop cursor the drag showed
  QLineEdit::dragLeaveEvent(&fin);
}

} // namespace harmonie
