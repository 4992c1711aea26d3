#pragma once
// Waveform presets: the table of control positions for each preset, and the ideal waveforms.
#include <array>
#include <optional>

#include "physics/etat.h"

namespace harmonie {

struct preset {
  char lettre; // typesignal
  int moyenne; // mean-value slider position (percent of ampmax)
  std::array<int, 12> amplitudes; // amplitude sliders of ranks 1..12 (percent)
  std::array<int, 12> commutateurs; // phase switch offsets of ranks 1..12 (0..3)
};

// The six presets in button order: S, C, T, M, B, R.
extern const std::array<preset, 6> presets;

// The row of a letter, or nothing for an unknown letter.
std::optional<preset> presetde(char lettre);

// The phase switch's positions: offset 0..3 -> phase in degrees.
inline constexpr std::array<int, 4> phasescommutateur{-90, 0, 90, 180};

// Phase in degrees of a switch offset: phasescommutateur[offset], 0 for an offset outside 0..3.
int phasecommutateur(int offset);

// Value at time t (seconds, t >= 0) of the ideal waveform of the current typesignal.
double signalideal(const etatsynth& e, double t);

} // namespace harmonie
