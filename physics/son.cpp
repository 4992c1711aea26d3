/*
 * Turns a spectrum into scaled amplitudes and phases, plays them as a running sum of sines, and
 * packs samples into a WAV image. The targets built by consigne go to vise, which only computes
 * increments per sample; remplis then applies them as it writes samples. In the same way demarre
 * and arrete just set where the envelope heads, so a new generator stays silent until both vise
 * and demarre have been called, and a fade out needs further calls to remplis. deuxsecondes runs
 * that whole sequence offline.
 */
#include "physics/son.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/filtres.h"
#include "physics/sommesinus.h"

namespace harmonie {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double deuxpi = 2 * pi;

// An angle brought into (-pi, pi].
double ramene(double a)
{
  // fmod keeps the sign of a and leaves it within one turn of 0, so a single correction is enough:
  // 3 pi / 2 becomes -pi / 2.
  a = std::fmod(a, deuxpi);
  if (a > pi) {
    a -= deuxpi;
  } else if (a <= -pi) {
    a += deuxpi;
  }
  return a;
}

// The played part of a spectrum: its ranks below half the rate, in percent; the output's from
// the output spectrum.
sommesinus joue(const reglages& e, const spectresortie& sortant, bool sortie, double taux)
{
  sommesinus s;
  for (int n = 1; n <= nbrangs; ++n) {
    const auto i = rg(n);
    // A rank exactly at half the rate is dropped too: at 48000 Hz and a fundamental of 1000 Hz,
    // rank 23 is the last one kept.
    if (static_cast<double>(n) * e.frequence >= taux / 2) {
      continue;
    }
    s.amplitude[i] = sortie ? sortant[i].amplitude : e.amp[i];
    s.phase[i] = sortie ? e.phase[i] * pi / 180 + sortant[i].dephasage : e.phase[i] * pi / 180;
  }
  return s;
}

double crete(const sommesinus& s)
{
  const allure a = allureexacte(s);
  return std::max(std::fabs(a.min), std::fabs(a.max));
}

} // namespace

consigneson consigne(const reglages& e, ecoute quoi, double taux, double volume)
{
  return consigne(e, calculespectresortie(e), quoi, taux, volume);
}

consigneson consigne(const reglages& e, const spectresortie& sortant, ecoute quoi, double taux, double volume)
{
  consigneson c;
  c.frequence = e.frequence;
  if (quoi == ecoute::rien) {
    return c;
  }
  const sommesinus entree = joue(e, sortant, false, taux);
  const sommesinus sortie = joue(e, sortant, true, taux);
  // Both peaks are needed whichever signal is asked for. With peaks of 100 and 25 and a volume of
  // 0.8 the factor is 0.008: the input peaks at 0.8, the output at 0.2. Two empty spectra give a
  // factor of 0 instead of a division by zero.
  const double plusgrande = std::max(crete(entree), crete(sortie));
  const sommesinus& s = quoi == ecoute::entree ? entree : sortie;
  const double facteur = plusgrande > 0 ? std::clamp(volume, 0.0, 1.0) / plusgrande : 0;
  for (std::size_t n = 1; n <= nbrangs; ++n) {
    c.amplitude[n] = s.amplitude[n] * facteur;
    c.phase[n] = s.phase[n];
  }
  c.inaudible = inaudible(e, taux);
  return c;
}

bool inaudible(const reglages& e, double taux)
{
  bool present = false, audible = false;
  for (std::size_t n = 1; n <= nbrangs; ++n) {
    const double f = static_cast<double>(n) * e.frequence;
    if (e.amp[n] != 0) {
      present = true;
      audible = audible || (f >= 20 && f <= 20000 && f < taux / 2);
    }
  }
  return present && !audible;
}

// At least one sample, since vise and remplis divide by pas_; 48000 Hz gives 480.
generateurson::generateurson(double taux)
    : taux_(taux), pas_(std::max(1, static_cast<int>(std::lround(glissement * taux))))
{
}

