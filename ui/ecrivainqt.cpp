/*
 * Turns drawings into image bytes, writes results to a file or to standard output, and puts
 * command-line arguments into one form. The name "-" means standard output for both verifie and
 * ecris; other names go through the atomic writing.
 */
#include "ui/ecrivainqt.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "graph/langue.h"
#include "ui/copievectorielle.h"
#include "ui/ecritureatomique.h"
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
  // Handled after the switch, so that every path returns a value; PNG takes no title.
  case formatimage::png:
    break;
  }
  return octets(enpng(W, H, d));
}

std::optional<std::string> ecrivainqt::verifie(const std::string& fichier)
{
  return fichier == "-" ? std::nullopt : verifieecriture(fichier);
}

std::optional<std::string> ecrivainqt::ecris(const std::string& fichier, const std::string& texte)
{
  if (fichier != "-") {
    return ecrisatomique(fichier, texte);
  }
  const QByteArray o = QByteArray::fromStdString(texte);
  QFile sortie;
  // A short write counts as a failure, and the flush brings out errors that buffering would hide.
  if (!sortie.open(stdout, QIODevice::WriteOnly) || sortie.write(o) != o.size() || !sortie.flush()) {
    return traduit("ecrivainqt", "écriture impossible sur la sortie standard");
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
    // Encoded as file names are, to give bytes like those of argv.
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
    // A lone "-" and names starting with "--" are passed over.
    if (a.size() > 1 && a[0] == '-' && a[1] != '-') {
      // For "-style=fusion" the sign is at index 6, so 5 characters are taken from index 1:
      // "style".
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
