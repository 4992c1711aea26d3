#pragma once
// The dialog services the window logic uses: message boxes, input box, colour and font pickers,
// clipboard. The Qt layer implements them with real dialogs; tests script their answers.
#include <optional>
#include <string>

#include "graph/cible.h"
#include "graph/couleurs.h"

namespace harmonie {

struct policechoisie {
  std::string nom;
  int taille; // points
};

class services {
public:
  virtual ~services() = default;

  // Information box with an OK button.
  virtual void affichemessage(const std::string& texte) = 0;
  // Error box with one OK button.
  virtual void afficheerreur(const std::string& texte) = 0;
  // Input box opened on a default text: the edited text, or nothing when cancelled.
  virtual std::optional<std::string> demandetexte(const std::string& titre, const std::string& invite,
                                              const std::string& defaut) = 0;
  // Colour and font pickers opened on the current value: the choice, or nothing when cancelled.
  virtual std::optional<couleur> choisitcouleur(couleur courante) = 0;
  virtual std::optional<policechoisie> choisitpolice(const policechoisie& courante) = 0;
  // Replaces the clipboard's content with a picture of W x H drawn by dessine.
  virtual void copie(int W, int H, const routinedessin& dessine, const std::string& titre) = 0;
};

} // namespace harmonie
