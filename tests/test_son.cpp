#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>

#include "commandline/lettres.h"
#include "physics/filtres.h"
#include "physics/avanceson.h"
#include "physics/son.h"
#include "tests/support/banc.h"
#include "tests/support/etats.h"

using namespace harmonie;

namespace {

constexpr double pi = std::numbers::pi;
constexpr int taux = 48000;

// Amplitude and phase (sin convention) of the component at f Hz over samples [debut, debut + N),
// N holding a whole number of its periods; the phase is that of sin(2 pi f k / taux + phase).
std::pair<double, double> composante(const std::vector<float>& x, std::size_t debut, std::size_t N, double f)
{
  std::complex<double> s = 0;
  for (std::size_t k = debut; k < debut + N; ++k) {
    s += static_cast<double>(x[k]) * std::polar(1.0, -2 * pi * f * static_cast<double>(k) / taux);
  }
  s *= 2.0 / static_cast<double>(N);
  // x = a sin(w k + p) = a cos(w k + p - pi/2): its coefficient is a e^(j (p - pi/2)).
  return {std::abs(s), std::arg(s) + pi / 2};
}

double ecartangle(double a, double b) { return std::remainder(a - b, 2 * pi); }

std::vector<float> joue(generateurson& g, std::size_t n)
{
  std::vector<float> x(n);
  g.remplis(x.data(), n);
  return x;
}

double plusgrandpas(const std::vector<float>& x, std::size_t debut, std::size_t fin)
{
  double p = 0;
  for (std::size_t k = debut + 1; k < fin; ++k) {
    p = std::max(p, std::fabs(static_cast<double>(x[k]) - x[k - 1]));
  }
  return p;
}

etatsynth signal()
{
  etatsynth e = etatdemarre();
  e.amp = {0, 100, 40, 33, 0, 20, 0, 14, 0, 0, 0, 5, 0};
  e.phase = {0, 0, 90, 180, 0, -90, 0, 90, 0, 0, 0, 180, 0};
  e.filtre = typefiltre::passebas;
  e.f0 = 250;
  e.amort = 0.3;
  return e;
}

} // namespace

TEST(Son, EachRankAtItsFrequencyAmplitudeAndPhase)
{
  const etatsynth e = signal();
  for (const ecoute quoi : {ecoute::entree, ecoute::sortie}) {
    generateurson g(taux);
    g.vise(consigne(e, quoi, taux, 0.8));
    g.demarre();
    const std::vector<float> x = joue(g, 12000);
    // After the fade-in, ten periods of 100 Hz.
    const auto [a1, p1] = composante(x, 2400, 4800, 100);
    for (int n = 1; n <= 12; ++n) {
      const auto i = static_cast<std::size_t>(n);
      const reponse r = quoi == ecoute::sortie ? reponsefiltre(e, n) : reponse{1.0, 0.0};
      const reponse r1 = quoi == ecoute::sortie ? reponsefiltre(e, 1) : reponse{1.0, 0.0};
      const auto [a, p] = composante(x, 2400, 4800, 100.0 * n);
      EXPECT_NEAR(a / a1, e.amp[i] * r.gain / (e.amp[1] * r1.gain), 1e-3) << n;
      if (e.amp[i] != 0) {
        EXPECT_NEAR(ecartangle(p, e.phase[i] * pi / 180 + r.dephasage), 0, 1e-3) << n;
      }
    }
    (void)p1;
  }
  // The common factor: the output of a resonance is louder than the input, the larger peak is
  // the volume.
  etatsynth r = signal();
  r.f0 = 100;
  r.amort = 0.05;
  const consigneson ce = consigne(r, ecoute::entree, taux, 0.8), cs = consigne(r, ecoute::sortie, taux, 0.8);
  EXPECT_NEAR(cs.amplitude[1] / ce.amplitude[1], reponsefiltre(r, 1).gain, 1e-9);
  generateurson g(taux);
  g.vise(cs);
  g.demarre();
  const std::vector<float> x = joue(g, 9600);
  double haut = 0;
  for (std::size_t k = 4800; k < x.size(); ++k) {
    haut = std::max(haut, std::fabs(static_cast<double>(x[k])));
  }
  EXPECT_NEAR(haut, 0.8, 1e-3);
}

