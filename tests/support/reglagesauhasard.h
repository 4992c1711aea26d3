#pragma once
// A random setup the controls can hold, from a seed: for the round trips of setup files and
// addresses.
#include <climits>
#include <cmath>
#include <random>
#include <string>

#include "commandline/reglagesfichier.h"
#include "physics/rangs.h"

namespace harmonie {

inline reglageslus auhasard(std::mt19937& g)
{
  auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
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
  r.valeur100 = std::ldexp(std::uniform_real_distribution<double>(0.5, 1)(g), entre(-60, 60));
  r.periodes = std::uniform_real_distribution<double>(1e-3, 9.999)(g);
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
  return r;
}


} // namespace harmonie
