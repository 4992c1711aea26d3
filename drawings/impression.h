#pragma once
// Copies for paper: the print palette (dark curves on white, each colour standing out of white
// paper by 4.5:1 at least, told apart in a grey print by its lightness or its pen), black axes and
// texts, a white background, and the time graph's legend naming its curves.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "drawings/dessin.h"
#include "graph/placetextes.h"
#include "graph/reglagesgraphe.h"

namespace harmonie {

namespace papier {

// Two lightnesses (CIE L*): near black, and a middle one 40 above it at least that still stands
// out of white by 4.5:1. Two curves of one picture differ by their lightness or by their pen; the
// input and the output, both solid, also by 40 % in the grey a print gives (`grisimpression`),
// which a pure red does not reach: the output is a deep orange.
inline constexpr couleur fond = teintes::blanc;
inline constexpr couleur axes = teintes::noir;
inline constexpr couleur noir = teintes::noir; // L* 0
inline constexpr couleur nuit = rgb(0, 0, 80); // L* 5
inline constexpr couleur brun = rgb(50, 0, 0); // L* 6
inline constexpr couleur vertnuit = rgb(0, 22, 0); // L* 5
inline constexpr couleur rouge = rgb(226, 0, 0); // L* 47
inline constexpr couleur bleu = rgb(0, 108, 235); // L* 48
inline constexpr couleur vert = rgb(0, 133, 0); // L* 48
inline constexpr couleur magenta = rgb(200, 0, 200); // L* 48
inline constexpr couleur orange = rgb(180, 90, 0); // L* 48, 40 % grey in print
inline constexpr couleur sarcelle = rgb(0, 125, 145); // L* 48
inline constexpr couleur gris = rgb(116, 116, 116); // L* 49

inline constexpr couleur synthese = noir; // the synthesized signal, the filter's input: solid
inline constexpr couleur signalideal = nuit; // dotted
inline constexpr couleur sortie = orange; // solid; the steady output of the switched-on view dotted
inline constexpr couleur spectreentree = noir;
inline constexpr couleur spectresortie = orange;

// A curve's look on paper.
struct trace {
  couleur coul;
  stylecrayon trait;
};
// The ranks drawn alone (element 0 unused): dashed and dotted, each its own pen in its lightness.
inline constexpr std::array<trace, nbrangs + 1> harmoniques{{{noir, stylecrayon::plein},
                                                             {bleu, stylecrayon::tirets},
                                                             {brun, stylecrayon::tirets},
                                                             {vert, stylecrayon::tiretpoint},
                                                             {nuit, stylecrayon::tiretpoint},
                                                             {magenta, stylecrayon::tiretslongs},
                                                             {vertnuit, stylecrayon::tiretslongs},
                                                             {orange, stylecrayon::tiretpointpoint},
                                                             {noir, stylecrayon::tiretpointpoint},
                                                             {sarcelle, stylecrayon::tiretlongpoint},
                                                             {brun, stylecrayon::tiretlongpoint},
                                                             {gris, stylecrayon::tiretlongpointpoint},
                                                             {nuit, stylecrayon::tiretlongpointpoint}}};

} // namespace papier

// The state with the print palette in place of the user's colours.
void enpalettepapier(affichage& a);

// One curve of the time graph as its legend names it, in the language in use.
struct courbenommee {
  std::string nom; // "Signal", "Signal idéal", "Sortie", "Sortie permanente", "Harmonique 3"
  couleur coul;
  stylecrayon trait;
};

// The pen of harmonic k: on paper its own pattern, solid otherwise.
stylecrayon traitharmonique(int k, bool papier);

// The curves the time graph shows, in the order it draws them, with the pens it draws them
// with (papier: a copy for paper); switched on: the input, then with a filter the output and the
// steady output.
std::vector<courbenommee> courbestemps(const etatsynth& e, bool papier);

// The legend of those curves: on a box of the picture's background, a short line of each
// curve's colour and pen beside its name, in the font in use. Its box goes in the top right
// corner of the frame, else in the first of the bottom right, top left and bottom left ones that
// the texts placed already leave free (none when none is); coinlegende, the top right one.
std::optional<boite> boitelegende(const std::vector<courbenommee>& courbes, cible& c, const reglagesgraphe& p, int W,
                                  int H, const placetextes& place);
boite coinlegende(const std::vector<courbenommee>& courbes, cible& c, const reglagesgraphe& p, int W);
void legendetemps(const std::vector<courbenommee>& courbes, cible& c, const reglagesgraphe& p, const boite& b,
                  couleur fond);

} // namespace harmonie
