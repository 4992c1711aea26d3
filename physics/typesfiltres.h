#pragma once
// Each filter type described once: everything the response, the switched-on transient, the Bode
// plot, the synthesizer's lights and picture, the command line, the setup files, the page's
// address and the page know of a type. A new type is its value in typefiltre and its entry in
// the table (typesfiltres.cpp), whose texts are then translated.
//
// Every type shares the denominator D = 1 + 2jm f/f0 + (jf/f0)^2; with X = f / f0 its numerator
// is N = b0 + b1 2jmX + b2 (jX)^2, and T = N / D.
#include <array>
#include <string>

#include "graph/langue.h"
#include "physics/modes.h"

namespace harmonie {

struct reponse {
  double gain;
  double dephasage; // radians
};

// The denominator at X: its real part 1 - X^2, its imaginary part 2mX, its modulus D and the
// angle phi = arctan(im / re) (+-pi/2 when re is exactly 0). Its argument is phi for re >= 0,
// pi + phi else.
struct denominateur {
  double X;
  double re;
  double im;
  double D;
  double phi;
};

// The numerator's coefficients: N = b0 + b1 2jmX + b2 (jX)^2.
struct numerateur {
  double b0, b1, b2;
};

// Where the gain peaks when m < 1/sqrt2: nowhere, at f0 sqrt(1 - 2m^2), at f0 / sqrt(1 - 2m^2).
enum class resonance { aucune, sousf0, surf0 };

struct descriptionfiltre {
  typefiltre type;
  const char* nom; // its name in identifiers ("passebas"): the synthesizer's light is "lampe" + nom
  char lettre;     // on the command line, in setup files and in the page's address
  bool filtrant;   // false: the signal goes through untouched, T = 1
  numerateur num;  // the transient's free response starts from it
  // N / D in closed form from the denominator, its phase within (-pi, pi]: the response of every
  // face (the spectra, Bode, the measurements, the sound).
  reponse (*rapport)(const denominateur& d);
  resonance pic;
  // A pass band whose -3 dB edges are remarkable frequencies, shaded on the Bode plot, and whose
  // width the synthesizer shows.
  bool bande;
  libelle voyant;        // the synthesizer's light
  libelle lampepage;     // the page's light
  libelle nomaccessible; // the page's light, to assistive technologies
  libelle court;         // the command line's help
  libelle complet;       // the command line's refusal
};

// Every type, in typefiltre order (the order of the lights).
const std::array<descriptionfiltre, nbfiltres>& typesfiltres();
const descriptionfiltre& descriptionde(typefiltre t);

// Whether the type filters at all (no filter: the output is the input).
inline bool filtrant(typefiltre t) { return descriptionde(t).filtrant; }

// The numerator as the transfer function's picture writes it ("1", "(jf/f₀)²", "2jm f/f₀",
// "1 + (jf/f₀)²"), in UTF-8; empty without a filter.
std::string formulenumerateur(typefiltre t);

} // namespace harmonie
