/*
 * Draws and copies the spectra. Before each drawing, retientmaxspectre updates the state for the
 * size about to be drawn, window or copy, so the two calls stay paired.
 */
#include "windows/fenetrespectres.h"

#include "drawings/spectre.h"
#include "graph/langue.h"

namespace harmonie {

fenetrespectres::fenetrespectres(etatsynth& e, services& s, image& img, const conventionnombres& n)
    : fenetregraphe(largeurdepart, hauteurdepart, false), e_(e), s_(s), img_(img), trace_(dessinspectre(n))
{
}

dimensions taillespectre(const fenetregraphe& spectres)
{
  return {spectres.largeur() - cadrespectres.W, spectres.hauteur() - cadrespectres.H};
}

void fenetrespectres::redessine()
{
  const dimensions t = taillespectre(*this);
  retientmaxspectre(e_, t.W, t.H);
  dessine(trace_, e_, t.W, t.H);
}

void fenetrespectres::surtaille()
{
  const dimensions t = taillespectre(*this);
  if (t.W > 150 && t.H > 150) {
    redessine();
  }
}

void fenetrespectres::basculevaleurs()
{
  e_.voirvaleurs = !e_.voirvaleurs;
  redessine();
}

void fenetrespectres::basculedecibels()
{
  // lineaire_ remembers the scale left for decibels, so that a second press returns to it.
  if (e_.unitespectre == echellespectre::decibels) {
    e_.unitespectre = lineaire_;
  } else {
    lineaire_ = e_.unitespectre;
    e_.unitespectre = echellespectre::decibels;
  }
  redessine();
}

void fenetrespectres::copie()
{
  // Run again here because the copy size usually differs from the window's.
  retientmaxspectre(e_, e_.largcopie, e_.hautcopie);
  copiegraphe(s_, e_, trace_, traduit("fenetrespectres", "Spectre(s)"));
}

} // namespace harmonie
