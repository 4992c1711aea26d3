#pragma once
// The sound of the signal, before or after the filter: each rank n played at n x frequence with
// its amplitude and phase (the mean left out: a loudspeaker cannot play it). Toolkit-free: the
// sound device only pulls samples.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "physics/etat.h"

namespace harmonie {

enum class ecoute { rien, entree, sortie };

// What the state asks to hear at a sample rate.
struct consigneson {
  double frequence = 0; // fundamental, Hz
  tablerang amplitude{}; // of full scale, element 0 unused
  tablerang phase{}; // radians
  bool inaudible = false; // ranks present, none of them between 20 Hz and 20 kHz
};

// Ranks at or above half the rate are left out. Input and output are scaled by one factor, so
// that the larger of their peaks is `volume` (0..1) of full scale: a filter that attenuates is
// heard softer, a resonance louder, and neither clips.
consigneson consigne(const reglages& e, ecoute quoi, double taux, double volume);
// The same from the output spectrum already computed for these settings.
consigneson consigne(const reglages& e, const spectresortie& sortant, ecoute quoi, double taux, double volume);

// True when ranks are present and none of them can be heard: all outside 20 Hz..20 kHz or at or
// above half the rate. Cheap: no peak is computed.
bool inaudible(const reglages& e, double taux);

// Sample by sample: every rank keeps its running phase when the frequency changes, amplitudes
// and phases glide to a new target over ~10 ms, and the sound fades in and out over ~10 ms.
class generateurson {
public:
  explicit generateurson(double taux);

  double taux() const { return taux_; }
  void vise(const consigneson& c);
  void demarre(); // fades in
  void arrete(); // fades out
  bool silencieux() const { return enveloppe_ == 0 && enveloppecible_ == 0; }
  void remplis(float* echantillons, std::size_t n);

  static constexpr double glissement = 0.010; // s

private:
  double taux_;
  int pas_; // samples of a glide
  double frequence_ = 0;
  tablerang theta_{}, amp_{}, dphase_{}, phase_{}, damp_{};
  int reste_ = 0;
  double enveloppe_ = 0, enveloppecible_ = 0;
};

// Two seconds of what `quoi` plays at 48 kHz (faded in and out), full volume.
std::vector<float> deuxsecondes(const reglages& e, ecoute quoi);

// A WAV file: 16-bit PCM, mono.
std::vector<std::uint8_t> enwav(const std::vector<float>& echantillons, int taux);

} // namespace harmonie
