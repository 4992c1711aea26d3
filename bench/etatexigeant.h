#pragma once
// A demanding state for the benchmarks: all twelve harmonics on, a low-pass filter, harmonics 1,
// 3 and 5 and the ideal square wave shown, the output curve, a mean of 25 %.
#include "physics/etat.h"

using namespace harmonie;

inline etatsynth etatexigeant()
{
  etatsynth e;
  e.forme = formesignal::carre;
  e.filtre = typefiltre::passebas;
  e.f0 = 350;
  e.amort = 0.3;
  e.voirsortie = true;
  e.voirsignal = true;
  for (std::size_t n = 1; n <= 12; ++n) {
    e.amp[n] = 100.0 / static_cast<double>(n);
    e.phase[n] = n % 2 ? 0 : 90;
  }
  e.voirharmo[1] = e.voirharmo[3] = e.voirharmo[5] = true;
  e.moyenne = 25;
  return e;
}