void generateurson::vise(const consigneson& c)
{
  // The frequency changes at once, without a glide: theta_ carries on from where it is, so the
  // wave bends but does not jump.
  frequence_ = c.frequence;
  for (std::size_t n = 1; n <= nbrangs; ++n) {
    // Measured from the present value, so a call in the middle of a glide starts a new one from
    // there.
    damp_[n] = (c.amplitude[n] - amp_[n]) / pas_;
    // A rank that starts from silence takes its phase at once; otherwise the shorter way round.
    if (amp_[n] == 0) {
      phase_[n] = c.phase[n];
      dphase_[n] = 0;
    } else {
      dphase_[n] = ramene(c.phase[n] - phase_[n]) / pas_;
    }
  }
  reste_ = pas_;
}

void generateurson::demarre() { enveloppecible_ = 1; }

void generateurson::arrete() { enveloppecible_ = 0; }

void generateurson::remplis(float* echantillons, std::size_t n)
{
  const double pasenveloppe = 1.0 / pas_;
  for (std::size_t k = 0; k < n; ++k) {
    if (reste_ > 0) {
      for (std::size_t r = 1; r <= nbrangs; ++r) {
        amp_[r] += damp_[r];
        phase_[r] += dphase_[r];
      }
      if (--reste_ == 0) {
        // The summed increments may miss 0 by a rounding error. Snapping to 0 lets remplis skip
        // the rank and lets vise see it as silent.
        for (std::size_t r = 1; r <= nbrangs; ++r) {
          amp_[r] = std::fabs(amp_[r]) < 1e-12 ? 0 : amp_[r];
        }
      }
    }
    if (enveloppe_ < enveloppecible_) {
      // The min and max land exactly on the target, which silencieux relies on when it compares
      // with 0.
      enveloppe_ = std::min(enveloppecible_, enveloppe_ + pasenveloppe);
    } else if (enveloppe_ > enveloppecible_) {
      enveloppe_ = std::max(enveloppecible_, enveloppe_ - pasenveloppe);
    }
    double v = 0;
    for (std::size_t r = 1; r <= nbrangs; ++r) {
      if (amp_[r] != 0) {
        v += amp_[r] * std::sin(theta_[r] + phase_[r]);
      }
      // Silent ranks advance too, so every rank stays in step with the fundamental when it comes
      // back.
      theta_[r] = std::fmod(theta_[r] + deuxpi * static_cast<double>(r) * frequence_ / taux_, deuxpi);
    }
    // consigne bounds the peak of a target, not that of the mixtures passed through during a
    // glide, hence the clamp.
    echantillons[k] = static_cast<float>(std::clamp(v * enveloppe_, -1.0, 1.0));
  }
}

std::vector<float> deuxsecondes(const reglages& e, ecoute quoi)
{
  constexpr int taux = 48000;
  generateurson g(taux);
  consigneson c = consigne(e, quoi, taux, 1.0);
  g.vise(c);
  g.demarre();
  std::vector<float> s(2 * taux);
  const std::size_t fin = s.size() - static_cast<std::size_t>(generateurson::glissement * taux);
  g.remplis(s.data(), fin);
  g.arrete();
  g.remplis(s.data() + fin, s.size() - fin);
  return s;
}

std::vector<std::uint8_t> enwav(const std::vector<float>& echantillons, int taux)
{
  std::vector<std::uint8_t> w;
  // Low byte first: 0x1234 on two bytes is written 34 then 12.
  auto mot = [&w](std::uint32_t v, int octets) {
    for (int i = 0; i < octets; ++i) {
      w.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
    }
  };
  auto texte = [&w](const char* t) {
    for (int i = 0; i < 4; ++i) {
      w.push_back(static_cast<std::uint8_t>(t[i]));
    }
  };
  const auto donnees = static_cast<std::uint32_t>(2 * echantillons.size());
  texte("RIFF");
  // The size counts what follows this field: 36 bytes of header, then the data. For 96000 samples
  // that is 192000 + 36.
  mot(36 + donnees, 4);
  texte("WAVE");
  texte("fmt ");
  mot(16, 4);
  mot(1, 2); // PCM
  mot(1, 2); // mono
  mot(static_cast<std::uint32_t>(taux), 4);
  mot(static_cast<std::uint32_t>(taux) * 2, 4);
  mot(2, 2);
  mot(16, 2);
  texte("data");
  mot(donnees, 4);
  for (float x : echantillons) {
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767));
    mot(static_cast<std::uint16_t>(v), 2);
  }
  return w;
}

} // namespace harmonie
