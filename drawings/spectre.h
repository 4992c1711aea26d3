#pragma once
// The line spectra of the filter input and output, ranks 0 (the mean value) to nbrangs, in
// percent, amplitude, RMS value or decibels, with legend, unit and frequency texts. In decibels
// the lines rise from a floor, which is said, and a line under it is not drawn. Drawing only reads the
// state: the maximum it scales from is kept in maxspectre by its callers (retientmaxspectre).
// No text touches another or leaves the picture; projected, the axes' labels are written over the
// lines.
#include "drawings/dessin.h"
#include "graph/convention.h"

namespace harmonie {

// The decibels' floor.
inline constexpr double plancherdecibels = -80;

// M, the maximum of the spectra in percent: the largest line of the spectra shown, taken in the
// order |moyenne|, |output mean|, input amplitudes, output amplitudes, a candidate replacing it
// only when strictly larger; maxspectre when no spectrum is shown; 1 instead of 0.
double maximumspectre(const etatsynth& e);

// What a drawing of W x H keeps: maxspectre := maximumspectre(e) when that drawing shows a
// spectrum (a size above 0 and a spectrum on). Every caller runs it just before drawing.
void retientmaxspectre(etatsynth& e, int W, int H);

// The lines' scale from row 28 on a window, from row 10 on a copy; its numbers written with a
// point, or in the convention given.
void tracespectre(const etatsynth& e, cible& c, int W, int H, support s);
void tracespectreen(const etatsynth& e, cible& c, int W, int H, support s, const conventionnombres& n);
// The drawing in the convention n, which must outlive it.
dessin dessinspectre(const conventionnombres& n);

} // namespace harmonie
