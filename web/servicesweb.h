#pragma once
// The dialog services in a page: messages become notices the page shows beside the panel (a
// page does not stop for a box), a typed value is asked with the browser's own box.
#include <string>
#include <vector>

#include "windows/services.h"

namespace harmonie {

class servicesweb : public services {
public:
  void affichemessage(const std::string& texte) override { avis_.push_back(texte); }
  void afficheerreur(const std::string& texte) override { avis_.push_back(texte); }
  std::optional<std::string> demandetexte(const std::string& titre, const std::string& invite,
                                          const std::string& defaut) override;
  // Not offered by the page yet: the colours, fonts and files of the parameters and Mesures.
  std::optional<couleur> choisitcouleur(couleur) override { return std::nullopt; }
  std::optional<policechoisie> choisitpolice(const policechoisie&) override { return std::nullopt; }
  std::optional<std::string> demandefichier(const std::string&, const std::string&, const std::string&) override
  {
    return std::nullopt;
  }
  std::optional<std::string> ecrisfichier(const std::string&, const std::string&) override
  {
    return "pas de fichier dans le navigateur";
  }
  void copie(int, int, const routinedessin&, const std::string&) override {}

  // The notices given since the last call, oldest first.
  std::vector<std::string> prendsavis() { return std::exchange(avis_, {}); }

private:
  std::vector<std::string> avis_;
};

} // namespace harmonie
