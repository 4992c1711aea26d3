#pragma once
// The whole program without widgets: the state and the four windows' logic, created in the
// program's order (synthesizer window, whose creation runs depart; parameters dialog; time-graph
// window; spectrum window) and linked to each other.
#include "physics/etat.h"
#include "windows/fenetresynthese.h"
#include "windows/services.h"
#include "windows/fenetrespectres.h"
#include "windows/fenetretemps.h"
#include "windows/dialogueparametres.h"

namespace harmonie {

class programme {
public:
  programme(services& s, image& imagegraphe, image& imagespectre);
  programme(const programme&) = delete;
  programme& operator=(const programme&) = delete;

  // What the platform does when the time-graph window first takes its size: the first graph.
  void premieraffichage() { fengraphe.FormResize(); }

  etatsynth etat;
  Tfensynth fensynth;
  TForm2 Form2;
  Tfengraphe fengraphe;
  Tfenspectres fenspectres;
};

} // namespace harmonie
