#pragma once
// Displays and simple parts of a window: number display, decimal display, label or group box.
#include <algorithm>
#include <string>

namespace harmonie {

// Number display: a whole number kept within [minimum, maximum], shown on chiffres digit cells.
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

// Label or group box: a caption and its visibility.
struct etiquette {
  std::string texte;
  bool visible = true;
};

} // namespace harmonie
