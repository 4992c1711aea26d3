/*
 * Tells whether the program's state has changed by comparing its whole text with the text kept at
 * the last load, save or fresh start, so no control has to report its changes. Starting afresh,
 * opening and saving each renew the path and that text together, and the window title is built
 * from both. The free functions handle file names, the recent list and reading a setup from disk,
 * with failures returned as messages.
 */
#include "commandline/reglagesouverts.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "graph/langue.h"

namespace harmonie {

bool reglagesouverts::modifie() const { return texte() != ecrit_; }

std::string reglagesouverts::titre(std::string_view base) const
{
  std::string t(base);
  const bool change = modifie();
  if (chemin_ || change) {
    t.append(" — ").append(chemin_ ? nomfichier(*chemin_) : traduit("reglagesouverts", "Sans titre"));
  }
  if (change) {
    t += " *";
  }
  return t;
}

void reglagesouverts::nouveau()
{
  appliquereglages(p_, reglageslus{});
  chemin_.reset();
  // Taken after the setup is applied, because texte() reads the live program; taken earlier, the
  // fresh state would count as changed.
  ecrit_ = texte();
}

std::optional<erreurreglages> reglagesouverts::ouvre(const std::string& chemin, std::string_view texte)
{
  auto faute = ouvrereglages(p_, texte);
  if (!faute) {
    prends(chemin);
  }
  return faute;
}

void reglagesouverts::prends(const std::string& chemin)
{
  // The state the file gave, as this version writes it: a file from an older version, or with
  // keys left out, is not "changed" by being opened.
  chemin_ = chemin;
  ecrit_ = texte();
}

void reglagesouverts::enregistre(const std::string& chemin, std::string texte)
{
  chemin_ = chemin;
  // Keeps the text the caller wrote instead of asking for it again, so a change made since that
  // text was produced still shows as unsaved.
  ecrit_ = std::move(texte);
}

std::string nomfichier(const std::string& chemin)
{
  const std::size_t barre = chemin.find_last_of('/');
  return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

std::string avecextension(const std::string& chemin)
{
  const std::string nom = nomfichier(chemin);
  const std::size_t point = nom.rfind('.');
  // A dot in first place starts a hidden name, not an extension: ".cours" becomes
  // ".cours.harmonie", while "cours.txt" stays as it is.
  if (point != std::string::npos && point != 0) {
    return chemin;
  }
  std::string t = chemin;
  t.append(".").append(extensionreglages);
  return t;
}

std::vector<std::string> ajouterecent(std::vector<std::string> recents, const std::string& chemin)
{
  // Removing the path first keeps it unique: adding c to a, b, c gives c, a, b.
  recents = retirerecent(std::move(recents), chemin);
  recents.insert(recents.begin(), chemin);
  if (recents.size() > nbrecentsmax) {
    recents.resize(nbrecentsmax);
  }
  return recents;
}

std::vector<std::string> retirerecent(std::vector<std::string> recents, const std::string& chemin)
{
  std::erase(recents, chemin);
  return recents;
}

std::optional<std::string> lisfichier(const std::string& chemin, std::string& raison)
{
  std::error_code e;
  if (std::filesystem::is_directory(chemin, e)) {
    raison = traduit("reglagesouverts", "C'est un dossier, pas un fichier.");
    return std::nullopt;
  }
  std::ifstream f(chemin, std::ios::binary);
  if (!f) {
    raison = errno == ENOENT   ? traduit("reglagesouverts", "Fichier introuvable.")
             : errno == EACCES ? traduit("reglagesouverts", "Lecture non permise.")
                               : traduit("reglagesouverts", "Lecture impossible.");
    return std::nullopt;
  }
  // The extra byte lets an oversized file still look oversized to lisreglages instead of passing
  // as a file cut at the limit.
  std::string texte(taillereglagesmax + 1, '\0');
  f.read(texte.data(), static_cast<std::streamsize>(texte.size()));
  // A file shorter than the buffer sets the end and fail flags, which is normal here; gcount then
  // gives the real length.
  if (f.bad()) {
    raison = traduit("reglagesouverts", "Lecture impossible.");
    return std::nullopt;
  }
  texte.resize(static_cast<std::size_t>(f.gcount()));
  return texte;
}

std::variant<reglageslus, std::string> chargereglages(const std::string& chemin)
{
  std::string raison;
  const auto texte = lisfichier(chemin, raison);
  if (!texte) {
    return messageouverture(chemin, raison);
  }
  auto lu = lisreglages(*texte);
  if (auto* faute = std::get_if<erreurreglages>(&lu)) {
    return messageouverture(chemin, faute->message);
  }
  return std::get<reglageslus>(std::move(lu));
}

std::string messageouverture(const std::string& fichier, const std::string& raison)
{
  return remplis(traduit("reglagesouverts", "Impossible d'ouvrir « %1 ». %2"), {fichier, raison});
}

} // namespace harmonie
