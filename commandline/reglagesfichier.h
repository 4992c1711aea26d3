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
// The label font sizes and font name lengths a file may hold.
inline constexpr int taillepolicemin = 1;
inline constexpr int taillepolicemax = 200;
inline constexpr std::size_t longueurpolicemax = 200;

// The time span OK gives the time graph: the periods over the frequency, widened to whole
// graduation steps.
double intervalledes(double periodes, int frequence);

// Everything a setup holds, as the controls hold it; the member initializers are the program's
// start values.
struct reglageslus {
  // The signal.
  formesignal forme = formesignal::libre;
  int moyenne = 0; // mean slider position
  std::array<int, nbrangs + 1> amplitudes{}; // slider positions (element 0 unused)
  std::array<int, nbrangs + 1> phases{}; // degrees: -90, 0, 90, 180 (element 0 unused)
  // The parameters dialog's fields.
  int frequence = 100;
  double valeur100 = 1.0;
  double periodes = 1.0;
  int coefmoyenne = fenetresynthese::moyennemax / 100; // the mean slider's range in hundreds
  int increment = 5; // the sliders' key increment
  // The filter.
  typefiltre filtre = typefiltre::sans;
  int molettef0 = molette::minimum; // knob position
  int decadef0 = 1; // the knob's decade
  std::optional<double> f0tape; // a typed f0, shown in place of the knob's
  int positionamortissement = fenetresynthese::positionamort(0.707); // track bar
  // What is shown.
  std::array<bool, nbrangs + 1> voirharmoniques{};
  bool voirsignal = false;
  bool voirsortie = true;
  bool spectreentree = false;
  bool spectresortie = false;
  bool voirvaleurs = false;
  echellespectre echelle = echellespectre::pourcent;
  // The graphs' settings.
  bool fondnoir = true;
  bool quadrillage = false;
  bool pointille = true;
  bool axesorigine = true;
  int longueurgraduations = 3;
  std::string police = "Arial";
  int taillepolice = 8;
  // The colours, in the order of the parameters dialog's colour labels.
  std::array<couleur, dialogueparametres::nbcouleurs> couleurs = couleursdepart();
  int largeurcopie = 567;
  int hauteurcopie = 416;
  bool impression = false; // copies and exports made for paper
  bool transitoire = false; // the time graph shows the signal switched on
  double periodestransitoire = affichage{}.periodestransitoire;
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
