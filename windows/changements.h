#pragma once
// What an action changed in the state, as the windows' logic announces it to the program, which
// computes and draws what follows once the action is over.
#include "controls/evenement.h"

namespace harmonie {

// A bit each; an action's changes are their union.
enum class changement : unsigned {
  rien = 0,
  // A setting of the signal or of the filter, or the time graph's span: the output spectrum and
  // the value range computed again, then every picture and the measurements follow.
  signal = 1u << 0,
  // The mean value: the same, the pictures only while the time graph can be drawn.
  moyenne = 1u << 1,
  // The time graph's size: the output spectrum computed again, the value range kept.
  taille = 1u << 2,
  // A spectrum light: the spectrum window shown while one is on, and drawn.
  lampesspectre = 1u << 3,
  // How the spectrum is drawn (its scale, its values): drawn again.
  spectre = 1u << 4,
  // The filter response's window shown or hidden.
  bode = 1u << 5,
};

constexpr changement operator|(changement a, changement b)
{
  return static_cast<changement>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool contient(changement c, changement parmi)
{
  return (static_cast<unsigned>(c) & static_cast<unsigned>(parmi)) != 0;
}

// The windows' announcements: each listener hears what changed.
using annonce = notification<changement>;

} // namespace harmonie
