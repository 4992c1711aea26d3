/*
 * Turns the program's controls into a text of "key = value" lines and back. One table, built by
 * cles(), gives each key its reader, its writer and the text of what it expects, so textereglages
 * and lisreglages go through the same list. Reading splits the text into lines, checks their
 * characters, hands them to a lecteur that fills a reglageslus, and completes that setup in
 * termine. appliquereglages then replays the setup on the controls, signal first, then filter,
 * then display, before one refresh. ouvrereglages applies nothing until the whole text has been
 * read without error, so a refused file leaves the program as it was.
 */
#include "commandline/reglagesfichier.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "commandline/lettres.h"
#include "commandline/options.h"
#include "commandline/valeurs.h"
#include "graph/arrondis.h"
#include "graph/echelle.h"
#include "graph/langue.h"
#include "graph/nombrestexte.h"
#include "physics/formes.h"

namespace harmonie {

namespace {

using rolecouleur = dialogueparametres::rolecouleur;

// Texts of the values, the same in every locale: numbers with a point, in the shortest form that
// reads back to the same double, without an exponent unless the number is very large or small.
std::string textereel(double x)
{
  // Zero is named apart because it fails the lower bound. 0.00002 is written by pluscourtfixe;
  // 0.000001 and 1e15 itself go to pluscourt.
  const double a = std::fabs(x);
  const bool fixe = a == 0 || (a >= 1e-5 && a < 1e15);
  return fixe ? pluscourtfixe(x) : pluscourt(x);
}

std::string texteentier(long long x) { return std::to_string(x); }

std::string texteouinon(bool b) { return b ? "oui" : "non"; }

// Readings of the values: nothing when the text is not exactly one.
std::optional<long long> entierlu(std::string_view t, long long min, long long max)
{
  // Twenty characters hold the longest long long, -9223372036854775808; a longer text is refused
  // without being converted, even when its extra characters are leading zeros.
  const auto v = t.size() <= 20 ? entier(t) : std::nullopt;
  return v && *v >= min && *v <= max ? v : std::nullopt;
}

std::optional<double> reellu(std::string_view t)
{
  // The comma is turned away before nombre sees the text, so "1,5" is refused in every language.
  // The length limit also bounds the copy made for nombre.
  if (t.empty() || t.size() > 40 || t.find(',') != std::string_view::npos) {
    return std::nullopt;
  }
  return nombre(std::string(t));
}

std::optional<bool> ouinon(std::string_view t)
{
  // Only these two lowercase words pass: "Oui" or "1" is refused.
  if (t == "oui" || t == "non") {
    return t == "oui";
  }
  return std::nullopt;
}

// The digit's value, 0 to 15, in either case, or -1 for any other character; callers test for a
// negative result.
int chiffrehexa(char c)
{
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::optional<couleur> couleurlue(std::string_view t)
{
  // The exact length is checked first, which keeps the indexes below within the text.
  if (t.size() != 7 || t[0] != '#') {
    return std::nullopt;
  }
  std::array<unsigned, 3> composantes{};
  // Each turn takes two digits, at 1 + 2i and 2 + 2i. In "#1A2B3C", i = 0 reads '1' and 'A', hence
  // 1 * 16 + 10 = 26 for red; i = 2 reads positions 5 and 6, '3' and 'C', hence 60 for blue.
  for (std::size_t i = 0; i < 3; ++i) {
    const int fort = chiffrehexa(t[1 + 2 * i]);
    const int faible = chiffrehexa(t[2 + 2 * i]);
    if (fort < 0 || faible < 0) {
      return std::nullopt;
    }
    composantes[i] = static_cast<unsigned>(fort * 16 + faible);
  }
  return rgb(composantes[0], composantes[1], composantes[2]);
}

// One key of the file: its name, what its value must be (a text for the reader, made in the
// language in use when a value is refused), how it is read into a setup and written from one,
// whether the first version wrote it already, and when it is left out (the value the reader
// gives it then). The file's lines come in the table's order.
struct cle {
  std::string nom;
  std::function<std::string()> attendu;
  // Returns false when the value is refused. The readers in the table then leave the setup
  // untouched, so a new one should write its field only after its checks.
  std::function<bool(std::string_view, reglageslus&)> lis;
  std::function<std::string(const reglageslus&)> ecrit;
  // When true, lecteur::coupe requires the key in a file that has no end mark.
  bool originelle = true;
  // Null means the key is written in every file; otherwise the line is skipped when the function
  // returns true, and lecteur::lacunes must be able to rebuild the value.
  std::function<bool(const reglageslus&)> tacite = nullptr;
};

// A key added to version 1 after its first writer: files saved before it lack it.
cle ajoutee(cle c)
{
  c.originelle = false;
  return c;
}

std::string attenduentier(long long min, long long max)
{
  return remplis(traduit("reglagesfichier", "un nombre entier de %1 à %2"), {texteentier(min), texteentier(max)});
}

// "un nombre de MIN à MAX"
std::function<std::string()> attendureel(double min, double max)
{
  // Returns a function rather than a text because the key table is built once: translating here
  // would freeze the message in the language of that moment. The bounds are captured by value, as
  // they outlive this call.
  return [min, max] {
    return remplis(traduit("reglagesfichier", "un nombre de %1 à %2"), {textereel(min), textereel(max)});
  };
}

// A whole number in [min, max] held in an int.
template <class Champ>
cle cleentier(std::string nom, Champ champ, long long min, long long max)
{
  // The bounds are applied before the conversion, so min and max must themselves fit in an int.
  auto lis = [champ, min, max](std::string_view t, reglageslus& r) {
    const auto v = entierlu(t, min, max);
    if (v) {
      champ(r) = static_cast<int>(*v);
    }
    return v.has_value();
  };
  auto ecrit = [champ](const reglageslus& r) { return texteentier(champ(r)); };
  return {std::move(nom), [min, max] { return attenduentier(min, max); }, lis, ecrit};
}

// A whole number its description takes, under its description's key.
template <class Champ>
cle cledecrite(const reglagedecrit& d, Champ champ)
{
  // The limits come from the same description as the key's name, so the file accepts the range
  // that description declares.
  return cleentier(std::string(d.cle), champ, d.minimumentier(), d.maximumentier());
}

template <class Champ>
cle cleouinon(std::string nom, Champ champ)
{
  auto lis = [champ](std::string_view t, reglageslus& r) {
    const auto v = ouinon(t);
    if (v) {
      champ(r) = *v;
    }
    return v.has_value();
  };
  auto ecrit = [champ](const reglageslus& r) { return texteouinon(champ(r)); };
  return {std::move(nom), [] { return traduit("reglagesfichier", "oui ou non"); }, lis, ecrit};
}

// A number that `valide` accepts, held in a double.
cle clereel(std::string nom, std::function<std::string()> attendu, double reglageslus::*champ, bool (*valide)(double))
{
  // `valide` is a plain function pointer: a lambda may be given for it only if it captures
  // nothing. The text is first read as a number, so `valide` sees only what reellu returned.
  auto lis = [champ, valide](std::string_view t, reglageslus& r) {
    const auto v = reellu(t);
    if (v && valide(*v)) {
      r.*champ = *v;
      return true;
    }
    return false;
  };
  return {std::move(nom), std::move(attendu), lis, [champ](const reglageslus& r) { return textereel(r.*champ); }};
}

// A mode named by its letter.
template <class Mode>
cle clemode(std::string nom, Mode reglageslus::*champ, int nombre, std::optional<Mode> (*de)(char))
{
  // Lists the letters for the refusal message, such as "a, b, c" for three modes with those
  // letters. The casts require the modes to be numbered from 0 to nombre - 1 without a gap.
  std::string lettres;
  for (int k = 0; k < nombre; ++k) {
    lettres += (k == 0 ? "" : ", ") + std::string(1, lettrede(static_cast<Mode>(k)));
  }
  auto attendu = [lettres] { return remplis(traduit("reglagesfichier", "une lettre parmi %1"), {lettres}); };
  auto lis = [champ, de](std::string_view t, reglageslus& r) {
    // The size test also protects t[0] when the value is empty.
    const auto m = t.size() == 1 ? de(t[0]) : std::nullopt;
    if (m) {
      r.*champ = *m;
    }
    return m.has_value();
  };
  return {std::move(nom), std::move(attendu), lis,
          [champ](const reglageslus& r) { return std::string(1, lettrede(r.*champ)); }};
}

cle clecouleur(std::string nom, std::size_t i)
{
  // i is the label's rank in dialogueparametres::couleurs(), and the same index serves in the
  // setup's array: the two must keep the same order.
  auto lis = [i](std::string_view t, reglageslus& r) {
    const auto c = couleurlue(t);
    if (c) {
      r.couleurs[i] = *c;
    }
    return c.has_value();
  };
  return {std::move(nom),
          [] { return traduit("reglagesfichier", "une couleur #RRGGBB (rouge, vert, bleu en chiffres hexadécimaux)"); },
          lis,
          [i](const reglageslus& r) { return textecouleur(r.couleurs[i]); }};
}

cle clephase(int k)
{
  auto lis = [k](std::string_view t, reglageslus& r) {
    // The value passes two tests, the range and then positionde. 45 is within the range, so it is
    // positionde that has to turn it down.
    const auto d = entierlu(t, -90, 180);
    if (d && positionde(*d)) {
      r.phases[rg(k)] = static_cast<int>(*d);
      return true;
    }
    return false;
  };
  return {"phase" + texteentier(k), [] { return traduit("reglagesfichier", "-90, 0, 90 ou 180 (degrés)"); }, lis,
          [k](const reglageslus& r) { return texteentier(r.phases[rg(k)]); }};
}

bool f0tapelu(std::string_view t, reglageslus& r)
{
  // "non" is a valid value, not a refusal: it empties the optional, meaning that f0 comes from the
  // knob and its decade.
  if (t == "non") {
    r.f0tape.reset();
    return true;
  }
  if (t.size() > 40 || t.find(',') != std::string_view::npos || !fenetresynthese::f0tapevalide(std::string(t))) {
    return false;
  }
  // Kept as a typed f0 is: at most the highest frequency, rounded to the hertz.
  r.f0tape = arrondipair(std::min(valeur(t), static_cast<double>(frequencemaximale)));
  return true;
}

bool amortissementlu(std::string_view t, reglageslus& r)
{
  // The file holds the damping itself while the setup holds the track bar's position, so the value
  // is converted here and converted back in amortissementecrit. Both bounds are accepted.
  const auto m = reellu(t);
  if (!m || *m < fenetresynthese::amortmin || *m > fenetresynthese::amortmax) {
    return false;
  }
  r.positionamortissement = fenetresynthese::positionamort(*m);
  return true;
}

std::string amortissementecrit(const reglageslus& r)
{
  // Position 0 would be written as 0; amortmin, the lowest value amortissementlu takes, is written
  // in its place so that the file can be read again.
  const double m = r.positionamortissement / fenetresynthese::positionsparamort;
  return textereel(m == 0 ? fenetresynthese::amortmin : m);
}

bool policelue(std::string_view t, reglageslus& r)
{
  // The limit counts bytes, not characters, so an accented letter uses up more than one. Blanks
  // around the name are already gone when the value comes from a line of the file.
  if (t.empty() || t.size() > longueurpolicemax) {
    return false;
  }
  r.police = std::string(t);
  return true;
}

// The key's name of a colour label: "couleur" and its role.
std::string nomcouleur(const dialogueparametres::etiquettecouleur& c)
{
  // Every role but the harmonics has a name of its own. The harmonics leave the switch and get
  // their rank, such as "couleurharmonique3" for rank 3. These names are part of the file format:
  // changing one makes existing files fail as having an unknown key.
  switch (c.role) {
  case rolecouleur::axes:
    return "couleuraxes";
  case rolecouleur::signal:
    return "couleursignal";
  case rolecouleur::synthese:
    return "couleursynthese";
  case rolecouleur::sortie:
    return "couleursortie";
  case rolecouleur::spectredentree:
    return "couleurspectreentree";
  case rolecouleur::spectredesortie:
    return "couleurspectresortie";
  case rolecouleur::harmonique:
    break;
  }
  return "couleurharmonique" + texteentier(c.rang);
}

// The order of the calls sets the order of the written lines and which missing key coupe names
// first. Reading does not depend on it: a file may give its keys in any order after the version.
void clessignal(std::vector<cle>& t)
{
  using synth = fenetresynthese;
  using dialogue = dialogueparametres;
  t.push_back(clemode("forme", &reglageslus::forme, nbformes, formede));
  using d = reglagesdecrits;
  // The generic lambda returns a reference to the field, const or not like the setup it receives,
  // so one accessor serves both the reader and the writer.
  t.push_back(cledecrite(d::frequence, [](auto& r) -> auto& { return r.frequence; }));
  t.push_back(clereel(
      std::string(d::valeur100.cle),
      [] {
        return remplis(traduit("reglagesfichier", "un nombre supérieur à 0 et au plus %1"),
                       {textereel(dialogue::amplitudemax)});
      },
      &reglageslus::valeur100, dialogue::valeur100valide));
  t.push_back(clereel(
      std::string(d::periodes.cle),
      [] {
        return remplis(traduit("reglagesfichier", "un nombre supérieur à 0 et inférieur à %1"),
                       {textereel(dialogue::periodesmax)});
      },
      &reglageslus::periodes, dialogue::periodesvalides));
  t.push_back(cledecrite(d::coefmoyenne, [](auto& r) -> auto& { return r.coefmoyenne; }));
  t.push_back(cledecrite(d::increment, [](auto& r) -> auto& { return r.increment; }));
  // The mean's range depends on coefmoyenne: checked once the whole file is read.
  t.push_back(cledecrite(d::moyenne, [](auto& r) -> auto& { return r.moyenne; }));
  for (int k = 1; k <= nbrangs; ++k) {
    // lecteur::lacunes looks for these keys as "amplitude" and the rank, and for the phases as
    // "phase" and the rank. The names must agree, or the preset's values would replace those read
    // from the file.
    t.push_back(cleentier(std::string(d::amplitude.cle) + texteentier(k),
                          [k](auto& r) -> auto& { return r.amplitudes[rg(k)]; }, d::amplitude.minimumentier(),
                          d::amplitude.maximumentier()));
  }
  for (int k = 1; k <= nbrangs; ++k) {
    t.push_back(clephase(k));
  }
  t.push_back(clemode("filtre", &reglageslus::filtre, nbfiltres, filtrede));
  t.push_back(cleentier("molettef0", [](auto& r) -> auto& { return r.molettef0; }, molette::minimum,
                        molette::maximum));
  // Only the limits of an int bound this key.
  t.push_back(cleentier("decadef0", [](auto& r) -> auto& { return r.decadef0; }, INT_MIN, INT_MAX));
  t.push_back({std::string(d::f0.cle),
               [] {
                 return remplis(traduit("reglagesfichier", "non, ou un nombre supérieur à %1 et au plus %2"),
                                {textereel(synth::f0tapemin), textereel(synth::f0tapemax)});
               },
               f0tapelu, [](const reglageslus& r) { return r.f0tape ? textereel(*r.f0tape) : "non"; }});
  t.push_back({std::string(d::amortissement.cle), attendureel(d::amortissement.minimum, d::amortissement.maximum),
               amortissementlu, amortissementecrit});
}

void clesaffichage(std::vector<cle>& t)
{
  for (int k = 1; k <= nbrangs; ++k) {
    t.push_back(cleouinon("voirharmonique" + texteentier(k),
                          [k](auto& r) -> auto& { return r.voirharmoniques[rg(k)]; }));
  }
  t.push_back(cleouinon("voirsignal", [](auto& r) -> auto& { return r.voirsignal; }));
  t.push_back(cleouinon("voirsortie", [](auto& r) -> auto& { return r.voirsortie; }));
  t.push_back(cleouinon("spectreentree", [](auto& r) -> auto& { return r.spectreentree; }));
  t.push_back(cleouinon("spectresortie", [](auto& r) -> auto& { return r.spectresortie; }));
  t.push_back(cleouinon("voirvaleurs", [](auto& r) -> auto& { return r.voirvaleurs; }));
  t.push_back(clemode("echellespectre", &reglageslus::echelle, nbechellesspectre, echellede));
  t.push_back(cleouinon("fondnoir", [](auto& r) -> auto& { return r.fondnoir; }));
  t.push_back(cleouinon("quadrillage", [](auto& r) -> auto& { return r.quadrillage; }));
  t.push_back(cleouinon("pointille", [](auto& r) -> auto& { return r.pointille; }));
  t.push_back(cleouinon("axesorigine", [](auto& r) -> auto& { return r.axesorigine; }));
  using d = reglagesdecrits;
  t.push_back(cledecrite(d::longueurgraduations, [](auto& r) -> auto& { return r.longueurgraduations; }));
  t.push_back({"police",
               [] {
                 return remplis(traduit("reglagesfichier", "un nom de police non vide d'au plus %1 octets"),
                                {texteentier(longueurpolicemax)});
               },
               policelue, [](const reglageslus& r) { return r.police; }});
  t.push_back(cledecrite(d::taillepolice, [](auto& r) -> auto& { return r.taillepolice; }));
  // The colour keys follow the labels' list, so a label added there adds a key here. Such a key is
  // required in files without an end mark unless it is passed through ajoutee.
  const auto& etiquettes = dialogueparametres::couleurs();
  for (std::size_t i = 0; i < etiquettes.size(); ++i) {
    t.push_back(clecouleur(nomcouleur(etiquettes[i]), i));
  }
  t.push_back(cledecrite(d::largeurcopie, [](auto& r) -> auto& { return r.largeurcopie; }));
  t.push_back(cledecrite(d::hauteurcopie, [](auto& r) -> auto& { return r.hauteurcopie; }));
  // From here on the keys are marked as added later. Without ajoutee, a file from before them,
  // which has no end mark, would be refused by coupe as cut short.
  t.push_back(ajoutee(cleouinon("impression", [](auto& r) -> auto& { return r.impression; })));
  t.push_back(ajoutee(cleouinon("transitoire", [](auto& r) -> auto& { return r.transitoire; })));
  t.push_back(ajoutee(clereel(std::string(d::periodestransitoire.cle),
                              attendureel(d::periodestransitoire.minimum, d::periodestransitoire.maximum),
                              &reglageslus::periodestransitoire, fenetretemps::periodestransitoirevalides)));
  // Written only once "/ 2" or "x 2" changed the span, so that the versions before it, which
  // refuse a key they do not know, still open the other files.
  cle intervalle = ajoutee(clereel("intervalletemps", attendureel(fenetretemps::tmaxmin, fenetretemps::tmaxmax),
                                   &reglageslus::intervalletemps, [](double duree) {
                                     return duree >= fenetretemps::tmaxmin && duree <= fenetretemps::tmaxmax;
                                   }));
  // Exact equality between doubles is intended: lacunes fills the missing key with this same call,
  // and the periods are written in a form that reads back to the same double, so a span left out
  // returns unchanged.
  intervalle.tacite = [](const reglageslus& r) { return r.intervalletemps == intervalledes(r.periodes, r.frequence); };
  t.push_back(std::move(intervalle));
}

const std::vector<cle>& cles()
{
  // Built on the first call and constant afterwards, so the pointers that clenommee returns stay
  // valid until the program ends.
  static const std::vector<cle> table = [] {
    std::vector<cle> t;
    clessignal(t);
    clesaffichage(t);
    return t;
  }();
  return table;
}

const cle* clenommee(std::string_view nom)
{
  // Names are compared exactly, case included. An unknown name gives a null pointer, which
  // lecteur::lis turns into an error.
  for (const cle& c : cles()) {
    if (c.nom == nom) {
      return &c;
    }
  }
  return nullptr;
}


// Reading.

erreurreglages erreur(int n, const std::string& quoi)
{
  // The line number goes both into the result, for the caller, and into the message, for the
  // reader.
  return {n, remplis(traduit("reglagesfichier", "Ligne %1 : %2"), {texteentier(n), quoi})};
}

// The length of the UTF-8 sequence at the start of t, or 0 when it is not a valid one (an
// overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t sequenceutf8(std::string_view t)
{
  // char may be signed: without this conversion, bytes from 0x80 up could compare as negative
  // numbers. t must not be empty, since its first byte is read at once.
  const auto o = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
  const unsigned c = o(0);
  if (c < 0x80) {
    return 1;
  }
  // The first byte gives the length. 0xC0 and 0xC1 could only begin overlong forms, bytes above
  // 0xF4 would go beyond U+10FFFF, and 0x80 to 0xBF only continue a sequence: all give 0. For "é",
  // bytes C3 A9, n is 2.
  const std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (n == 0 || t.size() < n) {
    return 0;
  }
  for (std::size_t i = 1; i < n; ++i) {
    if ((o(i) & 0xC0) != 0x80) {
      return 0;
    }
  }
  // n is at least 2 here, so the second byte exists. After four first bytes its range is narrower:
  // E0 80 would be overlong, ED A0 a surrogate, F0 80 overlong, F4 90 beyond U+10FFFF.
  const unsigned c1 = o(1);
  const bool refuse = (c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) ||
                      (c == 0xF4 && c1 > 0x8F);
  return refuse ? 0 : n;
}

// What is wrong with a line's characters, if anything.
std::optional<std::string> fautecaracteres(std::string_view t)
{
  if (t.size() > longueurlignemax) {
    return remplis(traduit("reglagesfichier", "ligne trop longue (plus de %1 octets)."), {texteentier(longueurlignemax)});
  }
  // The step is the length of each sequence, so the tests on control characters see only the first
  // byte of a character.
  for (std::size_t i = 0; i < t.size();) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c == 0) {
      return traduit("reglagesfichier", "caractère nul.");
    }
    // The tab is allowed because it counts as a blank around keys and values. A carriage return at
    // the end of the line was removed by lisreglages; one in the middle is refused here.
    if ((c < 0x20 && c != '\t') || c == 0x7F) {
      return remplis(traduit("reglagesfichier", "caractère de contrôle (code %1)."), {texteentier(c)});
    }
    const std::size_t n = sequenceutf8(t.substr(i));
    if (n == 0) {
      return traduit("reglagesfichier", "texte qui n'est pas de l'UTF-8 valide.");
    }
    i += n;
  }
  return std::nullopt;
}

std::string_view sansblancsautour(std::string_view t)
{
  // Only spaces and tabs are trimmed. The result is a view into t, valid as long as the text it
  // comes from. For "  a b " the first kept index is 2 and the last is 4, hence 3 characters, "a
  // b".
  const std::size_t debut = t.find_first_not_of(" \t");
  if (debut == std::string_view::npos) {
    return {};
  }
  return t.substr(debut, t.find_last_not_of(" \t") - debut + 1);
}

// A value quoted in a message, with the quotation marks of the language in use: at most 60 bytes,
// cut at a character's start.
std::string cite(std::string_view t)
{
  if (t.size() <= 60) {
    return remplis(traduit("reglagesfichier", "« %1 »"), {t});
  }
  // t has more than 60 bytes, so t[60] exists. The cut moves back while it falls on a continuation
  // byte: with a two-byte character at 59 and 60, n becomes 59 and the whole character is dropped
  // rather than split.
  std::size_t n = 60;
  while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) {
    --n;
  }
  return remplis(traduit("reglagesfichier", "« %1… »"), {t.substr(0, n)});
}

