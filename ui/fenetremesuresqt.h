#pragma once
// The "Mesures" window: the measurements of the current state in two tables (per rank, and the
// whole signals), following every change while it is open; "Copier" puts both tables on the
// clipboard as HTML and as tab-separated text, "Enregistrer…" saves them as CSV; every number in
// the user's convention.
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include "windows/fenetremesures.h"

namespace harmonie {

class fenetremesuresqt : public QWidget {
public:
  explicit fenetremesuresqt(fenetremesures& logique, QWidget* parent = nullptr);

  // Follows the logic's visibility, and shows the measurements of the state as it is now
  // (nothing while the window is hidden).
  void synchronise();
  // Both tables to the clipboard: text/html, and text/plain, with the user's decimal separator.
  void copie();

protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

private:
  void largeurspremieres(); // the first columns, as wide as their longest names
  void remplis(QTableWidget* t, const struct tableau& contenu);
  fenetremesures& l_;
  QTableWidget* rangs_;
  QTableWidget* totaux_;
  QTableWidget* transitoire_;
  QLabel* legende_;
};

} // namespace harmonie
