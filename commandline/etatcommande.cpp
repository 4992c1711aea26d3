/*
 * Parses the state options' texts, checks them and plays them into the program's controls. A
 * caller first applies the setup file, then runs verifieoptions, and calls appliqueoptions only
 * when no message came back. The order matters because appliqueoptions dereferences the parsers'
 * results without testing them. The parsers here serve both the check and the application, so both
 * read a text alike.
 */
#include "commandline/etatcommande.h"

#include <cmath>

#include "commandline/valeurs.h"
#include "commandline/options.h"
#include "commandline/reglagesouverts.h"
#include "graph/nombrestexte.h"

namespace harmonie {

namespace {

// The dialog's values, through the dialog's OK.
void appliquedialogue(dialogueparametres& d, const optionsetat& o)
{
  // The options' texts go in between charge and valide, so a box that no option names stays as
  // charge left it.
  d.charge();
  if (o.frequence) {
    d.champfrequence.ecrit(*o.frequence);
  }
  if (o.val100) {
    d.champvaleur100.texte = *o.val100;
  }
  if (o.periodes) {
    d.champperiodes.texte = *o.periodes;
  }
  d.valide();
}

} // namespace

std::optional<harmoniquedemandee> lisharmonique(const std::string& texte)
{
  const std::size_t egal = texte.find('=');
  if (egal == std::string::npos) {
    return std::nullopt;
  }
  // The search starts at the "=", so the length computed below cannot be negative. "3=40@90" has
  // its "=" at 1 and its "@" at 4: the amplitude is the 2 characters "40".
  const std::size_t arobase = texte.find('@', egal);
  const auto n = entier(texte.substr(0, egal));
  const auto a = nombreentier(texte.substr(egal + 1, arobase == std::string::npos ? std::string::npos : arobase - egal - 1));
  if (!n || *n < 1 || *n > nbrangs || !a || !reglagesdecrits::amplitude.dedans(*a)) {
    return std::nullopt;
  }
  harmoniquedemandee h{static_cast<int>(*n), *a, std::nullopt};
  if (arobase != std::string::npos) {
    const auto p = entier(texte.substr(arobase + 1));
    // A phase that is a number but no switch position refuses the whole text, rather than leaving
    // the phase out.
    h.position = p ? positionde(*p) : std::nullopt;
    if (!h.position) {
      return std::nullopt;
    }
  }
  return h;
}

std::optional<dimensions> listaille(const std::string& texte)
{
  const std::size_t x = texte.find_first_of("xX");
  if (x == std::string::npos) {
    return std::nullopt;
  }
  const auto L = entier(texte.substr(0, x));
  const auto H = entier(texte.substr(x + 1));
  if (!L || !H || *L > 100000 || *H > 100000 || !dialogueparametres::taillecopievalide(static_cast<int>(*L)) ||
      !dialogueparametres::taillecopievalide(static_cast<int>(*H))) {
    return std::nullopt;
  }
  return dimensions{static_cast<int>(*L), static_cast<int>(*H)};
}

std::optional<std::string> verifieoptions(const programme& p, const optionsetat& o)
{
  for (const option& opt : options()) {
    if (opt.accepte == nullptr) {
      continue;
    }
    // An entry with a check but no optionsetat member is read from harmoniques, the one option
    // held as a list. A new checked option therefore needs its member pointer.
    const std::optional<std::string>* une = opt.etat != nullptr ? &(o.*opt.etat) : nullptr;
    const std::vector<std::string> valeurs =
        une == nullptr ? o.harmoniques : (*une ? std::vector<std::string>{**une} : std::vector<std::string>{});
    for (const std::string& v : valeurs) {
      if (opt.accepte(p, v)) {
        continue;
      }
      const curseur& moy = p.synthese.curseurmoyenne;
      // The mean value's refusal quotes the bounds of this program's slider, the same ones its
      // check uses.
      return opt.etat == &optionsetat::moyenne ? refus(opt.nom, v, attendumoyenne(moy.minimum(), moy.maximum()))
                                                : refus(opt.nom, v);
    }
  }
  return std::nullopt;
}

std::optional<std::string> ouvrereglagescommande(programme& p, const commande& c)
{
  if (!c.reglages) {
    return std::nullopt;
  }
  auto lu = chargereglages(*c.reglages);
  if (auto* message = std::get_if<std::string>(&lu)) {
    return std::move(*message);
  }
  appliquereglages(p, std::get<reglageslus>(lu));
  return std::nullopt;
}

void appliqueoptions(programme& p, const optionsetat& o)
{
  fenetresynthese& s = p.synthese;
  if (o.preset) {
    s.boutonforme(*formenommee(*o.preset)).clic();
  }
  if (o.frequence || o.val100 || o.periodes) {
    appliquedialogue(p.parametres, o);
  }
  // Harmonics follow the preset and so adjust it. A rank given twice keeps the last amplitude, and
  // without "@PHASE" its phase control is left alone.
  for (const std::string& texte : o.harmoniques) {
    const harmoniquedemandee h = *lisharmonique(texte);
    colonnerang& c = s.rangs[rg(h.rang)];
    c.amplitude.positionne(h.amplitude);
    if (h.position) {
      c.phase.placecran(indice(*h.position));
    }
  }
  if (o.moyenne) {
    s.curseurmoyenne.positionne(*nombreentier(*o.moyenne));
  }
  if (o.filtre) {
    s.lampefiltre(*filtrenomme(*o.filtre)).clic();
  }
  if (o.f0) {
    s.prendsf0tape(valeur(*o.f0));
  }
  if (o.m) {
    s.barreamortissement.positionne(fenetresynthese::positionamort(*nombre(*o.m)));
  }
  if (o.taille) {
    p.parametres.prendstaillecopie(*listaille(*o.taille));
  }
  if (o.echelle) {
    p.parametres.surechellespectre(*echellenommee(*o.echelle));
  }
  if (o.transitoire) {
    p.temps.periodestransitoire(*nombre(*o.transitoire));
    p.transitoire(true);
  }
}

} // namespace harmonie
