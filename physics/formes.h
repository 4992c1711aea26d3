#pragma once
// Waveform presets: the control positions each preset loads, and the ideal waveforms.
#include <array>

#include "physics/etat.h"

namespace harmonie {

struct preset {
  formesignal forme;
  int moyenne; // mean-value slider position (percent of ampmax)
  std::array<int, nbrangs> amplitudes; // amplitude sliders of ranks 1..nbrangs (percent)
  std::array<positionphase, nbrangs> phases; // phase switches of ranks 1..nbrangs
  bool moyennenulle; // the mean value goes to 0, not to moyenne (free synthesis, square, triangle)
};

// The presets in button order.
extern const std::array<preset, nbformes> presets;
const preset& presetde(formesignal f);

// Value at time t (seconds, t >= 0) of the ideal waveform of the state's preset (0 for free
// synthesis).
double signalideal(const etatsynth& e, double t);

} // namespace harmonie
