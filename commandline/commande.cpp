/*
 * Reduces a file name to its lower-case extension and maps that to a picture format, with nothing
 * for an unknown or missing extension.
 */
#include "commandline/commande.h"

#include <algorithm>
#include <cctype>

namespace harmonie {

std::string extension(const std::string& fichier)
{
  const std::size_t barre = fichier.find_last_of('/');
  // Directories go first: otherwise "a.b/c" would give "b/c" instead of no extension.
  const std::string nom = barre == std::string::npos ? fichier : fichier.substr(barre + 1);
  const std::size_t point = nom.find_last_of('.');
  std::string e = point == std::string::npos ? std::string() : nom.substr(point + 1);
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return e;
}

std::optional<formatimage> formatde(const std::string& fichier)
{
  const std::string e = extension(fichier);
  if (e == "svg") {
    return formatimage::svg;
  }
  if (e == "pdf") {
    return formatimage::pdf;
  }
  if (e == "png") {
    return formatimage::png;
  }
  return std::nullopt;
}

} // namespace harmonie
