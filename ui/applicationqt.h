#pragma once
// The desktop program: the program's logic and its Qt windows, created in the program's order
// (synthesizer window, parameters dialog, time-graph window, spectrum window, then the windows
// of the tools menu).
#include <array>
#include <memory>

#include "ui/fenetregrapheqt.h"
#include "ui/fenetremesuresqt.h"
#include "ui/dialogueparametresqt.h"
#include "ui/fenetresyntheseqt.h"
#include "ui/imageqt.h"
#include "ui/servicesqt.h"
#include "ui/ecouteqt.h"
#include "ui/menufichierqt.h"
#include "windows/programme.h"

namespace harmonie {

// Follows which of the program's windows was activated last, so that the dialog reloads its
// fields only when the user comes to it from another of them.
class suiviactivation : public QObject {
public:
  explicit suiviactivation(class applicationqt& a) : a_(a) {}

protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

private:
  applicationqt& a_;
  QObject* derniere_ = nullptr;
};

// Waits for the window manager to frame the synthesizer and time-graph windows, then has them
// placed once more for the frames it drew.
class suivicadres : public QObject {
public:
  explicit suivicadres(class applicationqt& a) : a_(a) {}
  // Whether the windows have been placed for the frames drawn (or given up waiting).
  bool fait() const { return fait_; }
  // No frame came in time: the windows stay placed for the frames assumed.
  void abandonne();

protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

private:
  void termine();
  applicationqt& a_;
  bool fait_ = false;
};

class applicationqt {
public:
  applicationqt();
  applicationqt(const applicationqt&) = delete;
  applicationqt& operator=(const applicationqt&) = delete;

  // Shows the synthesizer and time-graph windows, their frames inside the screen.
  void montre();
  // After any user action, once: the action is over (programme::finaction), every window
  // follows it and the pictures it asked for are drawn, each once.
  void actualisetout();
  // "Mesures" of the tools menu: opens the window (placed beside the synthesizer window the first
  // time), or brings it to the front.
  void montremesures();
  // "Réponse du filtre" of the tools menu: the same for the Bode plot.
  void montrebode();
  // "Fenêtres", "Graphes temporels": the time graph back on screen (closed with its close box, it
  // was minimized, which a desktop without a task bar cannot undo), in front and active.
  void ramenegraphe();
  // "Fenêtres", "Spectre(s)": the spectrum window back while a spectrum light is on.
  void ramenespectres();
  // "Fenêtres", "Disposer": the open windows tiled over the screen, none covering another where
  // the screen has room; in projection the graph windows take all the room the others leave.
  void disposetout();
  // "Affichage", "Projection": the graphs drawn larger, the open windows laid out so that the
  // graph windows take all the room the synthesizer window and the others leave (and again when
  // one opens or closes), the synthesizer window's displays zoomed; false: everything back as it
  // was.
  void projette(bool oui);
  // "Affichage", "Copies pour impression": copies made for paper.
  void imprime(bool oui);

  servicesqt services;
  imageqt imagegraphe, imagespectre, imagebode;
  programme logique;
  // The setup file open, which the menu "Fichier" opens and saves.
  reglagesouverts document{logique};
  std::unique_ptr<fenetresyntheseqt> synth;
  std::unique_ptr<dialogueparametresqt> parametres;
  std::unique_ptr<fenetregrapheqt> graphe;
  std::unique_ptr<fenetregrapheqt> spectres;
  std::unique_ptr<fenetremesuresqt> mesures;
  std::unique_ptr<fenetregrapheqt> bode;
  std::unique_ptr<ecouteqt> ecouteur;
  std::unique_ptr<menufichierqt> fichier;
  suiviactivation activation{*this};
  suivicadres cadres{*this};

private:
  friend class suivicadres;
  void construitgraphes();
  void construitoutils();
  void construitfenetres();
  void construitfichier();
  // Every window of the program, the synthesizer's first; the three graph windows.
  std::array<QWidget*, 6> fenetres() const;
  std::array<QWidget*, 3> graphes() const;
  // The synthesizer window's title: its own, then the open file's name and whether it changed.
  void montretitre();
  void construitaffichage();
  // Every window shows its models again once an action is over: labels, lights, the windows the
  // logic opened or closed, Mesures, the listening; the projected screen laid out again.
  void suisaction();
  // In projection, the open windows laid out, the graph windows sharing the room the others
  // leave (see disposetout).
  void placeprojetes();
  // Whether a window is open: shown and not minimized, or about to show. Which of fenetres() are
  // (the dialog left out), a bit each; those that were when the projected screen was last laid
  // out.
  bool ouverte(const QWidget& w) const;
  unsigned ouvertes() const;
  unsigned ouvertesprojetees_ = 0;
  // In projection, the windows laid out again when one opened or closed since.
  void suisprojection();
  // The shortcuts of the synthesizer window's menus also act from the graph windows and Mesures.
  void partageraccourcis();
  // The spectrum window opening: over the synthesizer window, clear of the others when there is
  // room.
  void placespectres();
  QAction* actionprojection_ = nullptr;
  QAction* actionimpression_ = nullptr;
  QAction* actiontransitoire_ = nullptr;
  // Where the windows shown were before the projection.
  std::vector<std::pair<QWidget*, QRect>> avantprojection_;
  void retiensplaces();
  void dispose(const QMargins& cadre);
  void synchronisespectres();
  void synchroniseparametres();
  void synchronisemesures();
  void synchronisebode();
  // Where a window opened from the tools menu goes the first time: beside the synthesizer
  // window, within the screen, clear of the other open windows.
  void placeoutil(QWidget& w);
  bool spectresplace_ = false;
  bool parametresplace_ = false;
  bool mesuresplace_ = false;
  bool bodeplace_ = false;
};

} // namespace harmonie
