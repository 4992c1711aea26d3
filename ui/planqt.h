#pragma once
// Where the parts of the program's windows are, for the end-to-end tests: when the environment
// variable HF_PLAN names a file, each time one of the windows is shown the file is written anew
// with every shown window's title and, a line each, the rectangle of each of its named parts in
// the window's own coordinates: "title<TAB>name<TAB>x<TAB>y<TAB>width<TAB>height". The tests
// find the controls by their names, never by coordinates copied from the program.
#include <QObject>
#include <QString>

namespace harmonie {

class planqt : public QObject {
public:
  // Watches the application's windows when HF_PLAN is set (nothing otherwise).
  static void installe();

protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

private:
  explicit planqt(QString fichier) : fichier_(std::move(fichier)) {}
  void ecris() const;
  QString fichier_;
};

} // namespace harmonie
