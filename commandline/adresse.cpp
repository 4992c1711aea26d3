#include "commandline/adresse.h"

#include <vector>

#include "graph/langue.h"

namespace harmonie {

namespace {

constexpr std::string_view versionadresse = "v1";

// The key lines of a setup text: after its signature and version, without its comments.
std::vector<std::string> lignes(const std::string& texte)
{
  std::vector<std::string> r;
  std::size_t debut = 0;
  while (debut < texte.size()) {
    const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
    if (texte[debut] != '#') {
      r.push_back(texte.substr(debut, fin - debut));
    }
    debut = fin + 1;
  }
  return std::vector<std::string>(r.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(r.size())), r.end());
}

std::string entete() { return std::string(signaturereglages) + "\nversion = " + std::to_string(versionreglages) + "\n"; }

// An address holds only the pairs that differ from its preset's: whole as it is, it ends with
// the setup files' end mark.
std::string fin() { return std::string(finreglages) + "\n"; }

// Letters, digits and "-._~" as they are, every other byte as %XX.
std::string encode(std::string_view t)
{
  static const char* const hex = "0123456789ABCDEF";
  std::string r;
  for (const char c : t) {
    const auto u = static_cast<unsigned char>(c);
    const bool simple = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '-' ||
                        c == '.' || c == '_' || c == '~';
    if (simple) {
      r += c;
    } else {
      r += '%';
      r += hex[u >> 4];
      r += hex[u & 15];
    }
  }
  return r;
}

int chiffrehex(char c)
{
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// The bytes %XX stand for, or nothing when a % is not followed by two hexadecimal digits.
std::optional<std::string> decode(std::string_view t)
{
  std::string r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '+') {
      r += ' ';
    } else if (t[i] != '%') {
      r += t[i];
    } else {
      const int h = i + 2 < t.size() ? chiffrehex(t[i + 1]) : -1;
      const int l = i + 2 < t.size() ? chiffrehex(t[i + 2]) : -1;
      if (h < 0 || l < 0) {
        return std::nullopt;
      }
      r += static_cast<char>(h * 16 + l);
      i += 2;
    }
  }
  return r;
}

std::string paire(const std::string& ligne)
{
  const std::size_t egal = ligne.find(" = ");
  return encode(ligne.substr(0, egal)) + "=" + encode(ligne.substr(egal + 3));
}

erreurreglages refus(int n, const std::string& element, const std::string& raison)
{
  return {n, remplis(traduit("adresse", "Adresse refusée, élément %1 « %2 » : %3"),
                     {std::to_string(n), element.substr(0, 60), raison})};
}

} // namespace

std::string adressereglages(const reglageslus& r)
{
  const std::vector<std::string> tout = lignes(textereglages(r));
  // What the file would give from its preset alone: only the lines that differ are written.
  const std::string forme = tout.front();
  const auto base = lisreglages(entete() + forme + "\n" + fin());
  const std::vector<std::string> depart =
      std::holds_alternative<reglageslus>(base) ? lignes(textereglages(std::get<reglageslus>(base))) : std::vector<std::string>{};
  std::string adresse(versionadresse);
  std::string texte = entete();
  for (std::size_t i = 0; i < tout.size(); ++i) {
    if (i == 0 || i >= depart.size() || tout[i] != depart[i]) {
      adresse += '&';
      adresse += paire(tout[i]);
      texte += tout[i] + "\n";
    }
  }
  // Should the short form ever read back otherwise, the address holds every line.
  const auto relu = lisreglages(texte + fin());
  if (!std::holds_alternative<reglageslus>(relu) || !(std::get<reglageslus>(relu) == r)) {
    adresse = versionadresse;
    for (const std::string& l : tout) {
      adresse += '&';
      adresse += paire(l);
    }
  }
  return adresse;
}

std::variant<reglageslus, erreurreglages> lisadresse(std::string_view adresse)
{
  if (adresse.starts_with('#')) {
    adresse.remove_prefix(1);
  }
  if (adresse.size() > longueuradressemax) {
    return erreurreglages{
        0, remplis(traduit("adresse", "Adresse refusée : plus de %1 caractères."), {std::to_string(longueuradressemax)})};
  }
  std::vector<std::string> elements;
  std::size_t debut = 0;
  while (debut <= adresse.size()) {
    const std::size_t fin = std::min(adresse.find('&', debut), adresse.size());
    elements.emplace_back(adresse.substr(debut, fin - debut));
    debut = fin + 1;
  }
  if (elements.front() != versionadresse) {
    return erreurreglages{
        0, traduit("adresse",
                   "Adresse refusée : elle ne commence pas par « v1 », ce n'est pas un réglage de harmonie et filtre.")};
  }
  std::string texte = entete();
  for (std::size_t i = 1; i < elements.size(); ++i) {
    const int n = static_cast<int>(i);
    const std::size_t egal = elements[i].find('=');
    const auto cle = decode(std::string_view(elements[i]).substr(0, egal));
    const auto valeur = egal == std::string::npos ? std::nullopt : decode(std::string_view(elements[i]).substr(egal + 1));
    if (!cle || !valeur) {
      return refus(n, elements[i], traduit("adresse", "ce n'est pas une paire « clé=valeur » bien codée."));
    }
    if (cle->find_first_of("\r\n=") != std::string::npos || valeur->find_first_of("\r\n") != std::string::npos) {
      return refus(n, elements[i],
                   traduit("adresse",
                           "une clé ou une valeur ne peut pas contenir de fin de ligne ni de « = » dans la clé."));
    }
    texte += *cle + " = " + *valeur + "\n";
  }
  auto lu = lisreglages(texte + fin());
  if (auto* faute = std::get_if<erreurreglages>(&lu)) {
    const int n = faute->ligne - 2;
    if (n >= 1 && static_cast<std::size_t>(n) < elements.size()) {
      // The reason alone, without the line the file's message names first ("Ligne 3 : ", in
      // English "Line 3: "): the text after its first colon.
      const std::string& m = faute->message;
      const std::size_t deuxpoints = m.find(':');
      const std::size_t raison =
          deuxpoints == std::string::npos ? 0 : std::min(m.find_first_not_of(' ', deuxpoints + 1), m.size());
      return refus(n, elements[static_cast<std::size_t>(n)], m.substr(raison));
    }
    return erreurreglages{0, remplis(traduit("adresse", "Adresse refusée : %1"), {faute->message})};
  }
  return lu;
}

} // namespace harmonie