std::string refusvaleur(std::string_view nom, std::string_view valeur, const std::string& attendu)
{
  return remplis(traduit("reglagesfichier", "valeur refusée pour %1 : %2. Attendu : %3."), {nom, cite(valeur), attendu});
}

// The reading of a file, line after line.
class lecteur {
public:
  // Takes the lines after the signature, in order, and stops the reading at the first error it
  // returns. termine must follow the last line, with that line's number.
  std::optional<erreurreglages> lis(int n, std::string_view texte);
  std::optional<erreurreglages> termine(int derniere);
  // The setup being filled; it is complete and checked across keys only once termine has returned
  // nothing.
  reglageslus r;

private:
  std::optional<erreurreglages> lisversion(int n, std::string_view cle, std::string_view valeur);
  std::optional<erreurreglages> coupe(int derniere) const;
  void lacunes();
  bool version_ = false;
  bool annonce_ = false; // the file says it ends with the mark
  // 0 stands for not met yet, which works because lines are numbered from 1.
  int fin_ = 0; // the end mark's line
  // std::less<> lets a string_view be looked up without building a string. The map serves to
  // refuse repeated keys, to find the missing ones and to point at the line of a faulty mean.
  std::map<std::string, int, std::less<>> vues_; // each key read, with its line
};

std::optional<erreurreglages> lecteur::lisversion(int n, std::string_view nom, std::string_view valeur)
{
  // Called for the first line that is neither blank nor a comment: no key is read before the
  // version is known.
  if (nom != "version") {
    return erreur(n, remplis(traduit("reglagesfichier", "« version = %1 » attendu avant %2."),
                             {texteentier(versionreglages), cite(nom)}));
  }
  // The comparison is made on text, so a number padded with a leading zero is refused.
  if (valeur != texteentier(versionreglages)) {
    return erreur(n, remplis(traduit("reglagesfichier", "version %1 inconnue. Attendu : %2 (un fichier d'une version "
                                                        "plus récente du programme ne s'ouvre pas ici)."),
                             {cite(valeur), texteentier(versionreglages)}));
  }
  version_ = true;
  return std::nullopt;
}

