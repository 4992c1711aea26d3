#pragma once
// The whole program without widgets, started as the windows would start it.
#include "tests/support/enregistreur.h"
#include "tests/support/servicesscriptes.h"
#include "windows/programme.h"

using namespace harmonie;

struct banc {
  servicesscriptes s;
  imageenregistreuse imagegraphe, imagespectre, imagebode;
  programme p{s, {imagegraphe, imagespectre, imagebode}};
  etatsynth& e = p.etat;
  fenetresynthese& synth = p.synthese;

  banc() { p.premieraffichage(); }

  // Time graphs drawn so far: one per refresh while the window is large enough.
  int refreshes() const { return imagegraphe.assignations; }
};
