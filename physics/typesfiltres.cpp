/*
 * Pairs each filter type with its numerator coefficients, its labels and a function giving gain
 * and phase from an already computed denominator. The functions take the numerator's modulus and
 * argument over the denominator's, so no complex arithmetic is needed. Entries sit at the index of
 * their type, which a compile-time check enforces and direct lookup by type relies on. The written
 * formula is built from the same coefficients.
 */
#include "physics/typesfiltres.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "graph/nombrestexte.h"

namespace harmonie {

namespace {

constexpr double pi = std::numbers::pi;

// Each numerator over the denominator, in closed form.
reponse aucun(const denominateur&) { return {1.0, 0.0}; }

// The numerator is 1, so the phase is minus the denominator's argument. With X = 2 and m = 0.5, re
// = -3 and im = 2, phi is about -0.588 and the phase about -2.554.
reponse bas(const denominateur& d) { return {1 / d.D, d.re >= 0 ? -d.phi : -(pi + d.phi)}; }

// The numerator -X^2 has argument pi; for re < 0 it cancels the pi in the denominator's argument,
// leaving -phi.
reponse haut(const denominateur& d) { return {d.X * d.X / d.D, d.re >= 0 ? pi - d.phi : -d.phi}; }

reponse bande(const denominateur& d)
{
  // The numerator is j im, of argument pi/2. At X = 1, re = 0 and D = im for m > 0: gain 1, phase
  // 0.
  return {d.im / d.D, d.re >= 0 ? pi / 2 - d.phi : pi / 2 - (pi + d.phi)};
}

// The numerator is re itself. When it is negative, its argument pi cancels the denominator's, so
// -phi holds on both sides of f0.
reponse coupe(const denominateur& d) { return {std::fabs(d.re) / d.D, -d.phi}; }

// An entry's coefficients and function describe the same numerator and must change together: {1,
// 0, 1} is 1 - X^2, whose modulus coupe takes as |re|.
constexpr std::array<descriptionfiltre, nbfiltres> table{{
    {typefiltre::sans, "sans", 'S', false, {1, 0, 0}, aucun, resonance::aucune, false,
     atraduire("fenetresyntheseqt", "Sans    "), atraduire("page", "Sans"), atraduire("page", "Sans filtre"),
     atraduire("options", "sans"), atraduire("options", "sans filtre")},
    {typefiltre::passebas, "passebas", 'B', true, {1, 0, 0}, bas, resonance::sousf0, false,
     atraduire("fenetresyntheseqt", "Passe-bas    "), atraduire("page", "Passe-bas"),
     atraduire("page", "Filtre passe-bas"), atraduire("options", "passe-bas"), atraduire("options", "passe-bas")},
    {typefiltre::passehaut, "passehaut", 'H', true, {0, 0, 1}, haut, resonance::surf0, false,
     atraduire("fenetresyntheseqt", "Passe-haut"), atraduire("page", "Passe-haut"),
     atraduire("page", "Filtre passe-haut"), atraduire("options", "passe-haut"), atraduire("options", "passe-haut")},
    {typefiltre::passebande, "passebande", 'P', true, {0, 1, 0}, bande, resonance::aucune, true,
     atraduire("fenetresyntheseqt", "Passe-bande "), atraduire("page", "Passe-bande"),
     atraduire("page", "Filtre passe-bande"), atraduire("options", "passe-bande"), atraduire("options", "passe-bande")},
    {typefiltre::coupebande, "coupebande", 'C', true, {1, 0, 1}, coupe, resonance::aucune, false,
     atraduire("fenetresyntheseqt", "Coupe-bande"), atraduire("page", "Coupe-bande"),
     atraduire("page", "Filtre coupe-bande"), atraduire("options", "coupe-bande"), atraduire("options", "coupe-bande")},
}};

// Every type has its entry at its own place, and a letter of its own.
constexpr bool chacunasaplace()
{
  for (int i = 0; i < nbfiltres; ++i) {
    const descriptionfiltre& d = table[static_cast<std::size_t>(i)];
    // An array element left without an initializer is zeroed, so its null name and '\0' letter are
    // refused here.
    if (indice(d.type) != i || d.lettre == '\0' || d.nom == nullptr) {
      return false;
    }
    for (int k = 0; k < i; ++k) {
      if (table[static_cast<std::size_t>(k)].lettre == d.lettre) {
        return false;
      }
    }
  }
  return true;
}
static_assert(chacunasaplace(), "each filter type's entry at its own place, with a letter of its own");

// A term of the numerator with its coefficient c, after the terms already in t.
void ajouteterme(std::string& t, double c, std::string_view terme)
{
  if (c == 0) {
    return;
  }
  if (!t.empty()) {
    t += c < 0 ? " − " : " + ";
  } else if (c < 0) {
    t += "−";
  }
  // A coefficient of 1 is left out before a term but kept when it stands alone, as b0 does.
  if (std::fabs(c) != 1 || terme.empty()) {
    t += pluscourt(std::fabs(c));
  }
  t += terme;
}

} // namespace

const std::array<descriptionfiltre, nbfiltres>& typesfiltres() { return table; }

const descriptionfiltre& descriptionde(typefiltre t) { return table[static_cast<std::size_t>(indice(t))]; }

std::string formulenumerateur(typefiltre t)
{
  const descriptionfiltre& d = descriptionde(t);
  std::string f;
  // Without this exit the unfiltered type, whose b0 is 1, would be written "1".
  if (!d.filtrant) {
    return f;
  }
  ajouteterme(f, d.num.b0, "");
  ajouteterme(f, d.num.b1, "2jm f/f₀");
  ajouteterme(f, d.num.b2, "(jf/f₀)²");
  return f;
}

} // namespace harmonie
