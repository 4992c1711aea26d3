#pragma once
// The dialog services in a page: messages become notices the page shows beside the panel (a
// page does not stop for a box), a typed value is asked with the browser's own box.
#include <string>
#include <vector>

#include "graph/langue.h"
#include "web/imageweb.h"
#include "windows/services.h"

namespace harmonie {

class servicesweb : public services {
public:
  // "Copier" draws its picture, at the copy size, into `copies`, where the page takes it for the
  // clipboard or a download, and the same drawing as an SVG document, its texts measured by
  // `mesures` as on the picture.
  servicesweb(imageweb& copies, ecrivaintextes& mesures) : copies_(copies), mesures_(mesures) {}

  void affichemessage(const std::string& texte) override { avis_.push_back(texte); }
  void afficheerreur(const std::string& texte) override { avis_.push_back(texte); }
  std::optional<std::string> demandetexte(const std::string& titre, const std::string& invite,
                                          const std::string& defaut) override;
  // The page asks for a colour with its own picker first, then runs the handler with the answer.
  void repondcouleur(couleur c) { couleur_ = c; }
  std::optional<couleur> choisitcouleur(couleur) override { return std::exchange(couleur_, std::nullopt); }
  // Not offered by the page yet: fonts, and files (the page downloads its files).
  std::optional<policechoisie> choisitpolice(const policechoisie&) override { return std::nullopt; }
  std::optional<std::string> demandefichier(const std::string&, const std::string&, const std::string&) override
  {
    return std::nullopt;
  }
  std::optional<std::string> ecrisfichier(const std::string&, const std::string&) override
  {
    return traduit("servicesweb", "pas de fichier dans le navigateur");
  }
  void copie(int W, int H, const routinedessin& dessine, const std::string& titre) override;
  const std::string& titrecopie() const { return titre_; }
  const std::string& svgcopie() const { return svg_; }

  // The notices given since the last call, oldest first.
  std::vector<std::string> prendsavis() { return std::exchange(avis_, {}); }

private:
  imageweb& copies_;
  ecrivaintextes& mesures_;
  std::string titre_;
  std::string svg_;
  std::optional<couleur> couleur_;
  std::vector<std::string> avis_;
};

} // namespace harmonie