TEST(Son, RanksAtOrAboveHalfTheRateAreLeftOut)
{
  etatsynth e = etatdemarre();
  e.frequence = 1000;
  for (std::size_t n = 1; n <= 12; ++n) {
    e.amp[n] = 50;
  }
  const consigneson c = consigne(e, ecoute::entree, 8000, 1);
  for (std::size_t n = 1; n <= 12; ++n) {
    EXPECT_EQ(c.amplitude[n] == 0, n >= 4) << n;
  }
  // Nothing folds back: the samples' power is the played ranks' own.
  generateurson g(8000);
  g.vise(c);
  g.demarre();
  std::vector<float> x(8000);
  g.remplis(x.data(), x.size());
  double puissance = 0;
  for (std::size_t k = 800; k < 7200; ++k) {
    puissance += static_cast<double>(x[k]) * x[k] / 6400;
  }
  EXPECT_NEAR(puissance, (c.amplitude[1] * c.amplitude[1] + c.amplitude[2] * c.amplitude[2] + c.amplitude[3] * c.amplitude[3]) / 2, 1e-4);
  // All ranks too high or too low to hear: said so.
  etatsynth aigu = etatdemarre();
  aigu.frequence = 25000;
  aigu.amp[1] = 100;
  EXPECT_TRUE(consigne(aigu, ecoute::entree, taux, 1).inaudible);
  etatsynth grave = etatdemarre();
  grave.frequence = 1;
  grave.amp[3] = 100;
  EXPECT_TRUE(consigne(grave, ecoute::entree, taux, 1).inaudible);
  grave.amp[12] = 10; // 12 Hz: still below 20 Hz
  EXPECT_TRUE(consigne(grave, ecoute::sortie, taux, 1).inaudible);
  grave.frequence = 2; // rank 12 at 24 Hz
  EXPECT_FALSE(consigne(grave, ecoute::entree, taux, 1).inaudible);
  EXPECT_FALSE(consigne(etatdemarre(), ecoute::entree, taux, 1).inaudible) << "silence is not inaudible";
}

TEST(Son, PresetsNeverClipWhateverTheFilter)
{
  for (int k = 2; k <= 6; ++k) {
    for (const char f : {'S', 'B', 'H', 'P', 'C'}) {
      for (const double m : {0.0001, 0.2, 5.0}) {
        banc b;
        b.synth.chargeforme(static_cast<formesignal>(k - 1));
        b.e.filtre = *filtrede(f);
        b.e.f0 = 300;
        b.e.amort = m;
        for (const ecoute quoi : {ecoute::entree, ecoute::sortie}) {
          generateurson g(taux);
          g.vise(consigne(b.e, quoi, taux, 1));
          g.demarre();
          const std::vector<float> x = joue(g, 4800);
          for (float v : x) {
            ASSERT_LE(std::fabs(v), 1.0f) << k << f << m;
          }
        }
      }
    }
  }
}

TEST(Son, ChangesGlideWithoutAClick)
{
  // Changes while playing: a filter, a phase, an amplitude, the frequency, and a phase that
  // crosses between 180° and -90° both ways (the short way round is a quarter turn).
  etatsynth a = signal();
  a.filtre = typefiltre::sans;
  std::vector<std::pair<etatsynth, etatsynth>> changements;
  etatsynth b = a;
  b.filtre = typefiltre::passebande;
  b.f0 = 300;
  changements.emplace_back(a, b);
  b = a;
  b.phase[1] = 180;
  changements.emplace_back(a, b);
  b = a;
  b.amp[3] = 100;
  changements.emplace_back(a, b);
  b = a;
  b.frequence = 150;
  changements.emplace_back(a, b);
  etatsynth c = a;
  c.phase[1] = 180;
  b = c;
  b.phase[1] = -90;
  changements.emplace_back(c, b);
  changements.emplace_back(b, c);
  int numero = 0;
  for (const auto& [avantetat, apres] : changements) {
    ++numero;
    generateurson g(taux);
    g.vise(consigne(avantetat, ecoute::sortie, taux, 1));
    g.demarre();
    std::vector<float> x = joue(g, 4800);
    const double avant = plusgrandpas(x, 2400, 4800);
    g.vise(consigne(apres, ecoute::sortie, taux, 1));
    const std::vector<float> y = joue(g, 9600);
    x.insert(x.end(), y.begin(), y.end());
    const double ensuite = plusgrandpas(x, 4800 + 2400, x.size());
    const double traverse = plusgrandpas(x, 4700, 4800 + 1000);
    // A click would be a step of the size of the signal itself; a glide of a phase speeds its
    // rank up a little for 10 ms (a quarter turn: a quarter more for the fundamental).
    EXPECT_LE(traverse, std::max(avant, ensuite) * 1.1) << "change " << numero;
    // Heard at once: the new state is reached after the glide (10 ms), well within 50 ms.
    const consigneson cible = consigne(apres, ecoute::sortie, taux, 1);
    const auto [a3, p3] = composante(x, 4800 + 960, 4 * 480, 3.0 * apres.frequence);
    EXPECT_NEAR(a3, cible.amplitude[3], 2e-3);
    (void)p3;
  }
}

