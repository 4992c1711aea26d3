#include "ui/ecritureatomique.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <variant>

#include "graph/langue.h"

namespace harmonie {

int appelsfichiers::cree(const std::string& chemin, mode_t droits)
{
  return ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, droits);
}

ssize_t appelsfichiers::ecris(int fd, const char* octets, std::size_t n) { return ::write(fd, octets, n); }

int appelsfichiers::droits(int fd, mode_t droits) { return ::fchmod(fd, droits); }

int appelsfichiers::synchronise(int fd) { return ::fsync(fd); }

int appelsfichiers::ferme(int fd) { return ::close(fd); }

int appelsfichiers::renomme(const std::string& de, const std::string& vers) { return ::rename(de.c_str(), vers.c_str()); }

int appelsfichiers::supprime(const std::string& chemin) { return ::unlink(chemin.c_str()); }

int appelsfichiers::synchronisedossier(const std::string& dossier)
{
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  const int r = ::fsync(fd);
  const int e = errno;
  ::close(fd);
  errno = e;
  return r;
}

appelsfichiers& appelssysteme()
{
  static appelsfichiers systeme;
  return systeme;
}

namespace {

// The reasons, in the language in use.
std::string creationimpossible(int e)
{
  if (e == ENOSPC || e == EDQUOT) {
    return traduit("ecritureatomique", "impossible de créer le fichier (disque plein ?)");
  }
  return traduit("ecritureatomique", "impossible de créer le fichier (dossier absent ou protégé en écriture)");
}

std::string ecritureinterrompue(int e)
{
  if (e == ENOSPC || e == EDQUOT || e == EFBIG) {
    return traduit("ecritureatomique", "écriture interrompue (disque plein ?)");
  }
  return traduit("ecritureatomique", "écriture interrompue (erreur d'entrée-sortie)");
}

// The file a save replaces: a symbolic link's target; its folder, its name, and the permissions
// of the file already there.
struct cible {
  std::string chemin, dossier, nom;
  std::optional<mode_t> droits;
};

std::string resous(const std::string& chemin)
{
  struct stat l {};
  if (::lstat(chemin.c_str(), &l) != 0 || !S_ISLNK(l.st_mode)) {
    return chemin;
  }
  const std::unique_ptr<char, decltype(&std::free)> vrai(::realpath(chemin.c_str(), nullptr), &std::free);
  return vrai ? std::string(vrai.get()) : chemin; // a dangling link is replaced by the file
}

std::variant<cible, std::string> ciblede(const std::string& chemin)
{
  cible c;
  c.chemin = resous(chemin);
  const std::size_t barre = c.chemin.find_last_of('/');
  c.dossier = barre == std::string::npos ? "." : barre == 0 ? "/" : c.chemin.substr(0, barre);
  c.nom = barre == std::string::npos ? c.chemin : c.chemin.substr(barre + 1);
  struct stat s {};
  if (::stat(c.chemin.c_str(), &s) != 0) {
    return c; // a new file
  }
  if (S_ISDIR(s.st_mode)) {
    return traduit("ecritureatomique", "c'est un dossier");
  }
  if (!S_ISREG(s.st_mode)) {
    return traduit("ecritureatomique", "ce n'est pas un fichier ordinaire");
  }
  // Refused whoever asks, the administrator too: no write permission at all counts.
  if ((s.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || (::access(c.chemin.c_str(), W_OK) != 0 && errno == EACCES)) {
    return traduit("ecritureatomique", "le fichier est protégé en écriture, il n'est pas remplacé");
  }
  c.droits = s.st_mode & 07777;
  return c;
}

// A name for the new file beside the target, hidden, cut so that it stays within a name's
// length (at a character's start).
std::string nomtemporaire(const cible& c, unsigned essai)
{
  static std::atomic<unsigned> compte{0};
  std::size_t n = std::min<std::size_t>(c.nom.size(), 100);
  while (n > 0 && n < c.nom.size() && (static_cast<unsigned char>(c.nom[n]) & 0xC0) == 0x80) {
    --n;
  }
  const std::string dossier = c.dossier == "/" ? "" : c.dossier;
  return dossier + "/." + c.nom.substr(0, n) + "." + std::to_string(::getpid()) + "-" +
         std::to_string(compte.fetch_add(1) + essai) + ".tmp";
}

// The new file, created exclusively: its descriptor, or why not.
std::variant<int, std::string> creetemporaire(const cible& c, appelsfichiers& a, std::string& temporaire)
{
  for (unsigned essai = 0; essai < 100; ++essai) {
    temporaire = nomtemporaire(c, essai);
    // A new file takes the usual permissions (the umask's); a replaced one is private until
    // it gets the old file's.
    const int fd = a.cree(temporaire, c.droits ? S_IRUSR | S_IWUSR : 0666);
    if (fd >= 0) {
      return fd;
    }
    if (errno != EEXIST) {
      return creationimpossible(errno);
    }
  }
  return creationimpossible(EEXIST);
}

// Every byte written (short writes continued, interrupted ones taken again), then flushed to the
// disk; the descriptor is closed whatever happens.
std::optional<std::string> remplis(int fd, std::string_view octets, const cible& c, appelsfichiers& a)
{
  std::optional<std::string> faute;
  if (c.droits) {
    (void)a.droits(fd, *c.droits); // where the file system keeps permissions
  }
  while (!octets.empty() && !faute) {
    const ssize_t n = a.ecris(fd, octets.data(), octets.size());
    if (n > 0) {
      octets.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno != EINTR) {
      faute = ecritureinterrompue(errno);
    } else if (n == 0) {
      faute = ecritureinterrompue(ENOSPC); // nothing taken: the disk is full
    }
  }
  if (!faute && a.synchronise(fd) != 0) {
    faute = ecritureinterrompue(errno);
  }
  // Linux releases the descriptor even when close is interrupted; the data is on the disk then.
  if (a.ferme(fd) != 0 && errno != EINTR && !faute) {
    faute = ecritureinterrompue(errno);
  }
  return faute;
}

} // namespace

std::optional<std::string> ecrisatomique(const std::string& chemin, std::string_view octets, appelsfichiers& a)
{
  const auto lu = ciblede(chemin);
  if (const auto* refus = std::get_if<std::string>(&lu)) {
    return *refus;
  }
  const cible& c = std::get<cible>(lu);
  std::string temporaire;
  const auto cree = creetemporaire(c, a, temporaire);
  if (const auto* refus = std::get_if<std::string>(&cree)) {
    return *refus;
  }
  auto faute = remplis(std::get<int>(cree), octets, c, a);
  if (!faute && a.renomme(temporaire, c.chemin) != 0) {
    faute = traduit("ecritureatomique", "impossible de remplacer le fichier");
  }
  if (faute) {
    (void)a.supprime(temporaire);
    return faute;
  }
  (void)a.synchronisedossier(c.dossier); // the rename made lasting, where the system allows it
  return std::nullopt;
}

std::optional<std::string> verifieecriture(const std::string& chemin, appelsfichiers& a)
{
  const auto lu = ciblede(chemin);
  if (const auto* refus = std::get_if<std::string>(&lu)) {
    return *refus;
  }
  std::string temporaire;
  const auto cree = creetemporaire(std::get<cible>(lu), a, temporaire);
  if (const auto* refus = std::get_if<std::string>(&cree)) {
    return *refus;
  }
  (void)a.ferme(std::get<int>(cree));
  (void)a.supprime(temporaire);
  return std::nullopt;
}

} // namespace harmonie
