#pragma once
// A file written whole or not at all: the bytes go to a new file beside it, each write checked,
// flushed to the disk, and only then renamed over the file. On any failure the old file stays as
// it was, the new one is removed, and the reason is told in the language in use.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace harmonie {

// The system's calls a save makes, one by one, so that a test can make any of them fail. Each
// returns what the system call returns (-1 with errno set on failure).
class appelsfichiers {
public:
  virtual ~appelsfichiers() = default;
  // A new file, created exclusively (open with O_CREAT | O_EXCL) for writing.
  virtual int cree(const std::string& chemin, mode_t droits);
  virtual ssize_t ecris(int fd, const char* octets, std::size_t n);
  virtual int droits(int fd, mode_t droits); // fchmod
  virtual int synchronise(int fd); // fsync
  virtual int ferme(int fd);
  virtual int renomme(const std::string& de, const std::string& vers);
  virtual int supprime(const std::string& chemin); // unlink
  // The folder's entries flushed to the disk (the rename made lasting).
  virtual int synchronisedossier(const std::string& dossier);
};

// The calls themselves.
appelsfichiers& appelssysteme();

// Writes the bytes as the file's whole content: nothing on success, else why it failed (the
// file, if it existed, untouched). An existing file keeps its permissions; a symbolic link keeps
// pointing to the file it names, which is the one replaced. A file protected from writing is
// refused, as a folder is.
std::optional<std::string> ecrisatomique(const std::string& chemin, std::string_view octets,
                                         appelsfichiers& a = appelssysteme());

// Whether the file could be written, checked the way the writing goes (a new file made beside it
// and removed): nothing when it could, else why not.
std::optional<std::string> verifieecriture(const std::string& chemin, appelsfichiers& a = appelssysteme());

} // namespace harmonie
