/*
 * Builds the table of measurements from the settings and the output spectrum. One pass over the
 * ranks fills each rank's figures and, alongside, two sine sums in percent for the input and the
 * output. Those sums give the overall figures and the two powers, which a second pass needs to
 * work out each rank's share. The start-up figures come last, since the settling time is measured
 * against the output's peak-to-peak value and mean. The settling time can also be had alone, by a
 * shorter path that repeats the same arithmetic.
 */
#include "physics/mesures.h"

#include <atomic>
#include <cmath>
#include <numbers>

#include "physics/filtres.h"
#include "physics/sommesinus.h"
#include "physics/transitoire.h"

namespace harmonie {

namespace {

constexpr double pi = std::numbers::pi;

// Turns an infinity or a NaN into an empty figure, so an overflowing ratio is left out like one
// that does not exist.
std::optional<double> siexiste(double x)
{
  return std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
}

// Figures of one signal from its spectrum in percent; `unite` turns percent into u. Computed in
// percent, where the squares stay far from overflowing whatever the value of 100 %.
grandeurs grandeursde(const sommesinus& s, double unite, double& puissance)
{
  double harmoniques = 0; // sum of a_n^2 for n >= 2
  double ac = 0; // sum of a_n^2 / 2
  for (std::size_t n = 1; n <= nbrangs; ++n) {
    const double a2 = s.amplitude[n] * s.amplitude[n];
    ac += a2 / 2;
    if (n >= 2) {
      harmoniques += a2;
    }
  }
  puissance = s.moyenne * s.moyenne + ac;
  const double efficace = std::sqrt(puissance);
  const allure x = allureexacte(s);
  // The signal may reach further below zero than above it, so both extremes count.
  const double crete = std::max(std::fabs(x.min), std::fabs(x.max));
  const double absolue = x.moyenneabsolue;
  grandeurs g{};
  g.moyenne = s.moyenne * unite;
  g.efficace = efficace * unite;
  g.efficaceac = std::sqrt(ac) * unite;
  // A ratio needs no unit, so it stays in percent of ampmax. The square preset has harmonics 33,
  // 20, 14, 11 and 9 over a fundamental of 100: sqrt(1887) / 100 gives 43.4 %. The absolute value
  // keeps the result positive if the fundamental is negative.
  g.thd = s.amplitude[1] != 0 ? siexiste(std::sqrt(harmoniques) / std::fabs(s.amplitude[1]) * 100)
                              : std::nullopt;
  g.crete = crete * unite;
  g.cretecrete = (x.max - x.min) * unite;
  g.facteurcrete = efficace != 0 ? siexiste(crete / efficace) : std::nullopt;
  g.facteurforme = absolue != 0 ? siexiste(efficace / absolue) : std::nullopt;
  return g;
}

// The settling time's band: 5 % of the steady output's peak-to-peak amplitude, or of its value
// when it does not vary.
double referenceetablissement(double cretecrete, double moyenne)
{
  return cretecrete > 0 ? cretecrete : std::fabs(moyenne);
}

demarrage demarragede(const reglages& r, const spectresortie& sortant, const grandeurs& sortie)
{
  const transitoire t(r, sortant);
  demarrage d;
  // Without a filter every start-up figure stays empty.
  if (!t.filtre()) {
    return d;
  }
  d.constante = siexiste(t.constantelente());
  // At m = 1 exactly neither this test nor the next holds: the fast constant and the pseudo-period
  // both stay empty.
  if (r.amort > 1) {
    d.constanterapide = siexiste(t.constanterapide());
  }
  if (r.amort < 1) {
    d.pseudoperiode = siexiste(t.pseudoperiode());
  }
  d.etablissement = t.etablissement(referenceetablissement(sortie.cretecrete, sortie.moyenne));
  return d;
}

} // namespace

namespace {
std::atomic<unsigned long> calculees{0};
} // namespace

unsigned long mesurescalculees() { return calculees.load(std::memory_order_relaxed); }

// Computes a spectrum of its own, which also raises the count of spressortiecalcules; a caller
// that already holds the spectrum of these settings avoids that with the other overload.
mesures calculmesures(const reglages& e) { return calculmesures(e, calculespectresortie(e)); }

mesures calculmesures(const reglages& e, const spectresortie& sortant)
{
  calculees.fetch_add(1, std::memory_order_relaxed);
  mesures m{};
  m.valeurpour100 = e.ampmax;
  const double unite = e.ampmax / 100;
  sommesinus entree, sortie;
  entree.moyenne = e.moyenne;
  sortie.moyenne = sortant[0].amplitude;
  for (int n = 0; n <= nbrangs; ++n) {
    const auto i = rg(n);
    const raiesortie& r = sortant[i];
    mesurerang& l = m.rangs[i];
    l.frequence = static_cast<double>(n) * e.frequence;
    l.gain = r.gain;
    // A gain of 0.5 gives -6.02 dB; a gain of 0 has no logarithm.
    l.gaindb = r.gain > 0 ? siexiste(20 * std::log10(r.gain)) : std::nullopt;
    l.dephasage = r.dephasage * 180 / pi;
    l.sortie = r.amplitude;
    l.phasesortie = r.phase;
    if (n == 0) {
      l.entree = entree.moyenne;
      l.phaseentree = 0;
    } else {
      l.entree = e.amp[i];
      l.phaseentree = e.phase[i];
      entree.amplitude[i] = l.entree;
      entree.phase[i] = l.phaseentree * pi / 180;
      sortie.amplitude[i] = l.sortie;
      sortie.phase[i] = l.phasesortie * pi / 180;
    }
    l.entreecrete = l.entree * unite;
    l.sortiecrete = l.sortie * unite;
    // The mean at rank 0 can be negative, while an RMS value cannot.
    l.entreeefficace = efficaceraie(n, std::fabs(l.entreecrete));
    l.sortieefficace = efficaceraie(n, std::fabs(l.sortiecrete));
  }
  double pentree = 0, psortie = 0;
  m.entree = grandeursde(entree, unite, pentree);
  m.sortie = grandeursde(sortie, unite, psortie);
  for (std::size_t n = 0; n <= nbrangs; ++n) {
    mesurerang& l = m.rangs[n];
    // These weights must match the power summed in grandeursde: the square of the mean, half the
    // square of each sine. Then the shares add up to 100 %: a mean of 50 with a single line of 100
    // gives 2500 + 5000, so 33.3 % and 66.7 %.
    const double poids = n == 0 ? 1.0 : 0.5;
    if (pentree > 0) {
      l.partentree = siexiste(l.entree * l.entree * poids / pentree * 100);
    }
    if (psortie > 0) {
      l.partsortie = siexiste(l.sortie * l.sortie * poids / psortie * 100);
    }
  }
  if (pentree > 0 && psortie > 0) {
    // Both powers are in squared percent of the same ampmax, so the unit cancels. An output with a
    // quarter of the input's power gives -6.02 dB.
    m.rapportdb = siexiste(10 * std::log10(psortie / pentree));
  }
  m.transitoire = demarragede(e, sortant, m.sortie);
  return m;
}

std::optional<double> etablissementsortie(const reglages& e)
{
  const transitoire t(e);
  // Leaves before the output spectrum and its extremes are computed, as they would serve nothing.
  if (!t.filtre()) {
    return std::nullopt;
  }
  const spectresortie sortant = calculespectresortie(e);
  sommesinus sortie;
  sortie.moyenne = sortant[0].amplitude;
  for (std::size_t n = 1; n <= nbrangs; ++n) {
    sortie.amplitude[n] = sortant[n].amplitude;
    sortie.phase[n] = sortant[n].phase * pi / 180;
  }
  const allure x = allureexacte(sortie);
  const double unite = e.ampmax / 100;
  // The extremes and the mean are scaled to signal units by the same products as in grandeursde;
  // changing one place alone would make the two settling times differ.
  return t.etablissement(referenceetablissement((x.max - x.min) * unite, sortie.moyenne * unite));
}

} // namespace harmonie
