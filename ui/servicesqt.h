#pragma once
// The dialog services on Qt: message boxes, input box, colour and font dialogs, the "save as"
// box and the file written through a temporary file, and the clipboard (the copy offered as SVG,
// PDF and PNG at once).
#include <QPointer>
#include <QWidget>

#include "windows/services.h"

namespace harmonie {

class servicesqt : public services {
public:
  // The window the boxes are centred on (the active one when none).
  void parent(QWidget* w) { parent_ = w; }

  void affichemessage(const std::string& texte) override;
  void afficheerreur(const std::string& texte) override;
  std::optional<std::string> demandetexte(const std::string& titre, const std::string& invite,
                                      const std::string& defaut) override;
  std::optional<couleur> choisitcouleur(couleur courante) override;
  std::optional<policechoisie> choisitpolice(const policechoisie& courante) override;
  std::optional<std::string> demandefichier(const std::string& titre, const std::string& defaut,
                                            const std::string& filtre) override;
  std::optional<std::string> ecrisfichier(const std::string& fichier, const std::string& octets) override;
  void copie(int W, int H, const routinedessin& dessine, const std::string& titre) override;

  static constexpr const char* typesvg = "image/svg+xml";
  static constexpr const char* typepdf = "application/pdf";
  static constexpr const char* typepng = "image/png";

private:
  QWidget* hote() const;
  QPointer<QWidget> parent_;
};

// The font families the program names ("MS Sans Serif"...) mapped to installed ones with the same
// metrics.
void installepolices();

} // namespace harmonie
