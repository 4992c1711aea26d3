#pragma once
// The synthesizer window's menu "Fichier": the setup files opened, saved, listed as recent, and
// dropped on any of the program's windows; and the question asked before unsaved changes would be
// lost, to the open file or to a lesson never saved.
#include <QMenu>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "commandline/reglagesouverts.h"

namespace harmonie {

class menufichierqt : public QObject {
public:
  // Fills the menu; `fenetre` is the dialogs' parent; `actualise` shows every window's models
  // again after a file changed them.
  menufichierqt(QMenu* menu, QWidget* fenetre, reglagesouverts& document, services& s, std::function<void()> actualise);

  // The menu's entries.
  void nouveau();
  void ouvre();
  bool enregistre();
  bool enregistresous();
  // Opens the file after asking about unsaved changes; false when it was refused or the user
  // cancelled.
  bool ouvrefichier(const QString& chemin);
  // A file the command line opened: listed as recent.
  void ouvert(const QString& chemin);
  // Before the program ends or the state is replaced: true to go on (nothing to save, saved, or
  // the changes given up), false when the user cancelled or saving failed.
  bool peutcontinuer();
  // The windows on which a dropped file is opened.
  void accepteglisser(QWidget* fenetre);

  QStringList recents() const;

protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

private:
  // Reads and applies a file, without asking.
  bool lis(const QString& chemin);
  bool ecris(const QString& chemin);
  // Where the file dialogs open: the open lesson's folder, else the last one opened or saved,
  // else the home folder.
  QString dossierdepart() const;
  void retiens(const QString& chemin);
  void remplisrecents();

  QWidget* fenetre_;
  reglagesouverts& document_;
  services& s_;
  std::function<void()> actualise_;
  QMenu* recents_ = nullptr;
  QString glisse_; // the file being dragged over a window
};

// The file dialogs' filter of setup files.
QString filtrereglages();

} // namespace harmonie
