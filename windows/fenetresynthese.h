#pragma once
// The synthesizer window's logic: its controls as models, its handlers and the start-up. The Qt
// window only shows these models and reports what the user does to them.
#include <array>
#include <string>

#include "controls/afficheurs.h"
#include "controls/boutonlampe.h"
#include "controls/commutateur.h"
#include "controls/curseur.h"
#include "controls/led.h"
#include "controls/molette.h"
#include "physics/etat.h"
#include "windows/rafraichissement.h"
#include "windows/services.h"

namespace harmonie {

class Tfensynth {
public:
  // Runs depart: the state gets its start values; nothing is drawn.
  Tfensynth(etatsynth& e, services& s);
  Tfensynth(const Tfensynth&) = delete;
  Tfensynth& operator=(const Tfensynth&) = delete;

  // The windows created after this one; until then nothing is redrawn.
  void relie(fenetregraphe& graphe, fenetregraphe& spectres);

  // Mean value and harmonics.
  curseur VrSlidermoy{-400, 400, 0, 5};
  afficheurnum VrNummoy{-999, 999, 3};
  std::array<curseur, 13> Vramp; // ranks 1..12
  std::array<afficheurnum, 13> VrNumamp; // ranks 1..12
  std::array<commutateur, 13> VrSwitch; // ranks 1..12
  std::array<afficheurnum, 13> VrNumph; // ranks 1..12
  std::array<led, 22> VrCheckLed; // 1..12 harmonics, 13 "voir signal", 14..18 filters, 19..21 output
  etiquette Label2{"Hz"}; // unit of the frequency
  etiquette Label5{"1"}; // value of 100 %
  etiquette Label6{"1"}; // frequency

  // Presets.
  std::array<boutonlampe, 7> VrPowerButton; // 1..6

  // Filter.
  afficheurnum VrNum1{0, 999, 3}; // f0 in the unit of Label11
  etiquette Label11{"Hz"};
  etiquette Label12{"Label12", false}; // a typed f0
  molette VrWheel1;
  barre VrTrackBar1;
  afficheurdecimal VrDigitGroup1; // m
  etiquette GroupBox3{"Bande pass -3dB"};
  afficheurnum VrNum3{0, 999, 3}; // bandwidth
  etiquette Label13{"Hz"};
  int VrBitmapImage1 = 0; // picture of the filter's transfer function, 0..4

  // Handlers.
  void VrSlidermoyChange();
  void VrampChange(int k);
  void VrSwitchChange(int k);
  void VrCheckLedChange(int k); // 1..12
  void VrCheckLed13Change();
  void VrPowerButtonClick(int k); // 1..6
  void entre(int k, int touche); // Enter on preset button k
  void VrWheel1Change();
  void entrefrqmanu();
  // The typed f0's rule (a number above 0.5 and at most 1000000), and what a typed f0 does.
  static bool f0tapevalide(const std::string& texte);
  void prendsf0tape(double v);
  void VrTrackBar1Change();
  void VrCheckLedFiltreChange(int k); // 14..18
  void VrCheckLed19Change();
  void VrCheckLed20Change();
  void VrCheckLed21Change();
  void VrDemoButton2Click(); // "Parametres"
  void VrDemoButton1Click(); // "Quitter"

  // Routines.
  void depart();
  void preregle();
  void allumebouton(int k);
  void affichebande();
  void affichefrequence();
  // demilargeur from the time-graph window's width, then a full refresh.
  void etaperedessin();
  // True once the graph windows exist and the time-graph window can hold a graph.
  bool graphepossible() const;

  evenement montreparametres; // shows the parameters dialog
  evenement fermeture; // closes the main window, which ends the program

  static constexpr const char* lettresfiltre = " SBHPC"; // LEDs 14..18 -> letters

private:
  void relie_controles();
  void montrespectre(bool entree, bool coche);

  etatsynth& e_;
  services& s_;
  groupeled filtres_;
  fenetregraphe* fengraphe_ = nullptr;
  fenetregraphe* fenspectres_ = nullptr;
};

} // namespace harmonie
