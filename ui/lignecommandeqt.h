#pragma once
// The command line, read with Qt's parser: the state options, the exports, the help in French.
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "physics/son.h"
#include "commandline/etatcommande.h"

namespace harmonie {

struct commande {
  optionsetat etat;
  std::optional<QString> mesures; // .csv, .html, or "-" for CSV on standard output
  std::optional<QString> temps, spectre, bode; // .svg, .pdf, .png
  std::optional<QString> son; // .wav
  ecoute quoi = ecoute::entree; // what --son writes
  bool aide = false;
  bool exporte() const { return mesures || temps || spectre || bode || son; }
};

// The arguments (the program's name first): the command, or the French message of what is
// wrong with them (an unknown option, a missing value, an export to a kind of file we do not
// write). The state options' values are checked later, against the program's controls.
std::variant<commande, QString> analyse(const QStringList& arguments);

// The help that --help prints.
QString aidecommande(const QString& programme);

// The arguments as Qt reads them, before the application exists.
QStringList argumentsde(int argc, const char* const* argv);

// True when an argument is one of Qt's own options (-platform, -style, -display...), which the
// application takes away from the list before we read it.
bool optionsqt(const QStringList& arguments);

// The kinds of file each export writes, by the file's extension.
enum class formatimage { svg, pdf, png };
std::optional<formatimage> formatde(const QString& fichier);

} // namespace harmonie
