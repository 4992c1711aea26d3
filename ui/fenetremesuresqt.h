#pragma once
// The "Mesures" window: the measurements of the current state in two tables (per rank, and the
// whole signals), following every change while it is open; "Copier" puts both tables on the
// clipboard as HTML and as tab-separated text.
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include "physics/etat.h"
#include "physics/mesures.h"

namespace harmonie {

class fenetremesuresqt : public QWidget {
public:
  explicit fenetremesuresqt(const etatsynth& e, QWidget* parent = nullptr);

  // Shows the measurements of the state as it is now (nothing while the window is hidden).
  void synchronise();
  // Both tables to the clipboard: text/html, and text/plain with the system's decimal separator.
  void copie();

protected:
  void showEvent(QShowEvent* e) override;

private:
  void remplis(QTableWidget* t, const struct tableau& contenu);
  const etatsynth& e_;
  QTableWidget* rangs_;
  QTableWidget* totaux_;
  QLabel* legende_;
};

} // namespace harmonie
