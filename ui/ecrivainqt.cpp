#include "ui/ecrivainqt.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

#include "graph/langue.h"
#include "ui/copievectorielle.h"
#include "ui/outilsqt.h"

namespace harmonie {

namespace {

std::string octets(const QByteArray& a) { return a.toStdString(); }

} // namespace

std::string ecrivainqt::image(formatimage f, int W, int H, const routinedessin& d, const std::string& titre)
{
  switch (f) {
  case formatimage::svg:
    return octets(ensvg(W, H, d, qt(titre)));
  case formatimage::pdf:
    return octets(enpdf(W, H, d, qt(titre)));
  case formatimage::png:
    break;
  }
  return octets(enpng(W, H, d));
}

namespace {
std::string creationimpossible()
{
  return traduit("ecrivainqt", "impossible de créer le fichier (dossier absent ou protégé en écriture)");
}
} // namespace

std::optional<std::string> ecrivainqt::verifie(const std::string& fichier)
{
  if (fichier == "-") {
    return std::nullopt;
  }
  const QString nom = QFile::decodeName(QByteArray::fromStdString(fichier));
  if (QFileInfo(nom).isDir()) {
    return traduit("ecrivainqt", "c'est un dossier");
  }
  // What the writing will do, up to the rename: a temporary file beside it, then dropped.
  QSaveFile essai(nom);
  if (!essai.open(QIODevice::WriteOnly)) {
    return creationimpossible();
  }
  essai.cancelWriting();
  return std::nullopt;
}

std::optional<std::string> ecrivainqt::ecris(const std::string& fichier, const std::string& texte)
{
  const QByteArray o = QByteArray::fromStdString(texte);
  if (fichier == "-") {
    QFile sortie;
    if (!sortie.open(stdout, QIODevice::WriteOnly) || sortie.write(o) != o.size() || !sortie.flush()) {
      return traduit("ecrivainqt", "écriture impossible sur la sortie standard");
    }
    return std::nullopt;
  }
  QSaveFile f(QFile::decodeName(QByteArray::fromStdString(fichier)));
  if (!f.open(QIODevice::WriteOnly)) {
    return creationimpossible();
  }
  if (f.write(o) != o.size()) {
    f.cancelWriting();
    return traduit("ecrivainqt", "écriture interrompue (disque plein ?)");
  }
  if (!f.commit()) {
    return traduit("ecrivainqt", "impossible de remplacer le fichier");
  }
  return std::nullopt;
}

std::vector<std::string> argumentsde(int argc, const char* const* argv)
{
  return std::vector<std::string>(argv, argv + argc);
}

std::vector<std::string> argumentsde(const QStringList& arguments)
{
  std::vector<std::string> r;
  for (const QString& a : arguments) {
    r.push_back(QFile::encodeName(a).toStdString());
  }
  return r;
}

bool optionsqt(const std::vector<std::string>& arguments)
{
  static const char* const qt[] = {
      "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
      "qwindowicon", "qwindowtitle", "reverse", "session", "style", "stylesheet", "widgetcount",
      "display", "geometry", "title", "name", "visual", "ncols", "cmap", "nograb", "dograb", "sync"};
  for (const std::string& a : arguments) {
    if (a.size() > 1 && a[0] == '-' && a[1] != '-') {
      const std::string nom = a.substr(1, a.find('=') == std::string::npos ? std::string::npos : a.find('=') - 1);
      for (const char* q : qt) {
        if (nom == q) {
          return true;
        }
      }
    }
  }
  return false;
}

} // namespace harmonie
