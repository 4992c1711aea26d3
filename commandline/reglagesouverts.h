#pragma once
// The setup file the desktop program has open: its name, what was last read from it or written
// to it (the start state while no file is open), and so whether the state has changed since; the
// list of the files opened lately.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commandline/reglagesfichier.h"

namespace harmonie {

// The extension of setup files, and the most files the recent list keeps.
inline constexpr std::string_view extensionreglages = "harmonie";
inline constexpr std::size_t nbrecentsmax = 8;

class reglagesouverts {
public:
  // The program at its start state: the lesson not yet saved.
  explicit reglagesouverts(programme& p) : p_(p), ecrit_(ecritreglages(p)) {}

  // The file open, if any (as given: a path).
  const std::optional<std::string>& chemin() const { return chemin_; }
  // Whether the program's state differs from what the open file holds, or, without a file, from
  // the start state.
  bool modifie() const;
  // A window's title: its own text, then the file's name (a name for the lesson not yet saved,
  // once changed) and "*" when changed.
  std::string titre(std::string_view base) const;

  // The start state, with no file open: unchanged.
  void nouveau();
  // Reads a file's text; when it is read whole, applies it and keeps the file as the one open.
  // Otherwise the refusal, the program and the open file left as they were.
  std::optional<erreurreglages> ouvre(const std::string& chemin, std::string_view texte);
  // A file just read and applied some other way (the command line's): the one open, unchanged.
  void prends(const std::string& chemin);
  // What saving writes: the state now.
  std::string texte() const { return ecritreglages(p_); }
  // The text was written whole to the file: it is the one open, unchanged.
  void enregistre(const std::string& chemin, std::string texte);

private:
  programme& p_;
  std::optional<std::string> chemin_;
  std::string ecrit_; // the state's text when the file was read or written, or at the start
};

// The file's name without its folders.
std::string nomfichier(const std::string& chemin);
// A save's path with the setup files' extension when it has none.
std::string avecextension(const std::string& chemin);

// The recent list with a file opened or saved: first, once, the oldest dropped past the most.
std::vector<std::string> ajouterecent(std::vector<std::string> recents, const std::string& chemin);
// The recent list without a file that could not be opened.
std::vector<std::string> retirerecent(std::vector<std::string> recents, const std::string& chemin);

// A file's text, at most one byte past the largest setup file (which the reader then refuses);
// nothing when it cannot be read, and the reason in `raison`.
std::optional<std::string> lisfichier(const std::string& chemin, std::string& raison);
// A setup file read and checked: the setup, or the message naming the file and what is
// wrong (the line at fault).
std::variant<reglageslus, std::string> chargereglages(const std::string& chemin);

// A refusal as the user reads it: the file, then why ("Ligne 3 : clé inconnue…", a read error).
std::string messageouverture(const std::string& fichier, const std::string& raison);

} // namespace harmonie
