#pragma once
// Where a picture's texts go: each text's box, kept clear of the texts already placed (by a gap)
// and inside the picture, so that no text is written over another or cut by the picture's edge.
#include <optional>
#include <string>
#include <vector>

namespace harmonie {

// A text's box: columns x1 to x2 and rows y1 to y2, the ends excluded.
struct boite {
  int x1, y1, x2, y2;
};

// Whether a and b come closer than `ecart` pixels to each other (overlapping boxes always do).
bool touche(const boite& a, const boite& b, int ecart);

// A text to write at (x, y), its box's top-left corner.
struct textepose {
  int x, y;
  std::string texte;
};

// The texts placed in a W x H picture, and the gap any two of them keep.
class placetextes {
public:
  placetextes(int W, int H, int ecart) : W_(W), H_(H), ecart_(ecart) {}

  int ecart() const { return ecart_; }
  // The box moved into the picture, as little as it can (along x, then y); a box larger than
  // the picture keeps its top-left corner in it.
  boite dedans(boite b) const;
  // Whether b lies in the picture, clear of every box placed.
  bool libre(const boite& b) const;
  // Whether b touches none of the boxes placed (the picture's edges aside).
  bool isolee(const boite& b) const;
  // b inside the picture where it is free: where it stands, or moved across (vertical: up or
  // down; otherwise left or right) by `jeu` pixels at most (half its height when not given), so
  // that it still stands by what it names; none when no such place is free.
  std::optional<boite> aupres(const boite& b, bool vertical, std::optional<int> jeu = std::nullopt) const;
  void prends(const boite& b) { prises_.push_back(b); }
  const std::vector<boite>& prises() const { return prises_; }

private:
  int W_, H_, ecart_;
  std::vector<boite> prises_;
};

} // namespace harmonie
