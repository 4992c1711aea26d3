#pragma once
// A graph's picture in the page: drawn on whole pixels at the screen's density, kept until the
// page puts it on its canvas.
#include <memory>

#include "graph/trame.h"

namespace harmonie {

// A picture and the target that draws on it.
class toileweb final : public cible {
public:
  toileweb(int largeur, int hauteur, int k, ecrivaintextes& textes)
      : image_(largeur * k, hauteur * k, brosseinitiale), cible_(image_, textes, k)
  {
  }
  const pixels& image() const { return image_; }

  void couleurcrayon(couleur c) override { cible_.couleurcrayon(c); }
  void traitcrayon(stylecrayon s) override { cible_.traitcrayon(s); }
  void epaisseurcrayon(int w) override { cible_.epaisseurcrayon(w); }
  void couleurbrosse(couleur c) override { cible_.couleurbrosse(c); }
  void nompolice(const std::string& nom) override { cible_.nompolice(nom); }
  void taillepolice(int points) override { cible_.taillepolice(points); }
  void couleurpolice(couleur c) override { cible_.couleurpolice(c); }
  void deplace(int x, int y) override { cible_.deplace(x, y); }
  void trace(int x, int y) override { cible_.trace(x, y); }
  void ecrit(int x, int y, const std::string& texte) override { cible_.ecrit(x, y, texte); }
  int largeurtexte(const std::string& texte) override { return cible_.largeurtexte(texte); }
  int hauteurtexte(const std::string& texte) override { return cible_.hauteurtexte(texte); }
  void remplit(int x1, int y1, int x2, int y2) override { cible_.remplit(x1, y1, x2, y2); }

private:
  pixels image_;
  cibletrame cible_;
};

class imageweb : public image {
public:
  explicit imageweb(ecrivaintextes& textes) : textes_(textes) {}

  // Device pixels a pixel of the drawing (the screen's devicePixelRatio, rounded, at least 1).
  void densite(int k) { k_ = k < 1 ? 1 : (k > 4 ? 4 : k); }
  int densite() const { return k_; }

  std::unique_ptr<cible> nouvellebitmap(int W, int H) override;
  void assigne(std::unique_ptr<cible> bitmap) noexcept override;

  // The last picture (nullptr before the first), and how many pictures were taken so far.
  const pixels* image() const { return courante_ ? &courante_->image() : nullptr; }
  int numero() const { return numero_; }

private:
  ecrivaintextes& textes_;
  int k_ = 1;
  std::unique_ptr<toileweb> courante_;
  int numero_ = 0;
};

} // namespace harmonie
