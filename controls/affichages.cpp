/*
 * Turns the held number into text rounded to two decimals.
 */
#include "controls/affichages.h"

#include <cstdio>

std::string afficheurdecimal::texte() const
{
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.2f", valeur_);
  return tampon;
}
