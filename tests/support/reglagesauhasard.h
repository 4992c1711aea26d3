#pragma once
// A random setup the controls can hold, from a seed: for the round trips of setup files and
// addresses. The same seed gives the same setup in every build (the standard library's
// distributions are each library's own; the generator's numbers are not).
#include <climits>
#include <cmath>
#include <random>
#include <string>

#include "commandline/reglagesfichier.h"
#include "graph/echelle.h"
#include "physics/rangs.h"

namespace harmonie {

inline reglageslus auhasard(std::mt19937& g)
{
  // Whole numbers from a to b, and reals from a to b.
  auto entre = [&](int a, int b) {
    const auto etendue = static_cast<unsigned long long>(static_cast<long long>(b) - a + 1);
    return static_cast<int>(a + static_cast<long long>(g() % etendue));
  };
  auto reel = [&](double a, double b) { return a + (b - a) * static_cast<double>(g()) / 4294967296.0; };
  auto oui = [&] { return entre(0, 1) == 1; };
  reglageslus r;
  r.forme = static_cast<formesignal>(entre(0, nbformes - 1));
  r.coefmoyenne = entre(1, 9);
  r.moyenne = entre(-100 * r.coefmoyenne, 100 * r.coefmoyenne);
  for (int k = 1; k <= nbrangs; ++k) {
    r.amplitudes[rg(k)] = entre(0, 100);
    r.phases[rg(k)] = degres(static_cast<positionphase>(entre(0, 3)));
    r.voirharmoniques[rg(k)] = oui();
  }
  r.frequence = entre(1, 999999);
  const double mantisse = reel(0.5, 1); // drawn first in every build (arguments have no order)
  r.valeur100 = std::ldexp(mantisse, entre(-60, 60));
  r.periodes = reel(1e-3, 9.999);
  r.increment = entre(1, 9);
  r.filtre = static_cast<typefiltre>(entre(0, nbfiltres - 1));
  r.molettef0 = entre(molette::minimum, molette::maximum);
  const int decades[] = {INT_MIN, -40, INT_MAX, 40};
  r.decadef0 = entre(0, 9) == 0 ? decades[entre(0, 3)] : entre(-3, 7);
  r.f0tape = oui() ? std::optional<double>(entre(1, 999999)) : std::nullopt;
  r.positionamortissement = entre(0, 1000);
  r.voirsignal = oui();
  r.voirsortie = oui();
  r.spectreentree = oui();
  r.spectresortie = oui();
  r.voirvaleurs = oui();
  r.echelle = static_cast<echellespectre>(entre(0, nbechellesspectre - 1));
  r.fondnoir = oui();
  r.quadrillage = oui();
  r.pointille = oui();
  r.axesorigine = oui();
  r.longueurgraduations = entre(1, 30);
  r.police = "Police " + std::to_string(entre(0, 99));
  r.taillepolice = entre(1, 200);
  for (couleur& c : r.couleurs) {
    c = static_cast<couleur>(entre(0, 0xFFFFFF));
  }
  r.largeurcopie = entre(dialogueparametres::taillecopiemin, dialogueparametres::taillecopiemax);
  r.hauteurcopie = entre(dialogueparametres::taillecopiemin, dialogueparametres::taillecopiemax);
  r.impression = oui();
  r.transitoire = oui();
  r.periodestransitoire = reel(0.1, 1000);
  r.intervalletemps = intervalledes(r.periodes, r.frequence); // the span OK gives
  return r;
}

// The steady view's span where a few presses of "/ 2" or "x 2" took it (none, one time in nine).
inline void intervalleauhasard(std::mt19937& g, reglageslus& r)
{
  r.intervalletemps = intervalledes(r.periodes, r.frequence);
  for (int n = static_cast<int>(g() % 9) - 4; n != 0; n += n > 0 ? -1 : 1) {
    double pas = 0, debut = 0, fin = r.intervalletemps * (n > 0 ? 2.0 : 0.5);
    echelle(pas, debut, fin, false);
    r.intervalletemps = fin;
  }
}


} // namespace harmonie
