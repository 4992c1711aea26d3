#pragma once
// A saved setup: the whole state a user sets, written as versioned "clé = valeur" text that ends
// with a mark, read back strictly (any damage refused with the line and what is wrong, a file cut
// short too), and applied through the controls, as the user and the command line set them, so
// that controls and state agree.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "windows/programme.h"

namespace harmonie {

// The first line of every setup file, and the only version written so far.
inline constexpr std::string_view signaturereglages = "# harmonie et filtre : réglages";
inline constexpr int versionreglages = 1;
// The last line of every file written since files end with a mark, and the comment after the
// signature that says so. A file with the mark is whole (keys left out keep their start values);
// one that announces it without it was cut short. Earlier versions, which skip comments, read
// both files; their own files, without the mark, must hold every key the first version wrote.
inline constexpr std::string_view finreglages = "# fin des réglages";
inline constexpr std::string_view annoncefinreglages = "# dernière ligne : « # fin des réglages »";
// Larger files, and longer lines, are refused before anything is read.
inline constexpr std::size_t taillereglagesmax = 1 << 20;
inline constexpr std::size_t longueurlignemax = 1000;
// The font name lengths a file may hold.
inline constexpr std::size_t longueurpolicemax = 200;

// The time span OK gives the time graph: the periods over the frequency, widened to whole
// graduation steps.
double intervalledes(double periodes, int frequence);

// Everything a setup holds, as the controls hold it; the member initializers are the program's
// start values, read from the state's (physics/etat) and the settings' descriptions
// (graph/reglagesdecrits).
struct reglageslus {
  using d = reglagesdecrits;
  // The signal.
  formesignal forme = reglages{}.forme;
  int moyenne = d::moyenne.departentier(); // mean slider position
  std::array<int, nbrangs + 1> amplitudes{}; // slider positions (element 0 unused), all at the start's 0
  std::array<int, nbrangs + 1> phases{}; // degrees: -90, 0, 90, 180 (element 0 unused), all at the start's 0
  // The parameters dialog's fields.
  int frequence = d::frequence.departentier();
  double valeur100 = d::valeur100.depart;
  double periodes = d::periodes.depart;
  int coefmoyenne = d::coefmoyenne.departentier(); // the mean slider's range in hundreds
  int increment = d::increment.departentier(); // the sliders' key increment
  // The filter.
  typefiltre filtre = reglages{}.filtre;
  int molettef0 = molette::minimum; // knob position
  int decadef0 = fenetresynthese::memoiremolette{}.decade; // the knob's decade
  std::optional<double> f0tape; // a typed f0, shown in place of the knob's
  int positionamortissement = fenetresynthese::positionamort(d::amortissement.depart); // track bar
  // What is shown.
  std::array<bool, nbrangs + 1> voirharmoniques = affichage{}.voirharmo;
  bool voirsignal = affichage{}.voirsignal;
  bool voirsortie = affichage{}.voirsortie;
  bool spectreentree = affichage{}.spectreentree;
  bool spectresortie = affichage{}.spectresortie;
  bool voirvaleurs = affichage{}.voirvaleurs;
  echellespectre echelle = affichage{}.unitespectre;
  // The graphs' settings.
  bool fondnoir = affichage{}.fondnoir;
  bool quadrillage = reglagesgraphe{}.quadrillage;
  bool pointille = reglagesgraphe{}.pointille;
  bool axesorigine = reglagesgraphe{}.axesorigine;
  int longueurgraduations = d::longueurgraduations.departentier();
  std::string police = reglagesgraphe{}.police;
  int taillepolice = d::taillepolice.departentier();
  // The colours, in the order of the parameters dialog's colour labels.
  std::array<couleur, dialogueparametres::nbcouleurs> couleurs = couleursdepart();
  int largeurcopie = d::largeurcopie.departentier();
  int hauteurcopie = d::hauteurcopie.departentier();
  bool impression = affichage{}.pourimpression; // copies and exports made for paper
  bool transitoire = affichage{}.voirtransitoire; // the time graph shows the signal switched on
  double periodestransitoire = d::periodestransitoire.depart;
  double intervalletemps = intervalledes(periodes, frequence); // the steady view's span, after "/ 2", "x 2"

  static std::array<couleur, dialogueparametres::nbcouleurs> couleursdepart();
  bool operator==(const reglageslus&) const = default;
};

// A refused file: the line at fault (0 when the whole file is) and the message naming it, in the
// language in use.
struct erreurreglages {
  int ligne = 0;
  std::string message;
};

// What the program's controls hold now.
reglageslus reglagesde(const programme& p);

// The text of a setup file for the program's state, or for a setup.
std::string ecritreglages(const programme& p);
std::string textereglages(const reglageslus& r);

// Reads a setup file: missing keys keep their start values (amplitudes, phases and mean those of
// the preset the file names, the time span the one its periods and frequency give). A file
// without its end mark is refused when it announces it, or lacks a key of the first version.
std::variant<reglageslus, erreurreglages> lisreglages(std::string_view texte);

// Applies a setup through the controls and their handlers: the preset button, the dialog's fields
// and OK, the sliders, switches, lights, the knob or the typed f0, the track bar. The caller ends
// the action (programme::finaction).
void appliquereglages(programme& p, const reglageslus& r);

// Opens a setup file: applied when it is read whole, else the refusal, the program left as it was.
std::optional<erreurreglages> ouvrereglages(programme& p, std::string_view texte);

} // namespace harmonie
