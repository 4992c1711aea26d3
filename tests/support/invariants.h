/*
 * Gives tests one call to make after a simulated action, returning text that names the first
 * broken rule. The state is checked first, then the coordinates recorded by the graph and spectrum
 * pictures, then those of the copies. Later rules are not evaluated once one fails, so a message
 * says nothing about them.
 */
#pragma once
// What must hold after any user action: the state's invariants, finite ranges with positive
// steps, and drawable coordinates in every picture and copy made.
#include <cmath>
#include <string>

#include "graph/projection.h"
#include "tests/support/banc.h"

using namespace harmonie;

// A null recorder passes, since an image has no picture until it takes a bitmap. Both bounds are
// allowed: pixelmax itself is accepted, pixelmax + 1 is reported.
inline std::string coordonneeshors(const enregistreur* r)
{
  if (r == nullptr) {
    return {};
  }
  for (int c : r->coordonnees) {
    if (c < -pixelmax || c > pixelmax) {
      return "coordinate " + std::to_string(c);
    }
  }
  return {};
}

// Empty when everything holds, else what does not.
inline std::string verifieinvariants(const banc& b)
{
  const etatsynth& e = b.e;
  auto fini = [](double v) { return std::isfinite(v); };
  // Written as !(x > 0) rather than x <= 0 so that NaN fails too; fini is what rejects infinity.
  if (!fini(e.ampmax) || !(e.ampmax > 0)) {
    return "ampmax " + std::to_string(e.ampmax);
  }
  if (e.moyenne != b.synth.curseurmoyenne.position()) {
    return "P " + std::to_string(e.moyenne) + " for the mean slider at " +
           std::to_string(b.synth.curseurmoyenne.position());
  }
  if (!fini(valeurmoyenne(e))) {
    return "mean value " + std::to_string(valeurmoyenne(e));
  }
  if (indice(e.forme) < 0 || indice(e.forme) >= nbformes || indice(e.filtre) < 0 || indice(e.filtre) >= nbfiltres) {
    return "mode";
  }
  if (e.frequence < 1 || e.frequence > 999999) {
    return "frequence " + std::to_string(e.frequence);
  }
  if (!fini(e.f0) || !(e.f0 > 0)) {
    return "f0";
  }
  if (!fini(e.amort) || !(e.amort > 0)) {
    return "amort";
  }
  if (e.tmin != 0) {
    return "tmin";
  }
  // Needs no fini: NaN and both infinities fail one of these comparisons.
  if (!(e.nbperiodes > 0 && e.nbperiodes < 10)) {
    return "nbperiodes";
  }
  if (!fini(e.ymin) || !fini(e.ymax) || !fini(e.pasy) || !(e.pasy > 0) || !(e.ymax > e.ymin)) {
    return "value range";
  }
  // tmin is known to be 0 here, so tmax must be above 0.
  if (!fini(e.tmax) || !fini(e.pastemps) || !(e.pastemps > 0) || !(e.tmax > e.tmin)) {
    return "time range";
  }
  for (const enregistreur* r : {b.imagegraphe.picture.get(), b.imagespectre.picture.get()}) {
    if (std::string m = coordonneeshors(r); !m.empty()) {
      return m;
    }
  }
  for (const auto& c : b.s.copies) {
    if (std::string m = coordonneeshors(c.contenu.get()); !m.empty()) {
      return "copy " + m;
    }
  }
  return {};
}
