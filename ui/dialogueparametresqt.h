#pragma once
// The parameters dialog: fixed frame without a close box, not modal; its fields are reloaded
// from the state each time it becomes active; OK validates and applies them.
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <functional>

#include "ui/champnumqt.h"
#include "windows/dialogueparametres.h"

class QCheckBox;
class QRadioButton;

namespace harmonie {

// A label that reports clicks.
class etiquetteclic : public QLabel {
public:
  etiquetteclic(const QString& texte, QWidget* parent, std::function<void()> clic);

protected:
  void mousePressEvent(QMouseEvent* e) override;

private:
  std::function<void()> clic_;
};

class dialogueparametresqt : public QWidget {
public:
  static constexpr int largeur = 458;
  static constexpr int hauteur = 394;

  dialogueparametresqt(dialogueparametres& logique, std::function<void()> actualisetout);

  // Follows the logic: visibility, label texts and colours.
  void synchronise();
  // The dialog became active coming from another window of the program: fields reloaded from the
  // state. (Coming back from its own message or input boxes reloads nothing, so that a refused
  // entry stays as typed.)
  void active();
  // Brings the dialog in front of the other windows and activates it.
  void amene();

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  std::function<void()> agit(std::function<void()> f);
  QLineEdit* champlibre(champtexte& modele, QWidget* cadre, QRect place, const char* nom);
  void construitsignal();
  void construitsynthetiseur();
  void construitspectres();
  void construitcopie();
  void construitgraphiques();
  void construitcouleurs(QWidget* cadre);
  dialogueparametres& l_;
  std::function<void()> actualisetout_;
  champnumqt* champfrequence_ = nullptr;
  champnumqt* champcoefmoyenne_ = nullptr;
  champnumqt* champincrement_ = nullptr;
  QLineEdit* champvaleur100_ = nullptr;
  QLineEdit* champperiodes_ = nullptr;
  QLabel* textegraduations_ = nullptr;
  QLabel* textelargeurcopie_ = nullptr;
  QLabel* textehauteurcopie_ = nullptr;
  std::array<QLabel*, dialogueparametres::nbcouleurs> couleurs_{};
  QCheckBox* quadrillage_ = nullptr;
  QCheckBox* fondnoir_ = nullptr;
  std::array<QRadioButton*, 2> grilles_{}; // solid, dotted
  // In echellespectre order; none for decibels, chosen in the spectrum window.
  std::array<QRadioButton*, nbechellesspectre> spectres_{};
};

} // namespace harmonie
