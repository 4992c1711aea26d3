#pragma once
// The numeric field of the parameters dialog on Qt: a line edit that edits like any other (at the
// cursor, over a selection, undo, cut, copy, paste, drop, context menu) and holds only what could
// have been typed into it; its model follows every change of its text.
#include <QClipboard>
#include <QLineEdit>
#include <QValidator>

#include "controls/champs.h"

class QMenu;

namespace harmonie {

// Accepts exactly the texts the numeric field can hold (champnum::forme); anything else is
// refused whole, so that no path into the line edit can bring in another character.
class validateurnum : public QValidator {
public:
  using QValidator::QValidator;
  State validate(QString& texte, int& position) const override;
};

class champnumqt : public QLineEdit {
public:
  champnumqt(champnum& modele, QWidget* parent);

  // Shows the model's text (after the model was loaded from the state).
  void synchronise();

  // Types the characters of a text one after the other, which is also what pasting or dropping
  // it does: the digits replace the selection, if any, and go in at the cursor (never before a
  // leading "-"); each "-" toggles the leading "-" wherever the cursor is; any other character
  // is dropped. So "12a-3" pasted over "100" selected gives "-123", and pasted at the end of
  // "100" gives "-100123".
  void tape(const QString& saisie);

  // The standard editing menu, its paste going through tape(). The caller owns it.
  QMenu* menucontextuel();

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void dropEvent(QDropEvent* e) override;

private:
  void colle(QClipboard::Mode mode);
  void basculesigne();
  champnum& m_;
};

} // namespace harmonie