std::optional<erreurreglages> lecteur::lis(int n, std::string_view texte)
{
  const std::string_view t = sansblancsautour(texte);
  if (t.empty()) {
    return std::nullopt;
  }
  // Lines beginning with '#' are comments, but two exact texts among them carry meaning: the
  // announcement and the end mark. As this comes before the test on fin_, comments and blank lines
  // may follow the mark, while keys may not.
  if (t[0] == '#') {
    annonce_ = annonce_ || t == annoncefinreglages;
    // Keeps the line of the first mark if there are several.
    fin_ = fin_ == 0 && t == finreglages ? n : fin_;
    return std::nullopt;
  }
  if (fin_ != 0) {
    return erreur(n, remplis(traduit("reglagesfichier", "%1 après la dernière ligne « %2 » (ligne %3)."),
                             {cite(t), finreglages, texteentier(fin_)}));
  }
  // The first "=" separates, so a value may contain others: "police = A=B" gives the name "A=B".
  const std::size_t egal = t.find('=');
  if (egal == std::string_view::npos) {
    return erreur(n, remplis(traduit("reglagesfichier", "« = » manquant dans %1. Attendu : clé = valeur."), {cite(t)}));
  }
  const std::string_view nom = sansblancsautour(t.substr(0, egal));
  const std::string_view valeur = sansblancsautour(t.substr(egal + 1));
  if (!version_) {
    return lisversion(n, nom, valeur);
  }
  const cle* c = clenommee(nom);
  if (c == nullptr) {
    return erreur(n, remplis(traduit("reglagesfichier", "clé inconnue %1."), {cite(nom)}));
  }
  if (const auto vue = vues_.find(nom); vue != vues_.end()) {
    return erreur(n, remplis(traduit("reglagesfichier", "clé %1 déjà donnée ligne %2."),
                             {cite(nom), texteentier(vue->second)}));
  }
  // Remembered before the value is read; a refused value ends the reading anyway.
  vues_.emplace(std::string(nom), n);
  if (!c->lis(valeur, r)) {
    return erreur(n, refusvaleur(nom, valeur, c->attendu()));
  }
  return std::nullopt;
}