TEST(Son, FadesInAndOut)
{
  // Against the same sound at full level, sample for sample: the envelope rises, then falls, in
  // steps of 1/480 (10 ms at 48 kHz).
  const consigneson c = consigne(signal(), ecoute::entree, taux, 1);
  generateurson g(taux), plein(taux);
  g.vise(c);
  plein.vise(c);
  const std::vector<float> rien = joue(g, 100);
  for (float v : rien) {
    EXPECT_EQ(v, 0.0f) << "nothing before it starts";
  }
  plein.demarre();
  (void)joue(plein, 100);
  for (int k = 0; k < 480; ++k) {
    (void)joue(plein, 1); // at full level once its own fade-in is over
  }
  std::vector<float> ref = joue(plein, 960 + 960);
  // The reference ran 480 samples further; start the other generator in step with it.
  generateurson h(taux), r(taux);
  h.vise(c);
  r.vise(c);
  r.demarre();
  for (int k = 0; k < 480; ++k) {
    (void)joue(r, 1);
  }
  // r is now at full level; h and r have the same running phases once both have made 480.
  (void)joue(h, 480);
  h.demarre();
  const std::vector<float> x = joue(h, 960);
  const std::vector<float> xr = joue(r, 960);
  const std::size_t pas = 480;
  for (std::size_t k = 0; k < x.size(); ++k) {
    const double niveau = std::min(1.0, static_cast<double>(k + 1) / pas);
    EXPECT_NEAR(x[k], xr[k] * niveau, 1e-6) << k;
  }
  h.arrete();
  const std::vector<float> y = joue(h, 960);
  const std::vector<float> yr = joue(r, 960);
  for (std::size_t k = 0; k < y.size(); ++k) {
    const double niveau = std::max(0.0, (static_cast<double>(pas) - static_cast<double>(k) - 1) / static_cast<double>(pas));
    EXPECT_NEAR(y[k], yr[k] * niveau, 1e-6) << k;
  }
  EXPECT_TRUE(h.silencieux());
  (void)ref;
}

