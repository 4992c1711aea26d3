#pragma once
// The dialog services the window logic uses: message boxes, input box, colour and font pickers,
// a file to save, writing a file, clipboard. The Qt layer implements them with real dialogs; tests script their answers.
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
  // A "save as" box opened on a default file name, showing the files that match `filtre`
  // ("Tableur CSV (*.csv)"): the file chosen, or nothing when cancelled.
  virtual std::optional<std::string> demandefichier(const std::string& titre, const std::string& defaut,
                                                    const std::string& filtre) = 0;
  // Writes a whole file, replacing it at once (never half written): nothing, or the French
  // reason it could not be written ("dossier absent ou protégé en écriture").
  virtual std::optional<std::string> ecrisfichier(const std::string& fichier, const std::string& octets) = 0;
  // Replaces the clipboard's content with a picture of W x H drawn by dessine.
  virtual void copie(int W, int H, const routinedessin& dessine, const std::string& titre) = 0;
};

} // namespace harmonie
