#pragma once
// The command line's exports: the measurements, the graphs' copy pictures and the sound written
// to files, without a window. The platform draws the pictures in their file formats and writes
// the files; everything else is here.
#include <optional>
#include <string>

#include "commandline/commande.h"
#include "windows/programme.h"

namespace harmonie {

// What the exports need of the platform.
class ecrivain {
public:
  virtual ~ecrivain() = default;
  // The bytes of a picture of W x H drawn by the routine, in the format, with its title.
  virtual std::string image(formatimage f, int W, int H, const routinedessin& d, const std::string& titre) = 0;
  // Writes the bytes to the file whole or not at all (the old file stays intact on failure), or
  // to standard output for "-". On failure, the reason, in the language in use.
  virtual std::optional<std::string> ecris(const std::string& fichier, const std::string& octets) = 0;
  // Whether the file can be written, checked before any export writes anything (standard output
  // always can). On failure, the reason ecris would give.
  virtual std::optional<std::string> verifie(const std::string& fichier) = 0;
};

// The services of a program without windows: a copy is drawn in the format asked for and kept,
// and no box can open (every value was checked before).
class servicesexport : public services {
public:
  explicit servicesexport(ecrivain& e) : e_(e) {}
  void affichemessage(const std::string& texte) override { messages.push_back(texte); }
  void afficheerreur(const std::string& texte) override { messages.push_back(texte); }
  std::optional<std::string> demandetexte(const std::string&, const std::string&, const std::string&) override
  {
    return std::nullopt;
  }
  std::optional<std::string> demandefichier(const std::string&, const std::string&, const std::string&) override
  {
    return std::nullopt;
  }
  std::optional<std::string> ecrisfichier(const std::string& fichier, const std::string& octets) override
  {
    return e_.ecris(fichier, octets);
  }
  std::optional<couleur> choisitcouleur(couleur) override { return std::nullopt; }
  std::optional<policechoisie> choisitpolice(const policechoisie&) override { return std::nullopt; }
  void copie(int W, int H, const routinedessin& dessine, const std::string& titre) override
  {
    image = e_.image(format, W, H, dessine, titre);
  }

  formatimage format = formatimage::svg;
  std::string image; // the last copy
  std::vector<std::string> messages;

private:
  ecrivain& e_;
};

// Runs the exports the command asks for on a program whose options are applied: every picture,
// table and sound made, every destination checked, then each file written. The exit status: 0, or
// 1 when a file could not be written (its message added to erreurs, a line each); when a
// destination fails the check, no file is written at all.
int exporte(programme& p, servicesexport& s, const commande& c, ecrivain& e, std::string& erreurs);

// The refusal of the first state option no control would take, checked on a program of its own
// without windows; nothing when all are taken.
std::optional<std::string> verifiesansfenetres(const commande& c);

// The whole command line without windows: the state options checked (status 2 and the refusal
// when one is refused), applied to a program of its own, then the exports: their numbers in the
// portable convention, or in `locale` (the system's, which the platform knows) when the command
// asks for local numbers.
int exportesansfenetres(const commande& c, const conventionnombres& locale, ecrivain& e, std::string& erreurs);

} // namespace harmonie