// A file without its end mark: cut short when it announced the mark, or when it lacks a key that
// every version wrote; else a whole file of an earlier version.
std::optional<erreurreglages> lecteur::coupe(int derniere) const
{
  // The announcement settles the matter: without the mark the file is refused, even if no key is
  // missing.
  if (annonce_) {
    return erreur(derniere, remplis(traduit("reglagesfichier", "le fichier s'arrête avant sa dernière ligne « %1 » "
                                                               "qu'il annonce : il semble coupé."),
                                    {finreglages}));
  }
  // Gathered in the table's order, so the message names the first missing key of that order.
  std::vector<std::string> manquent;
  for (const cle& c : cles()) {
    if (c.originelle && !vues_.contains(c.nom)) {
      manquent.push_back(c.nom);
    }
  }
  if (manquent.empty()) {
    return std::nullopt;
  }
  const std::string quoi =
      manquent.size() == 1
          ? remplis(traduit("reglagesfichier", "la clé %1 manque"), {cite(manquent[0])})
          : remplis(traduit("reglagesfichier", "%1 clés manquent, dont %2"),
                    {texteentier(static_cast<long long>(manquent.size())), cite(manquent[0])});
  return erreur(derniere, remplis(traduit("reglagesfichier", "le fichier semble coupé : %1, et sa dernière ligne "
                                                             "« %2 » aussi."),
                                  {quoi, finreglages}));
}