TEST(Son, WavFile)
{
  const std::vector<float> s = deuxsecondes(signal(), ecoute::sortie);
  ASSERT_EQ(s.size(), 96000u);
  EXPECT_LT(std::fabs(s.front()), 0.01) << "faded in";
  EXPECT_LT(std::fabs(s.back()), 0.01) << "faded out";
  const std::vector<std::uint8_t> w = enwav(s, 48000);
  ASSERT_EQ(w.size(), 44u + 192000u);
  auto mot = [&w](std::size_t i, int n) {
    std::uint32_t v = 0;
    for (int k = n - 1; k >= 0; --k) {
      v = v << 8 | w[i + static_cast<std::size_t>(k)];
    }
    return v;
  };
  EXPECT_EQ(std::memcmp(w.data(), "RIFF", 4), 0);
  EXPECT_EQ(mot(4, 4), 36u + 192000u);
  EXPECT_EQ(std::memcmp(w.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(mot(16, 4), 16u);
  EXPECT_EQ(mot(20, 2), 1u); // PCM
  EXPECT_EQ(mot(22, 2), 1u); // mono
  EXPECT_EQ(mot(24, 4), 48000u);
  EXPECT_EQ(mot(28, 4), 96000u);
  EXPECT_EQ(mot(32, 2), 2u);
  EXPECT_EQ(mot(34, 2), 16u);
  EXPECT_EQ(std::memcmp(w.data() + 36, "data", 4), 0);
  EXPECT_EQ(mot(40, 4), 192000u);
  // A sample in the middle, as 16 bits.
  const auto v = static_cast<std::int16_t>(mot(44 + 2 * 48000, 2));
  EXPECT_EQ(v, static_cast<std::int16_t>(std::lround(s[48000] * 32767.0)));
}

// The lead of the sound's queue, fed by a thread woken after the waits of a pattern: the output
// plays the queue in real time and sees it only within its own buffer (the shortest lead).
namespace {

struct alimentation {
  double queue = 0; // seconds queued
  double plusbasse = 1; // the lowest the queue fell once it had started
  std::vector<double> seches; // the instants the queue ran dry
  int depassements = 0; // the times the queue was brought past the lead
};

alimentation nourrit(avanceson& a, const std::vector<std::pair<int, double>>& attentes)
{
  constexpr double tampon = 0.080;
  alimentation r;
  double t = 0;
  r.queue += a.reveil(t, r.queue);
  for (const auto& [fois, attente] : attentes) {
    for (int k = 0; k < fois; ++k) {
      t += attente;
      r.queue -= attente;
      if (r.queue <= 0) {
        r.seches.push_back(t);
        r.queue = 0;
      }
      r.plusbasse = std::min(r.plusbasse, r.queue);
      const std::optional<double> vue = r.queue <= tampon ? std::optional(r.queue) : std::nullopt;
      r.queue += a.reveil(t, vue);
      r.depassements += r.queue > a.cible() + 1e-12;
    }
  }
  return r;
}

} // namespace

TEST(AvanceSon, PunctualWakeUpsKeepTheShortestLead)
{
  // The shortest lead is the output's buffer, or longer (a thread without real time): then the
  // queue is past what the output sees, and is followed from what was written.
  for (const double minimum : {0.080, 0.160}) {
    avanceson a(0.080, minimum, 0.320);
    const alimentation r = nourrit(a, {{2000, 0.005}});
    EXPECT_TRUE(r.seches.empty()) << minimum;
    EXPECT_EQ(r.depassements, 0) << minimum;
    EXPECT_NEAR(r.plusbasse, minimum - 0.005, 1e-9) << minimum;
    EXPECT_DOUBLE_EQ(a.cible(), minimum);
    EXPECT_NEAR(r.queue, minimum, 1e-9) << minimum;
  }
}

TEST(AvanceSon, ALateWakeUpLengthensTheLeadSoThatTheNextOneIsCovered)
{
  struct cas {
    const char* nom;
    double minimum;
    std::vector<std::pair<int, double>> attentes;
    std::size_t sechesadmises; // the first stall longer than the lead cannot be covered
    double cibleapres;
  };
  const cas table[] = {
      {"waits of 40 ms in a row", 0.080, {{50, 0.005}, {40, 0.040}}, 0, 0.080},
      {"a 60 ms wait now and then", 0.080, {{20, 0.005}, {1, 0.060}, {20, 0.005}, {1, 0.060}}, 0, 0.120},
      {"two stalls of 150 ms", 0.080, {{100, 0.005}, {1, 0.150}, {10, 0.005}, {1, 0.150}, {10, 0.005}}, 1,
       0.300 - 0.010 * 0.05},
      {"two stalls of 150 ms without real time", 0.160, {{100, 0.005}, {1, 0.150}, {10, 0.005}, {1, 0.150}}, 0,
       0.300},
      {"a stall of a second", 0.080, {{10, 0.005}, {1, 1.0}}, 1, 0.320},
  };
  for (const cas& c : table) {
    avanceson a(0.080, c.minimum, 0.320);
    const alimentation r = nourrit(a, c.attentes);
    EXPECT_EQ(r.seches.size(), c.sechesadmises) << c.nom;
    EXPECT_EQ(r.depassements, 0) << c.nom;
    EXPECT_NEAR(a.cible(), c.cibleapres, 1e-9) << c.nom;
  }
}

TEST(AvanceSon, TheLeadComesBackOnceTheThreadIsWokenOnTime)
{
  // Ten milliseconds a second: ten seconds take 100 ms off the longest lead, half a minute brings
  // it back to the shortest.
  avanceson a(0.080, 0.080, 0.320);
  EXPECT_TRUE(nourrit(a, {{10, 0.005}, {1, 1.0}, {2000, 0.005}}).seches.size() == 1);
  EXPECT_NEAR(a.cible(), 0.320 - 0.100, 1e-9);
  for (const double minimum : {0.080, 0.160}) {
    avanceson b(0.080, minimum, 0.320);
    nourrit(b, {{10, 0.005}, {1, 1.0}, {6000, 0.005}});
    EXPECT_DOUBLE_EQ(b.cible(), minimum);
  }
}
