/*
 * Checks the table that describes each filter type against the functions that use it: letters,
 * captions, formulas, frequency response and remarkable frequencies. Most tests walk the whole
 * enumeration through one helper and build their settings with another, so a newly added type is
 * covered without editing the loops. The expected response is recomputed here from the
 * description's coefficients, while peaks and bands are judged from the computed gain alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <set>
#include <string>
#include <vector>

#include "commandline/lettres.h"
#include "physics/filtres.h"
#include "physics/typesfiltres.h"

using namespace harmonie;

namespace {

// Relies on the enumerators running without gaps from 0 to nbfiltres - 1, since each index is cast
// straight to a type.
std::vector<typefiltre> touslestypes()
{
  std::vector<typefiltre> t;
  for (int i = 0; i < nbfiltres; ++i) {
    t.push_back(static_cast<typefiltre>(i));
  }
  return t;
}

// Only the filter's own fields are set; the rest of the settings keep their defaults.
reglages filtre(typefiltre t, double amort)
{
  reglages r;
  r.filtre = t;
  r.f0 = 1000;
  r.amort = amort;
  return r;
}

// A caption's French text, checked non-empty and kept in s to be found distinct.
void retiens(std::set<std::string>& s, const libelle& l, typefiltre t)
{
  const std::string texte = l.source;
  EXPECT_FALSE(texte.empty()) << indice(t);
  s.insert(texte);
}

} // namespace

TEST(TypesFiltres, EveryTypeHasItsOwnAnswerInEveryFace)
{
  std::set<char> lettres;
  std::set<std::string> noms, voyants, lampes, accessibles, courts, complets, formules;
  int sansfiltre = 0;
  for (const typefiltre t : touslestypes()) {
    const descriptionfiltre& d = descriptionde(t);
    EXPECT_EQ(d.type, t);
    EXPECT_EQ(filtrede(lettrede(t)), t) << d.nom;
    lettres.insert(lettrede(t));
    EXPECT_FALSE(std::string(d.nom).empty());
    noms.insert(d.nom);
    retiens(voyants, d.voyant, t);
    retiens(lampes, d.lampepage, t);
    retiens(accessibles, d.nomaccessible, t);
    retiens(courts, d.court, t);
    retiens(complets, d.complet, t);
    const std::string formule = formulenumerateur(t);
    EXPECT_EQ(formule.empty(), !d.filtrant) << d.nom << ": a formula exactly for the types that filter";
    if (d.filtrant) {
      formules.insert(formule);
    } else {
      ++sansfiltre;
    }
  }
  // A set drops duplicates, so a size equal to nbfiltres proves that no two types share a letter
  // or a caption.
  for (const std::size_t n : {lettres.size(), noms.size(), voyants.size(), lampes.size(), accessibles.size(),
                              courts.size(), complets.size()}) {
    EXPECT_EQ(n, static_cast<std::size_t>(nbfiltres));
  }
  EXPECT_EQ(sansfiltre, 1);
  EXPECT_EQ(formules.size(), static_cast<std::size_t>(nbfiltres - sansfiltre));
  EXPECT_EQ(filtrede('\0'), std::nullopt);
  EXPECT_EQ(filtrede('X'), std::nullopt);
}

TEST(TypesFiltres, LettersOfSavedSetupsAndAddressesKeepTheirMeaning)
{
  // Written out literally because the round trip in the previous test would still pass if two
  // types swapped letters, which would change the meaning of setups already saved.
  const std::pair<char, typefiltre> ecrites[] = {{'S', typefiltre::sans},
                                                 {'B', typefiltre::passebas},
                                                 {'H', typefiltre::passehaut},
                                                 {'P', typefiltre::passebande},
                                                 {'C', typefiltre::coupebande}};
  for (const auto& [lettre, type] : ecrites) {
    EXPECT_EQ(filtrede(lettre), type) << lettre;
    EXPECT_EQ(lettrede(type), lettre);
  }
}

TEST(TypesFiltres, TheSchemaWritesEachNumerator)
{
  const std::pair<typefiltre, const char*> formules[] = {{typefiltre::sans, ""},
                                                         {typefiltre::passebas, "1"},
                                                         {typefiltre::passehaut, "(jf/f₀)²"},
                                                         {typefiltre::passebande, "2jm f/f₀"},
                                                         {typefiltre::coupebande, "1 + (jf/f₀)²"}};
  for (const auto& [type, formule] : formules) {
    EXPECT_EQ(formulenumerateur(type), formule) << descriptionde(type).nom;
  }
}

TEST(TypesFiltres, ResponseIsTheNumeratorOverTheDenominator)
{
  const std::complex<double> j(0, 1);
  for (const typefiltre t : touslestypes()) {
    const descriptionfiltre& d = descriptionde(t);
    for (const double m : {0.05, 0.705, 3.0}) {
      const reglages r = filtre(t, m);
      // X is f / f0. The value 1 is left out: there the band-stop numerator 1 + (jX)² is zero and
      // its phase has no meaning.
      for (const double x : {0.001, 0.3, 0.9, 1.2, 7.0, 400.0}) {
        const reponse rep = reponsefrequence(r, x * r.f0);
        if (!d.filtrant) {
          EXPECT_EQ(rep.gain, 1.0);
          EXPECT_EQ(rep.dephasage, 0.0);
          continue;
        }
        const std::complex<double> jx = j * x;
        // For the low-pass with m = 0.05 and X = 0.3, the numerator is 1 and the denominator 0.91
        // + 0.03j, a gain of about 1.098.
        const std::complex<double> n = d.num.b0 + d.num.b1 * 2.0 * m * jx + d.num.b2 * jx * jx;
        const std::complex<double> tf = n / (1.0 + 2.0 * m * jx + jx * jx);
        // The tolerance is relative because gains get tiny: about 1e-6 for the high-pass at X =
        // 0.001.
        EXPECT_NEAR(rep.gain, std::abs(tf), 1e-9 * std::abs(tf)) << d.nom << " m " << m << " X " << x;
        EXPECT_NEAR(rep.dephasage, std::arg(tf), 1e-9) << d.nom << " m " << m << " X " << x;
      }
    }
  }
}

// The gain's peaks on a fine grid are remarkable frequencies, and each remarkable frequency is
// f0, a peak or a -3 dB edge of a band; a type has a band when its gain vanishes at both ends.
TEST(TypesFiltres, RemarkableFrequenciesAndBandsFollowTheGain)
{
  constexpr int points = 4000;
  constexpr double decades = 4; // f0 / 100 to f0 x 100
  // The ratio between neighbouring grid points, 10^0.001 or about 1.0023.
  const double pas = std::pow(10.0, decades / points);
  for (const typefiltre t : touslestypes()) {
    const descriptionfiltre& d = descriptionde(t);
    if (!d.filtrant) {
      continue;
    }
    // The low-pass and high-pass peak only when m is below 1/√2. At m = 0.5 their peaks are near
    // 707 Hz and 1414 Hz; at 1.2 they have none.
    for (const double m : {0.2, 0.5, 1.2}) {
      const reglages r = filtre(t, m);
      const auto gain = [&r](double f) { return reponsefrequence(r, f).gain; };
      const std::vector<double> remarquables = frequencesremarquables(r);
      const auto remarquable = [&](double f) {
        for (const double x : remarquables) {
          // A true peak can fall between two grid points, so a match within one grid step,
          // measured as a ratio, is enough.
          if (std::fabs(std::log(x / f)) <= std::log(pas)) {
            return true;
          }
        }
        return false;
      };
      for (int i = 1; i < points; ++i) {
        const double f = r.f0 / 100 * std::pow(pas, i);
        if (gain(f) > gain(f / pas) && gain(f) > gain(f * pas)) {
          EXPECT_TRUE(remarquable(f)) << d.nom << " m " << m << ": a peak at " << f << " Hz not said";
        }
      }
      // Stops the test here on an empty list, before element 0 is read.
      ASSERT_FALSE(remarquables.empty());
      EXPECT_EQ(remarquables[0], r.f0);
      // Starts after f0, which is listed even where it is neither a peak nor an edge.
      for (std::size_t k = 1; k < remarquables.size(); ++k) {
        const double f = remarquables[k];
        const bool pic = gain(f) >= gain(f * 1.001) && gain(f) >= gain(f / 1.001);
        const bool bord = d.bande && std::fabs(gain(f) - std::sqrt(0.5)) < 1e-9;
        EXPECT_TRUE(pic || bord) << d.nom << " m " << m << ": " << f << " Hz is neither a peak nor an edge";
      }
      const bool bande = gain(r.f0 * 1e-4) < 0.01 && gain(r.f0 * 1e4) < 0.01;
      EXPECT_EQ(d.bande, bande) << d.nom << " m " << m;
    }
  }
}
