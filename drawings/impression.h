#pragma once
// Copies for paper: the print palette (dark curves on white, each colour standing out of white
// paper by 4.5:1 at least, told apart in a grey print by its lightness or its dotted pen), black
// axes and texts, a white background, and the time graph's legend naming its curves.
#include <array>
#include <string>
#include <vector>

#include "drawings/dessin.h"

namespace harmonie {

namespace papier {

inline constexpr couleur fond = teintes::blanc;
inline constexpr couleur axes = teintes::noir;
inline constexpr couleur synthese = teintes::noir; // the synthesized signal, the filter's input
inline constexpr couleur signalideal = rgb(0, 0, 150); // drawn dotted
inline constexpr couleur sortie = rgb(168, 0, 0);
inline constexpr couleur spectreentree = rgb(0, 0, 150);
inline constexpr couleur spectresortie = rgb(168, 0, 0);
// The ranks drawn alone (element 0 unused), each of its own lightness.
inline constexpr std::array<couleur, nbrangs + 1> harmoniques{
    teintes::noir,      rgb(67, 0, 0),   rgb(0, 0, 255),   rgb(0, 50, 50),   rgb(0, 100, 0),
    rgb(76, 50, 0),     rgb(176, 0, 118), rgb(88, 0, 177), rgb(0, 95, 191),  rgb(63, 78, 0),
    rgb(192, 48, 0),    rgb(106, 106, 106), rgb(0, 128, 77)};

} // namespace papier

// The state with the print palette in place of the user's colours.
void enpalettepapier(affichage& a);

// One curve of the time graph as its legend names it, in the language in use.
struct courbenommee {
  std::string nom; // "Signal", "Signal idéal", "Sortie", "Sortie permanente", "Harmonique 3"
  couleur coul;
  stylecrayon trait;
};

// The curves the time graph shows, in the order it draws them (switched on: the input, then with
// a filter the output and the steady output).
std::vector<courbenommee> courbestemps(const etatsynth& e);

// The legend of those curves in the top right corner of a W x H drawing: on a white box, a
// short line of each curve's colour and pen beside its name.
void legendetemps(const etatsynth& e, cible& c, int W);

} // namespace harmonie
