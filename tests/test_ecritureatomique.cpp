// A file written whole or not at all: each system call of a save made to fail in turn, then the
// kernel's own failure (a file size limit), the old file whole each time and the reason told;
// permissions, links, protected files and folders. (The program on a full disk: Commande.*.)
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "tests/support/limitetaille.h"
#include "ui/ecritureatomique.h"

using namespace harmonie;

namespace {

// The system's calls, one of which fails as a test says (the others are the real ones).
struct appelsfautifs : appelsfichiers {
  enum class etape { aucune, cree, ecris, ecriscourt, ecrisrien, synchronise, ferme, renomme };
  etape faute = etape::aucune;
  int erreur = ENOSPC;
  int ecritures = 0;
  // Every write takes at most this many bytes, and every other one is interrupted first.
  std::size_t morceau = SIZE_MAX;
  bool interrompt = false;

  int cree(const std::string& chemin, mode_t droits) override
  {
    return echoue(etape::cree) ? -1 : appelsfichiers::cree(chemin, droits);
  }
  ssize_t ecris(int fd, const char* octets, std::size_t n) override
  {
    ++ecritures;
    if (interrompt && ecritures % 2 == 1) {
      errno = EINTR;
      return -1;
    }
    if (faute == etape::ecriscourt && ecritures > 1) {
      return echoue(etape::ecriscourt) ? -1 : 0;
    }
    if (faute == etape::ecrisrien) {
      return 0; // nothing taken, no error said
    }
    if (echoue(etape::ecris)) {
      return -1;
    }
    // A short write first, the rest refused next time.
    const std::size_t pris = faute == etape::ecriscourt ? n / 2 : std::min(n, morceau);
    return appelsfichiers::ecris(fd, octets, pris);
  }
  int synchronise(int fd) override { return echoue(etape::synchronise) ? -1 : appelsfichiers::synchronise(fd); }
  int ferme(int fd) override
  {
    const int r = appelsfichiers::ferme(fd); // closed in any case, as the system does
    return echoue(etape::ferme) ? -1 : r;
  }
  int renomme(const std::string& de, const std::string& vers) override
  {
    return echoue(etape::renomme) ? -1 : appelsfichiers::renomme(de, vers);
  }

private:
  bool echoue(etape e)
  {
    if (faute != e) {
      return false;
    }
    errno = erreur;
    return true;
  }
};

QByteArray lis(const QString& fichier)
{
  QFile f(fichier);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

mode_t droitsde(const QString& fichier)
{
  struct stat s {};
  return ::stat(QFile::encodeName(fichier).constData(), &s) == 0 ? s.st_mode & 07777 : 0;
}

std::string chemin(const QString& fichier) { return QFile::encodeName(fichier).toStdString(); }

struct dossier {
  QTemporaryDir d;
  QString fichier(const char* nom) const { return d.filePath(QString::fromUtf8(nom)); }
  // An old file, with its permissions.
  QString ancien(const char* nom, const QByteArray& contenu, mode_t droits = 0640)
  {
    const QString f = fichier(nom);
    QFile sortie(f);
    EXPECT_TRUE(sortie.open(QIODevice::WriteOnly));
    sortie.write(contenu);
    sortie.close();
    EXPECT_EQ(::chmod(QFile::encodeName(f).constData(), droits), 0);
    return f;
  }
  QStringList entrees() const { return QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
};

const QByteArray ancientexte = "# l'ancienne leçon\nfrequence = 100\n";
const std::string nouveau(5000, 'n');

} // namespace

TEST(EcritureAtomique, EachFailingCallLeavesTheOldFileWholeAndSaysWhy)
{
  using etape = appelsfautifs::etape;
  struct cas {
    etape faute;
    int erreur;
    const char* raison;
  };
  const cas table[] = {
      {etape::cree, EACCES, "impossible de créer le fichier (dossier absent ou protégé en écriture)"},
      {etape::cree, ENOSPC, "impossible de créer le fichier (disque plein ?)"},
      {etape::ecris, ENOSPC, "écriture interrompue (disque plein ?)"},
      {etape::ecris, EDQUOT, "écriture interrompue (disque plein ?)"},
      {etape::ecris, EFBIG, "écriture interrompue (disque plein ?)"},
      {etape::ecris, EIO, "écriture interrompue (erreur d'entrée-sortie)"},
      {etape::ecriscourt, ENOSPC, "écriture interrompue (disque plein ?)"},
      {etape::ecrisrien, 0, "écriture interrompue (disque plein ?)"},
      {etape::synchronise, EIO, "écriture interrompue (erreur d'entrée-sortie)"},
      {etape::synchronise, ENOSPC, "écriture interrompue (disque plein ?)"},
      {etape::ferme, EIO, "écriture interrompue (erreur d'entrée-sortie)"},
      {etape::ferme, EDQUOT, "écriture interrompue (disque plein ?)"},
      {etape::renomme, EXDEV, "impossible de remplacer le fichier"},
  };
  for (const cas& c : table) {
    const std::string quoi = std::to_string(static_cast<int>(c.faute)) + " / errno " + std::to_string(c.erreur);
    dossier d;
    const QString f = d.ancien("leçon.harmonie", ancientexte);
    appelsfautifs a;
    a.faute = c.faute;
    a.erreur = c.erreur;
    EXPECT_EQ(ecrisatomique(chemin(f), nouveau, a), std::optional<std::string>(c.raison)) << quoi;
    EXPECT_EQ(lis(f), ancientexte) << quoi;
    EXPECT_EQ(droitsde(f), 0640u) << quoi;
    EXPECT_EQ(d.entrees(), QStringList{QStringLiteral("leçon.harmonie")}) << quoi << ": the new file removed";
    // Nothing there before: nothing there after.
    const QString neuf = d.fichier("neuf.harmonie");
    appelsfautifs b;
    b.faute = c.faute;
    b.erreur = c.erreur;
    EXPECT_EQ(ecrisatomique(chemin(neuf), nouveau, b), std::optional<std::string>(c.raison)) << quoi;
    EXPECT_FALSE(QFile::exists(neuf)) << quoi;
    EXPECT_EQ(d.entrees().size(), 1) << quoi;
  }
}

TEST(EcritureAtomique, ShortAndInterruptedWritesAreContinuedAndThePermissionsKept)
{
  dossier d;
  const QString f = d.ancien("leçon.harmonie", ancientexte, 0604);
  appelsfautifs a;
  a.morceau = 7;
  a.interrompt = true;
  ASSERT_EQ(ecrisatomique(chemin(f), nouveau, a), std::nullopt);
  EXPECT_EQ(lis(f).toStdString(), nouveau);
  EXPECT_EQ(a.ecritures, 2 * ((static_cast<int>(nouveau.size()) + 6) / 7));
  EXPECT_EQ(droitsde(f), 0604u);
  EXPECT_EQ(d.entrees(), QStringList{QStringLiteral("leçon.harmonie")});
  // A new file: the permissions the user's mask gives.
  const mode_t masque = ::umask(022);
  ::umask(masque);
  const QString neuf = d.fichier("neuf.csv");
  ASSERT_EQ(ecrisatomique(chemin(neuf), "x;y\n"), std::nullopt);
  EXPECT_EQ(droitsde(neuf), 0666u & ~masque);
  EXPECT_EQ(lis(neuf), "x;y\n");
}

TEST(EcritureAtomique, ProtectedFilesFoldersAndLinks)
{
  dossier d;
  // A file protected from writing is not replaced, even for the administrator; its folder is
  // not blamed.
  const QString protege = d.ancien("protégé.harmonie", ancientexte, 0444);
  for (const auto& essai : {std::function<std::optional<std::string>()>([&] { return ecrisatomique(chemin(protege), nouveau); }),
                            std::function<std::optional<std::string>()>([&] { return verifieecriture(chemin(protege)); })}) {
    EXPECT_EQ(essai(), std::optional<std::string>("le fichier est protégé en écriture, il n'est pas remplacé"));
    EXPECT_EQ(lis(protege), ancientexte);
  }
  ASSERT_TRUE(QDir(d.d.path()).mkdir(QStringLiteral("sous")));
  EXPECT_EQ(ecrisatomique(chemin(d.fichier("sous")), nouveau), std::optional<std::string>("c'est un dossier"));
  EXPECT_EQ(ecrisatomique(chemin(d.fichier("absent/f.csv")), nouveau),
            std::optional<std::string>("impossible de créer le fichier (dossier absent ou protégé en écriture)"));
  EXPECT_EQ(verifieecriture(chemin(d.fichier("absent/f.csv"))),
            std::optional<std::string>("impossible de créer le fichier (dossier absent ou protégé en écriture)"));
  const QString tube = d.fichier("tube");
  ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0644), 0);
  EXPECT_EQ(ecrisatomique(chemin(tube), nouveau), std::optional<std::string>("ce n'est pas un fichier ordinaire"));
  struct stat s {};
  EXPECT_TRUE(::stat(QFile::encodeName(tube).constData(), &s) == 0 && S_ISFIFO(s.st_mode)) << "the pipe stays";
  ASSERT_TRUE(QFile::remove(tube));
  // A checked place is left as it was.
  EXPECT_EQ(verifieecriture(chemin(d.fichier("verifie.csv"))), std::nullopt);
  EXPECT_EQ(d.entrees(), (QStringList{QStringLiteral("protégé.harmonie"), QStringLiteral("sous")}));
  // A link keeps pointing to its file, which is replaced.
  const QString cible = d.ancien("sous/cible.harmonie", ancientexte, 0600);
  ASSERT_TRUE(QFile::link(cible, d.fichier("lien.harmonie")));
  ASSERT_EQ(ecrisatomique(chemin(d.fichier("lien.harmonie")), nouveau), std::nullopt);
  EXPECT_TRUE(QFileInfo(d.fichier("lien.harmonie")).isSymLink());
  EXPECT_EQ(lis(cible).toStdString(), nouveau);
  EXPECT_EQ(droitsde(cible), 0600u);
  EXPECT_EQ(QDir(d.fichier("sous")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("cible.harmonie")});
}

TEST(EcritureAtomique, TheKernelRefusingAWriteLeavesTheOldFileWhole)
{
  dossier d;
  const QString f = d.ancien("leçon.harmonie", ancientexte);
  {
    limitetaille limite(1000);
    ASSERT_TRUE(limite.ok());
    EXPECT_EQ(ecrisatomique(chemin(f), nouveau), std::optional<std::string>("écriture interrompue (disque plein ?)"));
  }
  EXPECT_EQ(lis(f), ancientexte);
  EXPECT_EQ(d.entrees(), QStringList{QStringLiteral("leçon.harmonie")});
  ASSERT_EQ(ecrisatomique(chemin(f), nouveau), std::nullopt); // the limit gone, it is written
  EXPECT_EQ(lis(f).toStdString(), nouveau);
}
