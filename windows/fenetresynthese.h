#pragma once
// The synthesizer window's logic: its controls as models, its handlers and the start-up. The Qt
// window only shows these models and reports what the user does to them.
#include <array>
#include <string>

#include "controls/afficheurs.h"
#include "controls/barre.h"
#include "controls/boutonlampe.h"
#include "controls/commutateur.h"
#include "controls/curseur.h"
#include "controls/led.h"
#include "controls/molette.h"
#include "graph/arrondis.h"
#include "graph/langue.h"
#include "physics/etat.h"
#include "windows/changements.h"
#include "windows/services.h"

namespace harmonie {

// One harmonic's column: its light (the rank drawn alone), its amplitude and its phase.
struct colonnerang {
  led voir;
  afficheurnum affichageamplitude{0, 9999, 2};
  curseur amplitude{reglagesdecrits::amplitude.minimumentier(), reglagesdecrits::amplitude.maximumentier(),
                    reglagesdecrits::amplitude.departentier(), reglagesdecrits::increment.departentier()};
  commutateur phase;
  afficheurnum affichagephase{-200, 9999, 3};
};

class fenetresynthese {
public:
  // Runs depart: the state gets its start values; nothing is drawn.
  fenetresynthese(etatsynth& e, services& s);
  fenetresynthese(const fenetresynthese&) = delete;
  fenetresynthese& operator=(const fenetresynthese&) = delete;

  // Frequency panel.
  etiquette textefrequence{"1"};
  etiquette unitefrequence{"Hz"};
  etiquette textevaleur100{"1"};

  // The mean slider's range at start and after a preset, in percent of the value of 100 %.
  static constexpr int moyennemax = reglagesdecrits::coefmoyenne.departentier() * 100;
  // A typed f0: above f0tapemin and at most f0tapemax, in Hz.
  static constexpr double f0tapemin = reglagesdecrits::f0.minimum;
  static constexpr double f0tapemax = reglagesdecrits::f0.maximum;
  // The damping the track bar sets: its position / positionsparamort, at least amortmin.
  static constexpr double positionsparamort = 1 / reglagesdecrits::amortissement.pas;
  static constexpr double amortmin = reglagesdecrits::amortissement.minimum;
  static constexpr double amortmax = reglagesdecrits::amortissement.maximum;
  static_assert(barre::maximum == amortmax * positionsparamort, "the track bar's travel is the damping's range");
  // The track bar's position for a damping m.
  static int positionamort(double m) { return arrondientier(m * positionsparamort); }

  // Mean value and harmonics.
  curseur curseurmoyenne{-moyennemax, moyennemax, reglagesdecrits::moyenne.departentier(),
                         reglagesdecrits::increment.departentier()};
  afficheurnum affichagemoyenne{-999, 999, 3};
  std::array<colonnerang, nbrangs + 1> rangs; // ranks 1..nbrangs
  led lampesignalideal; // "voir signal": the preset's ideal waveform drawn

  // Presets, in button order.
  std::array<boutonlampe, nbformes> boutonsformes;
  boutonlampe& boutonforme(formesignal f) { return boutonsformes[static_cast<std::size_t>(indice(f))]; }

  // Filter: one light per type, in typefiltre order, one of them lit.
  std::array<led, nbfiltres> lampesfiltres;
  led& lampefiltre(typefiltre t) { return lampesfiltres[static_cast<std::size_t>(indice(t))]; }
  typefiltre schemafiltre = typefiltre::sans; // the transfer function pictured
  afficheurnum affichagef0{0, 999, 3}; // f0 from the knob, in the unit of unitef0
  etiquette unitef0{"Hz"};
  etiquette textef0tape{"", false}; // a typed f0, in place of the knob's number and unit
  molette molettef0;
  // What the knob remembers: its decade, and its last reading (0..100), which tells a turn
  // across the top.
  struct memoiremolette {
    int decade = 1;
    int lecture = 0;
  };
  memoiremolette memoiref0;
  barre barreamortissement;
  afficheurdecimal affichageamortissement;
  // Shown for the band-pass; its caption in the language in use when the window is built.
  etiquette cadrebande{traduit("fenetresynthese", "Bande pass -3dB")};
  afficheurnum affichagebande{0, 999, 3};
  etiquette unitebande{"Hz"};

  // Output of the filter.
  led lampesortie; // "Superposer sortie et entrée en f (t)"
  led lampespectreentree;
  led lampespectresortie;

  // Handlers.
  void surmoyenne();
  void suramplitude(int rang);
  void surphase(int rang);
  void survoir(int rang);
  void survoirsignalideal();
  void chargeforme(formesignal f);
  void surtoucheforme(formesignal f, int touche); // Enter lights the button only
  void surmolette();
  void demandef0(); // a click on f0: a value typed in a box
  // The typed f0's rule (a number above 0.5 and at most 1000000), and what a typed f0 does.
  static bool f0tapevalide(const std::string& texte);
  void prendsf0tape(double v);
  void suramortissement();
  void surlampefiltre(typefiltre t);
  void survoirsortie();
  void surspectreentree();
  void surspectresortie();
  void ouvreparametres(); // "Parametres"
  void quitte(); // "Quitter"

  // Routines.
  void depart();
  void preregle();
  void allumebouton(formesignal f);
  void affichebande();
  void affichefrequence();
  // Announces a change of the signal: the output, the value range and the graphs follow.
  void rafraichit();

  // What each handler changed; nobody listens during depart, so nothing is drawn then.
  annonce surchangement;
  evenement demandeparametres; // the parameters dialog is to be shown
  evenement demandefermeture; // the main window closes, which ends the program

private:
  void relieleds();
  void relieboutons();
  void montrespectre(bool entree, bool allume);
  void departfiltre();

  etatsynth& e_;
  services& s_;
  groupeled filtres_;
};

} // namespace harmonie
