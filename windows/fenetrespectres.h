#pragma once
// The spectrum window's logic: its size, "Copier" and "Valeurs".
#include "physics/etat.h"
#include "windows/fenetregraphe.h"
#include "windows/services.h"

namespace harmonie {

class Tfenspectres : public fenetregraphe {
public:
  static constexpr int largeurdepart = 565;
  static constexpr int hauteurdepart = 288;

  Tfenspectres(etatsynth& e, services& s, image& img);
  image& Image1() override { return img_; }

  void retaille(); // redraws when the drawing is above 150 x 150
  void FormClose() { cache(); }
  void XiButton1Click(); // "Copier"
  void XiButton2Click(); // "Valeurs"

private:
  etatsynth& e_;
  services& s_;
  image& img_;
};

} // namespace harmonie