// The values the file leaves out that its preset, its periods and its frequency set.
void lecteur::lacunes()
{
  // Runs after the last line because the keys come in any order: "forme" or "frequence" may follow
  // the values that depend on them.
  const preset& p = presetde(r.forme);
  for (int k = 1; k <= nbrangs; ++k) {
    if (!vues_.contains("amplitude" + texteentier(k))) {
      // The preset's arrays are indexed one lower than the setup's: rank 1 is read with rg(0) and
      // stored with rg(1).
      r.amplitudes[rg(k)] = p.amplitudes[rg(k - 1)];
    }
    if (!vues_.contains("phase" + texteentier(k))) {
      r.phases[rg(k)] = degres(p.phases[rg(k - 1)]);
    }
  }
  if (!vues_.contains("intervalletemps")) {
    r.intervalletemps = intervalledes(r.periodes, r.frequence);
  }
}

// A file whole, the values it leaves out, then the checks across keys.
std::optional<erreurreglages> lecteur::termine(int derniere)
{
  if (!version_) {
    return erreur(derniere,
                  remplis(traduit("reglagesfichier", "« version = %1 » manquant."), {texteentier(versionreglages)}));
  }
  // With the end mark present, missing keys are no error: they keep the value the setup started
  // with, or the one set by lacunes or below.
  if (fin_ == 0) {
    if (auto faute = coupe(derniere)) {
      return faute;
    }
  }
  lacunes();
  const preset& p = presetde(r.forme);
  // The mean's range follows coefmoyenne: 3 allows -300 to 300. It can only be checked here, as
  // coefmoyenne may come after the mean in the file.
  const int borne = r.coefmoyenne * 100;
  const auto vue = vues_.find("moyenne");
  if (vue == vues_.end()) {
    // An absent mean takes the preset's, or 0 when moyennenulle is set, brought within the range
    // instead of being refused, since the user did not write it.
    r.moyenne = std::clamp(p.moyennenulle ? 0 : p.moyenne, -borne, borne);
  } else if (r.moyenne < -borne || r.moyenne > borne) {
    // Reported at the line that gave the mean, not at the last line read.
    return erreur(vue->second,
                  refusvaleur("moyenne", texteentier(r.moyenne),
                              remplis(traduit("reglagesfichier", "%1 avec coefmoyenne = %2"),
                                      {attendumoyenne(-borne, borne), texteentier(r.coefmoyenne)})));
  }
  return std::nullopt;
}

