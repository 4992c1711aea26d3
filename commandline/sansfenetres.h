#pragma once
// The parts of a program without windows: images that keep no picture, dialog services that open
// nothing. The command line's program has them, and so has anything that runs the logic alone.
#include <memory>

#include "windows/services.h"

namespace harmonie {

// A drawing target that draws nothing, for the windows of a program that has none.
class ciblemuette final : public cible {
public:
  void couleurcrayon(couleur) override {}
  void traitcrayon(stylecrayon) override {}
  void epaisseurcrayon(int) override {}
  void couleurbrosse(couleur) override {}
  void nompolice(const std::string&) override {}
  void taillepolice(int) override {}
  void couleurpolice(couleur) override {}
  void deplace(int, int) override {}
  void trace(int, int) override {}
  void ecrit(int, int, const std::string&) override {}
  int largeurtexte(const std::string&) override { return 0; }
  int hauteurtexte(const std::string&) override { return 0; }
  void remplit(int, int, int, int) override {}
};

class imagemuette : public image {
public:
  std::unique_ptr<cible> nouvellebitmap(int, int) override { return std::make_unique<ciblemuette>(); }
  void assigne(std::unique_ptr<cible>) noexcept override {}
};

// The services of a program that opens nothing and copies nothing.
class servicesmuets : public services {
public:
  void affichemessage(const std::string&) override {}
  void afficheerreur(const std::string&) override {}
  std::optional<std::string> demandetexte(const std::string&, const std::string&, const std::string&) override
  {
    return std::nullopt;
  }
  std::optional<std::string> demandefichier(const std::string&, const std::string&, const std::string&) override
  {
    return std::nullopt;
  }
  std::optional<std::string> ecrisfichier(const std::string&, const std::string&) override
  {
    return "aucun fichier sans fenêtre";
  }
  std::optional<couleur> choisitcouleur(couleur) override { return std::nullopt; }
  std::optional<policechoisie> choisitpolice(const policechoisie&) override { return std::nullopt; }
  void copie(int, int, const routinedessin&, const std::string&) override {}
};

} // namespace harmonie
