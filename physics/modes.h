#pragma once
// The modes the user chooses: the waveform preset, the filter type, the spectrum scale, the
// position of a phase switch. Their letters and numbers belong to the edges (the command line,
// files): the program works with these names.
#include <optional>

namespace harmonie {

// The presets, in the order of their buttons.
enum class formesignal { libre, carre, triangle, monoalternance, bialternance, redressement };
inline constexpr int nbformes = 6;

// The filter types, in the order of their lights.
enum class typefiltre { sans, passebas, passehaut, passebande, coupebande };
inline constexpr int nbfiltres = 5;

// What the spectra's lines stand for: percent of the value of 100 %, peak amplitude, RMS value.
// The spectra's scales: percent of the value of 100 %, amplitude, RMS value, and decibels
// (20 log10 of each line's amplitude over the value of 100 %).
enum class echellespectre { pourcent, amplitude, efficace, decibels };
inline constexpr int nbechellesspectre = 4;

// The four detents of a phase switch, from the bottom: -90, 0, 90 and 180 degrees.
enum class positionphase { moins90, zero, plus90, plus180 };
inline constexpr int nbpositionsphase = 4;

constexpr int degres(positionphase p) { return 90 * (static_cast<int>(p) - 1); }

// The detent of a switch at offset 0..3 and its phase in degrees (0 for any other offset).
constexpr int phasecommutateur(int cran)
{
  return cran >= 0 && cran < nbpositionsphase ? degres(static_cast<positionphase>(cran)) : 0;
}

// The detent whose phase is d degrees, if one is.
constexpr std::optional<positionphase> positionde(long long d)
{
  for (int k = 0; k < nbpositionsphase; ++k) {
    if (degres(static_cast<positionphase>(k)) == d) {
      return static_cast<positionphase>(k);
    }
  }
  return std::nullopt;
}

// Each mode's place in its list (the button, light or detent it goes with), and back.
template <class Mode>
constexpr int indice(Mode m)
{
  return static_cast<int>(m);
}

} // namespace harmonie
