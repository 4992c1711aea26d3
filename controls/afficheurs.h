#pragma once
// Displays and simple parts of a window: number display, decimal display, label, group box,
// track bar, picture from a list.
#include <algorithm>
#include <string>

#include "controls/evenement.h"
#include "graph/couleurs.h"

namespace harmonie {

// Number display: an integer Value clamped to [Min, Max], shown with Digits digits.
class afficheurnum {
public:
  explicit afficheurnum(int min = 0, int max = 999, int chiffres = 3) : min_(min), max_(max), chiffres_(chiffres) {}
  int nombre() const { return valeur_; }
  void affiche(long long v) { valeur_ = static_cast<int>(std::clamp<long long>(v, min_, max_)); }
  int minimum() const { return min_; }
  int maximum() const { return max_; }
  int chiffres() const { return chiffres_; }
  bool visible = true;

private:
  int min_, max_, chiffres_;
  int valeur_ = 0;
};

// Digit display with two decimals, on three digit cells.
class afficheurdecimal {
public:
  double nombre() const { return valeur_; }
  int chiffres() const { return 3; }
  void affiche(double v) { valeur_ = v; }
  std::string texte() const; // "0.70"

private:
  double valeur_ = 0;
};

// Label or group box: a caption, its visibility and its font colour.
struct etiquette {
  std::string texte;
  bool visible = true;
  couleur couleurpolice = clBlack;
};

// Vertical track bar: Position 0..1000, surchangement when it changes. Keys: Up and Down move it by
// 1, Page Up and Page Down by 50, Home and End to the bounds; the wheel by 10 a notch.
class barre {
public:
  static constexpr int minimum = 0;
  static constexpr int maximum = 1000;
  static constexpr int pasligne = 1;
  static constexpr int paspage = 50;
  static constexpr int pasmolette = 10;

  int position() const { return position_; }
  void positionne(int p) { changeborne(position_, p, minimum, maximum, surchangement); }

  void monte() { deplace(pasligne); }
  void descend() { deplace(-pasligne); }
  void montepage() { deplace(paspage); }
  void descendpage() { deplace(-paspage); }
  void aumin() { positionne(minimum); }
  void aumax() { positionne(maximum); }
  // The mouse wheel turned by crans notches (negative: towards the user).
  void roule(int crans) { deplace(static_cast<long long>(crans) * pasmolette); }

  evenement surchangement;

private:
  void deplace(long long d)
  {
    positionne(static_cast<int>(std::clamp<long long>(position_ + d, minimum, maximum)));
  }
  int position_ = 0;
};

} // namespace harmonie
