#pragma once
// The command line's exports: the measurements and the graphs' copy pictures written to files,
// without a window. Each file is written whole or not at all.
#include <QByteArray>
#include <QString>
#include <QTextStream>

#include "ui/lignecommandeqt.h"
#include "windows/programme.h"

namespace harmonie {

// Writes `octets` to `fichier` through a temporary file in the same folder, renamed over it at
// the end; "-" writes to standard output. On failure, the French reason.
std::optional<QString> ecrisfichier(const QString& fichier, const QByteArray& octets);

// Runs the exports `c` asks for, on a program whose options are already applied. The exit
// status: 0, or 1 when a file could not be written (its message on `erreurs`).
int exporte(programme& p, class servicesexport& s, const commande& c, QTextStream& erreurs);

// The services of a program without windows: a copy is drawn in the format asked for and kept,
// and no box can open (every value was checked before).
class servicesexport : public services {
public:
  void affichemessage(const std::string& texte) override { messages.push_back(texte); }
  void afficheerreur(const std::string& texte) override { messages.push_back(texte); }
  std::optional<std::string> demandetexte(const std::string&, const std::string&, const std::string&) override
  {
    return std::nullopt;
  }
  std::optional<couleur> choisitcouleur(couleur) override { return std::nullopt; }
  std::optional<policechoisie> choisitpolice(const policechoisie&) override { return std::nullopt; }
  void copie(int W, int H, const routinedessin& dessine, const std::string& titre) override;

  formatimage format = formatimage::svg;
  QByteArray image; // the last copy
  std::vector<std::string> messages;
};

} // namespace harmonie
