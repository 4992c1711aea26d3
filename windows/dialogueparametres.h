#pragma once
// The parameters dialog's logic: five fields applied by OK, and settings applied at once.
#include <array>
#include <string>

#include "controls/afficheurs.h"
#include "controls/champs.h"
#include "physics/etat.h"
#include "windows/fenetresynthese.h"
#include "windows/rafraichissement.h"
#include "windows/services.h"

namespace harmonie {

class TForm2 {
public:
  TForm2(etatsynth& e, services& s, Tfensynth& fensynth);
  TForm2(const TForm2&) = delete;
  TForm2& operator=(const TForm2&) = delete;

  // The spectrum window, redrawn by the spectrum-scale buttons.
  void relie(fenetregraphe& spectres) { spectres_ = &spectres; }

  // Signal and synthesizer fields.
  champnum VrNumEdit1{0, 1000000}; // frequency
  champtexte VrStrEdit1; // value of 100 %
  champtexte VrStrEdit2; // number of periods
  champnum VrNumEdit2{0, 10, 4}; // coefficient of the mean slider's range
  champnum VrNumEdit3{1, 10, 5}; // key increment

  // Graph settings.
  bool choixquad = false; // "Quadrillage"
  int RadioGroup1 = 1; // "Plein", "Pointillés"
  bool CheckBox1 = true; // "Fond noir"
  etiquette Label6{"Longueur graduations:  3"};
  etiquette Label25{"14,9"}; // copy width
  etiquette Label27{"11"}; // copy height
  std::array<bool, 4> RadioButton{false, true, false, false}; // 1 "% amp", 2 "Ampl", 3 "RMS"

  // The eighteen colour labels, in the order of couleurs().
  struct etiquettecouleur {
    const char* nom;
    const char* texte;
    int x, y;
  };
  static const std::array<etiquettecouleur, 18>& couleurs();
  std::array<etiquette, 18> Labelcouleur;
  couleur& couleurde(int i); // the state's colour that label i sets

  bool visible = false;
  evenement survisibilite;
  void montre();
  void cache();

  // Handlers.
  void initparamsignal(); // the dialog became active
  void OKbuttClick();
  void couleurclic(int i); // autclix, Label24Click, ... Label31Click
  void choixquadClick(bool coche);
  void RadioGroup1Click(int item);
  void CheckBox1Click(bool coche);
  void Label6Click(); // graduation length
  void VrDemoButton2Click(); // "Type graduations"
  void Label25Click(); // copy width
  void Label27Click(); // copy height
  void RadioButtonClick(int k); // 1..3

  // What OK accepts: a frequency in Hz, a value of 100 %, a number of periods.
  static bool frequencevalide(long long f);
  static bool valeur100valide(double a);
  static bool periodesvalides(double n);
  // The copy size set at once (from the command line), its labels following.
  void prendstaillecopie(dimensions d);
  static std::string legendecopie(int pixels);
  // A copy size in whole pixels that the copy size boxes could give (over 50, under 30 cm).
  static bool taillecopievalide(int pixels);

  static constexpr double cmparpixel = 0.02644;
  // Above this, a value of 100 % could overflow the signal values (mean up to 900 %, twelve
  // harmonics, filter gains up to 5000, and the graph's margins).
  static constexpr double amplitudemax = 1e300;
  static constexpr double frequencemax = 999999; // Hz, "<1MHz"

private:
  void taillecopie(int& pixels, etiquette& label, const char* titre, const char* invite);
  etatsynth& e_;
  services& s_;
  Tfensynth& fensynth_;
  fenetregraphe* spectres_ = nullptr;
};

} // namespace harmonie