// The file's first line, a byte order mark allowed before it.
bool signature(std::string_view premiere)
{
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (premiere.starts_with(bom)) {
    premiere.remove_prefix(bom.size());
  }
  if (!premiere.empty() && premiere.back() == '\r') {
    premiere.remove_suffix(1);
  }
  return sansblancsautour(premiere) == signaturereglages;
}

} // namespace

std::array<couleur, dialogueparametres::nbcouleurs> reglageslus::couleursdepart()
{
  // A default affichage supplies the starting colours. They are stored in the order of the labels,
  // the order in which clecouleur and reglagesde index them.
  const affichage a;
  std::array<couleur, dialogueparametres::nbcouleurs> c{};
  for (std::size_t i = 0; i < c.size(); ++i) {
    c[i] = couleurdans(a, dialogueparametres::couleurs()[i]);
  }
  return c;
}

double intervalledes(double periodes, int frequence)
{
  // echelle takes its arguments by reference and may move the end, and that end is the result. Two
  // periods at 50 Hz enter as 0.04 s. The frequency must not be 0.
  double pas = 0, debut = 0, fin = periodes / frequence;
  echelle(pas, debut, fin, false);
  return fin;
}

std::string textereglages(const reglageslus& r)
{
  std::string t = std::string(signaturereglages) + "\n" + std::string(annoncefinreglages) + "\nversion = " +
                  texteentier(versionreglages) + "\n";
  for (const cle& c : cles()) {
    if (!c.tacite || !c.tacite(r)) {
      t += c.nom + " = " + c.ecrit(r) + "\n";
    }
  }
  return t + std::string(finreglages) + "\n";
}

