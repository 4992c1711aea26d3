#pragma once
// States for tests: the start state as the program has it once running.
#include "physics/etat.h"
#include "drawings/plagetemps.h"
#include "physics/signal.h"
#include "physics/filtres.h"

using namespace harmonie;

// Start values, no filter, output shown, the value range computed, demilargeur for a 500-pixel
// wide time-graph window.
inline etatsynth etatdemarre()
{
  etatsynth e;
  e.filtre = typefiltre::sans;
  e.voirsortie = true;
  e.demilargeur = 240;
  calculsortie(e);
  memoiresinus m;
  calculextremes(e, m);
  return e;
}

// Recomputes the output and the value range after a test changed the state.
inline void recalcule(etatsynth& e)
{
  calculsortie(e);
  memoiresinus m;
  calculextremes(e, m);
}
