#pragma once
// What the command line asks for: the state to set, the files to write, the help.
#include <optional>
#include <string>
#include <vector>

#include "graph/langue.h"
#include "physics/son.h"

namespace harmonie {

// The state options, as given (each value is checked against the control it stands for).
struct optionsetat {
  std::optional<std::string> preset; // S C T M B R
  std::vector<std::string> harmoniques; // N=AMP[@PHASE]
  std::optional<std::string> moyenne; // mean slider position, %
  std::optional<std::string> frequence; // Hz, whole
  std::optional<std::string> val100; // value of 100 %
  std::optional<std::string> periodes;
  std::optional<std::string> filtre; // S B H P C
  std::optional<std::string> f0; // Hz, as typed in the f0 box
  std::optional<std::string> m; // damping
  std::optional<std::string> transitoire; // the switched-on view's number of periods
  std::optional<std::string> echelle; // P A R D: the spectra's scale
  std::optional<std::string> taille; // copy size LxH in pixels
};

struct commande {
  std::optional<std::string> reglages; // a setup file, applied before the state options
  optionsetat etat;
  std::optional<std::string> mesures; // .csv, .html, or "-" for CSV on standard output
  std::optional<std::string> temps, spectre, bode; // .svg, .pdf, .png; the time graph also .csv
  std::optional<std::string> son; // .wav
  std::optional<std::string> enregistre; // the state as a setup file
  ecoute quoi = ecoute::entree; // what --son writes
  bool nombreslocaux = false; // --mesures and --bode in the system's convention, not the portable one
  bool aide = false;
  bool projection = false; // the windows open in projection
  bool impression = false; // copies and exports made for paper
  std::optional<langue> langage; // the texts' language, when chosen (--langue)
  bool exporte() const { return mesures || temps || spectre || bode || son || enregistre; }
};

// The kinds of picture the exports write, by the file's extension (case aside).
enum class formatimage { svg, pdf, png };
std::optional<formatimage> formatde(const std::string& fichier);

// The extension of a file's name, lower case: what follows the name's last "." ("" if none).
std::string extension(const std::string& fichier);

} // namespace harmonie