std::string ecritreglages(const programme& p) { return textereglages(reglagesde(p)); }

std::variant<reglageslus, erreurreglages> lisreglages(std::string_view texte)
{
  if (texte.size() > taillereglagesmax) {
    return erreurreglages{0, remplis(traduit("reglagesfichier",
                                             "Fichier refusé : plus de %1 octets, ce n'est pas un fichier de réglages."),
                                     {texteentier(taillereglagesmax)})};
  }
  lecteur l;
  int n = 0;
  std::size_t debut = 0;
  // The "<=" gives a turn to the empty line after a final newline, and one to an empty text, which
  // then fails on its signature. "a\n" gives "a", then an empty line at debut = 2, then stops at
  // 3. With no newline left, fin is the end of the text.
  while (debut <= texte.size()) {
    const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
    std::string_view t = texte.substr(debut, fin - debut);
    debut = fin + 1;
    ++n;
    // Files with Windows line endings are read too; otherwise the carriage return would be refused
    // as a control character.
    if (!t.empty() && t.back() == '\r') {
      t.remove_suffix(1);
    }
    if (n == 1 && t.starts_with("\xEF\xBB\xBF")) {
      t.remove_prefix(3);
    }
    // Done before anything from the line is quoted: messages then contain only valid UTF-8, on
    // which the cut made by cite relies.
    if (const auto faute = fautecaracteres(t)) {
      return erreur(n, *faute);
    }
    if (n == 1 && !signature(t)) {
      return erreur(1, remplis(traduit("reglagesfichier", "ce n'est pas un fichier de réglages de harmonie et filtre : "
                                                          "la première ligne doit être « %1 »."),
                               {signaturereglages}));
    }
    if (n > 1) {
      if (auto faute = l.lis(n, t)) {
        return *faute;
      }
    }
  }
  if (auto faute = l.termine(n)) {
    return *faute;
  }
  return l.r;
}

reglageslus reglagesde(const programme& p)
{
  const etatsynth& e = p.etat;
  const fenetresynthese& s = p.synthese;
  reglageslus r;
  r.forme = e.forme;
  r.moyenne = s.curseurmoyenne.position();
  for (int k = 1; k <= nbrangs; ++k) {
    r.amplitudes[rg(k)] = s.rangs[rg(k)].amplitude.position();
    r.phases[rg(k)] = phasecommutateur(s.rangs[rg(k)].phase.cran());
    r.voirharmoniques[rg(k)] = s.rangs[rg(k)].voir.allumee();
  }
  r.frequence = e.frequence;
  r.valeur100 = e.ampmax;
  r.periodes = e.nbperiodes;
  // The inverse of the bound computed in lecteur::termine: a slider going up to 300 gives 3.
  r.coefmoyenne = s.curseurmoyenne.maximum() / 100;
  // Taken from the slider of rank 1 alone.
  r.increment = s.rangs[1].amplitude.increment();
  r.filtre = e.filtre;
  r.molettef0 = s.molettef0.position();
  r.decadef0 = s.memoiref0.decade;
  // A typed f0 is in force when its text is visible. Otherwise nothing is kept, and the knob's
  // position and decade above are enough to restore it.
  r.f0tape = s.textef0tape.visible ? std::optional<double>(e.f0) : std::nullopt;
  r.positionamortissement = s.barreamortissement.position();
  r.voirsignal = s.lampesignalideal.allumee();
  r.voirsortie = s.lampesortie.allumee();
  r.spectreentree = s.lampespectreentree.allumee();
  r.spectresortie = s.lampespectresortie.allumee();
  r.voirvaleurs = e.voirvaleurs;
  r.echelle = e.unitespectre;
  r.fondnoir = e.fondnoir;
  r.quadrillage = e.pargraph.quadrillage;
  r.pointille = e.pargraph.pointille;
  r.axesorigine = e.pargraph.axesorigine;
  r.longueurgraduations = e.pargraph.longgrad;
  r.police = e.pargraph.police;
  r.taillepolice = e.pargraph.taillepolice;
  for (std::size_t i = 0; i < r.couleurs.size(); ++i) {
    r.couleurs[i] = p.parametres.couleurde(static_cast<int>(i));
  }
  r.largeurcopie = e.largcopie;
  r.hauteurcopie = e.hautcopie;
  r.impression = e.pourimpression;
  r.transitoire = e.voirtransitoire;
  r.periodestransitoire = e.periodestransitoire;
  r.intervalletemps = e.tmax;
  return r;
}

