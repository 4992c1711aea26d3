#pragma once
// A drawing target that records every operation, with simple fixed text metrics, and an image
// that makes such targets and keeps the last one it took.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graph/cible.h"
#include "windows/fenetregraphe.h"

using namespace harmonie;

struct trait {
  int x1, y1, x2, y2;
  couleur crayon;
  stylecrayon style;
  int epaisseur;
  std::size_t numero = 0; // its place among every line, text and fill drawn
};

struct textetrace {
  int x, y;
  std::string texte;
  couleur brosse;
  std::string police;
  int taille;
  couleur couleurtexte;
  int largeur = 0, hauteur = 0; // its box, as the target measured it when writing it
  std::size_t numero = 0; // its place among every line, text and fill drawn
};

struct remplissage {
  int x1, y1, x2, y2;
  couleur brosse;
  std::size_t numero = 0; // its place among every line, text and fill drawn
};

class enregistreur : public cible {
public:
  explicit enregistreur(int largeur = 0, int hauteur = 0) : W(largeur), H(hauteur) {}

  static constexpr int largeurcaractere = 6;
  static constexpr int hauteurtextefixe = 13;

  void couleurcrayon(couleur c) override { crayon_ = c; }
  void traitcrayon(stylecrayon s) override { style_ = s; }
  void epaisseurcrayon(int w) override { epaisseur_ = w; }
  void couleurbrosse(couleur c) override { brosse_ = c; }
  void nompolice(const std::string& nom) override { police_ = nom; }
  void taillepolice(int points) override { taille_ = points; }
  void couleurpolice(couleur c) override { couleurtexte_ = c; }
  void deplace(int x, int y) override;
  void trace(int x, int y) override;
  void ecrit(int x, int y, const std::string& texte) override;
  int largeurtexte(const std::string& texte) override;
  int hauteurtexte(const std::string&) override;
  void remplit(int x1, int y1, int x2, int y2) override;

  // The font in use.
  const std::string& policeactuelle() const { return police_; }
  int tailleactuelle() const { return taille_; }

  // Texts in drawing order, and the first text equal to t (nullptr when none).
  std::vector<std::string> chaines() const;
  const textetrace* texte(const std::string& t) const;
  // Lines drawn in one colour.
  std::vector<trait> traitsde(couleur c) const;

  int W, H;
  // Text metrics: a character is largeurcaractere wide unless listed here, a line hauteurligne
  // high; with proportionnel, both at the font's size (as they are at 8 points) and rounded up.
  std::map<char, int> largeurs;
  int hauteurligne = hauteurtextefixe;
  bool proportionnel = false;
  std::vector<trait> traits;
  std::vector<textetrace> textes;
  std::vector<remplissage> remplissages;
  std::vector<int> coordonnees; // every coordinate received, in order

private:
  std::size_t operations_ = 0;
  int x_ = 0, y_ = 0;
  couleur crayon_ = crayoninitial;
  stylecrayon style_ = stylecrayon::plein;
  int epaisseur_ = 1;
  couleur brosse_ = brosseinitiale;
  std::string police_ = policenominitial;
  int taille_ = policetailleinitiale;
  couleur couleurtexte_ = policecouleurinitiale;
};

class imageenregistreuse : public image {
public:
  bool proportionnel = false; // the bitmaps' text metrics
  std::unique_ptr<cible> nouvellebitmap(int W, int H) override;
  void assigne(std::unique_ptr<cible> bitmap) noexcept override;

  std::unique_ptr<enregistreur> picture; // the picture: the last bitmap taken
  int assignations = 0;
  int bitmapsouvertes = 0; // made and not yet taken back
};

class fenetreenregistreuse : public fenetregraphe {
public:
  fenetreenregistreuse(int largeur, int hauteur, bool visible = true)
      : fenetregraphe(largeur, hauteur, visible)
  {
  }
  image& imagefenetre() override { return img; }

  imageenregistreuse img;
};
