#pragma once
// The graph windows (time graph, spectra, filter response): a row of flat buttons over an image that takes the size
// of its picture. The logic reads the outer size: the client size plus a fixed nominal frame.
#include <QWidget>
#include <functional>

#include "windows/fenetregraphe.h"
#include "ui/imageqt.h"
#include "ui/instruments/boutons.h"

namespace harmonie {

class boutonplat;

// Shows an image's picture at its logical size, sharp at any device-pixel ratio.
class vueimage : public QWidget {
public:
  vueimage(imageqt& img, QWidget* parent);

protected:
  void paintEvent(QPaintEvent*) override;

private:
  imageqt& img_;
};

class fenetregrapheqt : public QWidget {
public:
  static constexpr int cadrelargeur = 16; // nominal frame added to the client size
  static constexpr int cadrehauteur = 36;

  struct bouton {
    QString nom, legende, bulle;
    boutonplat::dessin picto;
    std::function<void()> action;
  };

  // fermeture: what the user's close request does (minimize or hide, through the logic).
  fenetregrapheqt(const QString& titre, fenetregraphe& logique, imageqt& img,
                  std::vector<bouton> boutons, std::function<void()> surtaille,
                  std::function<void()> fermeture, std::function<void()> actualisetout);

  // Follows the logic's visibility.
  void synchronise();

protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

private:
  fenetregraphe& l_;
  imageqt& img_;
  vueimage* vue_;
  std::function<void()> surtaille_;
  std::function<void()> fermeture_;
  std::function<void()> actualisetout_;
};

} // namespace harmonie
