#include "commandline/exports.h"

#include "commandline/etatcommande.h"
#include "commandline/sansfenetres.h"
#include "physics/son.h"
#include "windows/tablesmesures.h"

namespace harmonie {

namespace {

std::string octetsde(const std::vector<std::uint8_t>& v) { return {v.begin(), v.end()}; }

} // namespace

int exporte(programme& p, servicesexport& s, const commande& c, ecrivain& e, std::string& erreurs)
{
  int statut = 0;
  auto ecris = [&](const std::string& fichier, const std::string& octets) {
    if (const auto raison = e.ecris(fichier, octets)) {
      erreurs += "Impossible d'écrire « " + fichier + " » : " + *raison + ".\n";
      statut = 1;
    }
  };
  auto graphe = [&](const std::optional<std::string>& fichier, auto&& copie) {
    if (fichier) {
      s.format = *formatde(*fichier);
      copie();
      ecris(*fichier, s.image);
    }
  };
  if (c.mesures) {
    const mesures m = calculmesures(p.etat);
    const std::string ext = extension(*c.mesures);
    ecris(*c.mesures, ext == "html" || ext == "htm" ? enhtml(m) : encsv(m));
  }
  graphe(c.temps, [&p] { p.temps.copie(); });
  graphe(c.spectre, [&p] {
    // Both spectra, as the two check lights show them.
    p.synthese.lampespectreentree.allume(true);
    p.synthese.lampespectresortie.allume(true);
    p.spectres.copie();
  });
  if (c.son) {
    ecris(*c.son, octetsde(enwav(deuxsecondes(p.etat, c.quoi), 48000)));
  }
  graphe(c.bode, [&p] { p.bode.copie(); });
  return statut;
}

std::optional<std::string> verifiesansfenetres(const commande& c)
{
  servicesmuets s;
  imagemuette temps, spectres, bode;
  const programme p(s, {temps, spectres, bode});
  return verifieoptions(p, c.etat);
}

int exportesansfenetres(const commande& c, ecrivain& e, std::string& erreurs)
{
  servicesexport s(e);
  imagemuette temps, spectres, bode;
  programme p(s, {temps, spectres, bode});
  if (const auto message = verifieoptions(p, c.etat)) {
    erreurs += *message + "\n";
    return 2;
  }
  appliqueoptions(p, c.etat);
  p.premieraffichage();
  return exporte(p, s, c, e, erreurs);
}

} // namespace harmonie
