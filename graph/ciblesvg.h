#pragma once
// A drawing as an SVG document, for the page's copies and downloads: lines as polylines through
// the pixels' centres (a 1-pixel line stops before its end pixel, as on a picture), fills and
// text boxes as rectangles, texts as text in the font named, measured by the platform's writer so
// that they are laid out as on the picture drawn beside.
#include <string>
#include <vector>

#include "graph/cible.h"
#include "graph/trame.h"

namespace harmonie {

class ciblesvg final : public cible {
public:
  ciblesvg(int largeur, int hauteur, ecrivaintextes& mesures, std::string titre);

  void couleurcrayon(couleur c) override;
  void traitcrayon(stylecrayon s) override;
  void epaisseurcrayon(int w) override;
  void couleurbrosse(couleur c) override { brosse_ = c; }
  void nompolice(const std::string& nom) override { police_.nom = nom; }
  void taillepolice(int points) override { police_.points = points; }
  void couleurpolice(couleur c) override { couleurtexte_ = c; }
  void deplace(int x, int y) override;
  void trace(int x, int y) override;
  void ecrit(int x, int y, const std::string& texte) override;
  int largeurtexte(const std::string& texte) override { return mesures_.largeur(police_, texte); }
  int hauteurtexte(const std::string&) override { return mesures_.hauteur(police_); }
  void remplit(int x1, int y1, int x2, int y2) override;

  // The whole document (what is pending written first).
  std::string document();

private:
  void ecritlignes();

  int largeur_, hauteur_;
  ecrivaintextes& mesures_;
  std::string titre_;
  std::string corps_;
  couleur crayon_ = crayoninitial;
  couleur brosse_ = brosseinitiale;
  couleur couleurtexte_ = policecouleurinitiale;
  stylecrayon style_ = stylecrayon::plein;
  int epaisseur_ = 1;
  policetrame police_{policenominitial, policetailleinitiale};
  int x_ = 0, y_ = 0;
  std::vector<std::pair<int, int>> lignes_; // the pending polyline
};

} // namespace harmonie