namespace {

// The steady view's span: the one OK gives from the periods, with its step, or where "/ 2" and
// "x 2" took it, with the step for it.
void appliqueintervalle(etatsynth& e, const reglageslus& r)
{
  // The first call to echelle finds the end and step that the periods give. If the saved span
  // differs, a second call finds the step for it. That call works on copies, tmin and tmax, so
  // that the axis ends exactly at the saved span even if echelle moves its bounds.
  double pas = 0, debut = 0, fin = r.periodes / r.frequence;
  echelle(pas, debut, fin, false);
  if (fin != r.intervalletemps) {
    fin = r.intervalletemps;
    double tmin = 0, tmax = fin;
    echelle(pas, tmin, tmax, false);
  }
  e.tmin = 0;
  e.tmax = fin;
  e.pastemps = pas;
}

// The signal: the preset's button, the dialog's fields and OK, the sliders and switches.
void appliquesignal(programme& p, const reglageslus& r)
{
  fenetresynthese& s = p.synthese;
  // The preset comes first and the sliders last, so that whatever the button or the dialog's OK
  // sets on them gives way to the setup's values.
  s.boutonforme(r.forme).clic();
  dialogueparametres& d = p.parametres;
  // charge must come before the fields are filled and valide after: in another order the values
  // written here could be overwritten or not taken.
  d.charge();
  d.champfrequence.affiche(r.frequence);
  // The field holds text, but textereel's form reads back to the same double, so nothing is lost
  // on the way.
  d.champvaleur100.texte = textereel(r.valeur100);
  d.champperiodes.texte = textereel(r.periodes);
  d.champcoefmoyenne.affiche(r.coefmoyenne);
  d.champincrement.affiche(r.increment);
  d.valide();
  // Placed after valide so that the setup's span is the one that remains.
  appliqueintervalle(p.etat, r);
  for (int k = 1; k <= nbrangs; ++k) {
    colonnerang& c = s.rangs[rg(k)];
    c.amplitude.positionne(r.amplitudes[rg(k)]);
    // The reader refuses angles that positionde does not know; the fallback to zero is for a setup
    // built by other means.
    c.phase.placecran(indice(positionde(r.phases[rg(k)]).value_or(positionphase::zero)));
  }
  // The slider's range depends on coefmoyenne, so the mean is placed after the dialog has taken
  // that value.
  s.curseurmoyenne.positionne(r.moyenne);
}

// The filter: its light, the knob turned to its position in its decade (no turn across the top
// on the way), then the typed f0 if there is one, and the track bar.
void appliquefiltre(fenetresynthese& s, const reglageslus& r)
{
  s.lampefiltre(r.filtre).clic();
  s.memoiref0.decade = r.decadef0;
  // The position as a percentage of the knob's travel: on a travel from 0 to 200, position 50
  // gives 25. It is set before the knob moves, so that the last reading already matches the place
  // where the knob arrives.
  s.memoiref0.lecture = (r.molettef0 - molette::minimum) * 100 / (molette::maximum - molette::minimum);
  // A knob already in place has no move to make, so surmolette is called directly to take the new
  // filter and decade into account.
  if (s.molettef0.position() != r.molettef0) {
    s.molettef0.positionne(r.molettef0);
  } else {
    s.surmolette();
  }
  // After the knob, so that the typed value has the last word.
  if (r.f0tape) {
    s.prendsf0tape(*r.f0tape);
  }
  s.barreamortissement.positionne(r.positionamortissement);
}

// What is shown: the lights, the spectrum's values and scale, the dialog's settings.
void appliqueaffichage(programme& p, const reglageslus& r)
{
  fenetresynthese& s = p.synthese;
  for (int k = 1; k <= nbrangs; ++k) {
    s.rangs[rg(k)].voir.allume(r.voirharmoniques[rg(k)]);
  }
  s.lampesignalideal.allume(r.voirsignal);
  s.lampesortie.allume(r.voirsortie);
  s.lampespectreentree.allume(r.spectreentree);
  s.lampespectresortie.allume(r.spectresortie);
  // basculevaleurs switches from one state to the other, so it is called only when the states
  // differ; an unconditional call would invert a display that is already right.
  if (p.etat.voirvaleurs != r.voirvaleurs) {
    p.spectres.basculevaleurs();
  }
  dialogueparametres& d = p.parametres;
  d.surechellespectre(r.echelle);
  d.surfondnoir(r.fondnoir);
  d.surquadrillage(r.quadrillage);
  d.surtypegrille(r.pointille);
  reglagesgraphe& g = p.etat.pargraph;
  // These four are written straight into the state, without going through the dialog; the refresh
  // at the end of appliquereglages comes after them.
  g.axesorigine = r.axesorigine;
  g.longgrad = r.longueurgraduations;
  g.police = r.police;
  g.taillepolice = r.taillepolice;
  for (std::size_t i = 0; i < r.couleurs.size(); ++i) {
    d.couleurde(static_cast<int>(i)) = r.couleurs[i];
  }
  d.prendstaillecopie({r.largeurcopie, r.hauteurcopie});
  p.imprime(r.impression);
  p.temps.periodestransitoire(r.periodestransitoire);
  p.etat.voirtransitoire = r.transitoire; // drawn by the refresh that ends the opening
}

} // namespace

void appliquereglages(programme& p, const reglageslus& r)
{
  // r is taken as already checked: the ranges were verified when the file was read, and a setup
  // built by hand must respect them. The refresh comes last, once everything is in place.
  appliquesignal(p, r);
  appliquefiltre(p.synthese, r);
  appliqueaffichage(p, r);
  p.synthese.rafraichit();
  if (p.spectres.visible()) {
    p.spectres.redessine();
  }
}

std::optional<erreurreglages> ouvrereglages(programme& p, std::string_view texte)
{
  // Not const, so that the error can be moved out. On success nothing is returned, and the program
  // already shows the new setup.
  auto lu = lisreglages(texte);
  if (auto* faute = std::get_if<erreurreglages>(&lu)) {
    return std::move(*faute);
  }
  appliquereglages(p, std::get<reglageslus>(lu));
  return std::nullopt;
}

} // namespace harmonie
