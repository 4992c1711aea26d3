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
  int Value() const { return valeur_; }
  void setValue(long long v) { valeur_ = static_cast<int>(std::clamp<long long>(v, min_, max_)); }
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Digits() const { return chiffres_; }
  bool Visible = true;

private:
  int min_, max_, chiffres_;
  int valeur_ = 0;
};

// Digit display with two decimals, on three digit cells.
class afficheurdecimal {
public:
  double Value() const { return valeur_; }
  int Digits() const { return 3; }
  void setValue(double v) { valeur_ = v; }
  std::string texte() const; // "0.70"

private:
  double valeur_ = 0;
};

// Label or group box: a caption, its visibility and its font colour.
struct etiquette {
  std::string Caption;
  bool Visible = true;
  couleur FontColor = clBlack;
};

// Vertical track bar: Position 0..1000, OnChange when it changes. Keys: Up and Down move it by
// 1, Page Up and Page Down by 50, Home and End to the bounds; the wheel by 10 a notch.
class barre {
public:
  static constexpr int MinValue = 0;
  static constexpr int MaxValue = 1000;
  static constexpr int pasligne = 1;
  static constexpr int paspage = 50;
  static constexpr int pasmolette = 10;

  int Position() const { return position_; }
  void setPosition(int p) { changeborne(position_, p, MinValue, MaxValue, OnChange); }

  void Up() { deplace(pasligne); }
  void Down() { deplace(-pasligne); }
  void PageUp() { deplace(paspage); }
  void PageDown() { deplace(-paspage); }
  void Home() { setPosition(MinValue); }
  void End() { setPosition(MaxValue); }
  // The mouse wheel turned by crans notches (negative: towards the user).
  void roule(int crans) { deplace(static_cast<long long>(crans) * pasmolette); }

  evenement OnChange;

private:
  void deplace(long long d)
  {
    setPosition(static_cast<int>(std::clamp<long long>(position_ + d, MinValue, MaxValue)));
  }
  int position_ = 0;
};

} // namespace harmonie
