#pragma once
// The whole program without widgets: the state and the four windows' logic, created in the
// program's order (synthesizer window, whose creation runs depart; parameters dialog; time-graph
// window; spectrum window) and linked to each other.
#include "synth/etat.h"
#include "synth/fensynth.h"
#include "synth/services.h"
#include "windows/fenetres.h"
#include "windows/form2.h"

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
