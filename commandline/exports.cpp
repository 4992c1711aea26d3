/*
 * Builds the contents of the requested files in memory, then checks the destinations, then writes.
 * The entry without windows sets up a program of its own in a fixed order: setup file, number
 * convention, option check, options, first display, exports. Pictures come back through
 * servicesexport, whose format is set before a copy and whose image is read after it. Status 2
 * means a refused setup or option, 1 a file that could not be written.
 */
#include "commandline/exports.h"

#include "commandline/etatcommande.h"
#include "commandline/reglagesfichier.h"
#include "commandline/sansfenetres.h"
#include "drawings/courbescsv.h"
#include "graph/langue.h"
#include "physics/son.h"
#include "windows/tablesmesures.h"

namespace harmonie {

namespace {

std::string octetsde(const std::vector<std::uint8_t>& v) { return {v.begin(), v.end()}; }

struct fichierexporte {
  std::string fichier, octets;
};

// Every file the command asks for, made in the order of the options' table.
std::vector<fichierexporte> sorties(programme& p, servicesexport& s, const commande& c)
{
  std::vector<fichierexporte> r;
  if (c.enregistre) { // first: the state as the command gave it, before the exports show anything more
    r.push_back({*c.enregistre, ecritreglages(p)});
  }
  // The format must be known before copie runs, and the image is saved at once because the next
  // copy replaces it. formatde's result is dereferenced, so the extension has to be svg, pdf or
  // png.
  auto graphe = [&](const std::optional<std::string>& fichier, auto&& copie) {
    if (fichier) {
      s.format = *formatde(*fichier);
      copie();
      r.push_back({*fichier, s.image});
    }
  };
  if (c.mesures) {
    const mesures m = calculmesures(p.etat);
    const std::string ext = extension(*c.mesures);
    r.push_back({*c.mesures, ext == "html" || ext == "htm" ? enhtml(m, p.nombres) : encsv(m, p.nombres)});
  }
  // CSV is handled apart, since formatde knows no such format. With no time file asked for, the
  // else branch does nothing.
  if (c.temps && extension(*c.temps) == "csv") {
    r.push_back({*c.temps, courbesencsv(p.etat, p.nombres)});
  } else {
    graphe(c.temps, [&p] { p.temps.copie(); });
  }
  graphe(c.spectre, [&p] {
    // Both spectra, as the two check lights show them.
    p.synthese.lampespectreentree.allume(true);
    p.synthese.lampespectresortie.allume(true);
    p.spectres.copie();
  });
  if (c.son) {
    r.push_back({*c.son, octetsde(enwav(deuxsecondes(p.etat, c.quoi), 48000))});
  }
  graphe(c.bode, [&p] { p.bode.copie(); });
  return r;
}

std::string refus(const std::string& fichier, const std::string& raison)
{
  return remplis(traduit("exports", "Impossible d'écrire « %1 » : %2."), {fichier, raison}) + "\n";
}

} // namespace

int exporte(programme& p, servicesexport& s, const commande& c, ecrivain& e, std::string& erreurs)
{
  const std::vector<fichierexporte> toutes = sorties(p, s, c);
  int statut = 0;
  // The loop goes on after a refusal, so one run reports every destination that fails the check.
  for (const fichierexporte& x : toutes) {
    if (const auto raison = e.verifie(x.fichier)) {
      erreurs += refus(x.fichier, *raison);
      statut = 1;
    }
  }
  if (statut != 0) {
    return statut; // nothing written: every file stays as it was
  }
  // A failed write does not stop the following ones; it only sets the status to 1.
  for (const fichierexporte& x : toutes) {
    if (const auto raison = e.ecris(x.fichier, x.octets)) {
      erreurs += refus(x.fichier, *raison);
      statut = 1;
    }
  }
  return statut;
}

std::optional<std::string> verifiesansfenetres(const commande& c)
{
  servicesmuets s;
  imagemuette temps, spectres, bode;
  programme p(s, {temps, spectres, bode});
  // The setup is applied before the check because verifieoptions reads the mean slider's bounds
  // from the program.
  if (auto message = ouvrereglagescommande(p, c)) {
    return message;
  }
  return verifieoptions(p, c.etat);
}

int exportesansfenetres(const commande& c, const conventionnombres& locale, ecrivain& e, std::string& erreurs)
{
  servicesexport s(e);
  imagemuette temps, spectres, bode;
  programme p(s, {temps, spectres, bode});
  if (const auto message = ouvrereglagescommande(p, c)) {
    erreurs += *message + "\n";
    return 2;
  }
  // Set before the exports, which pass p.nombres to the measurements and to the curves' CSV.
  p.nombres = c.nombreslocaux ? locale : conventionnombres::portable();
  p.nombresgraphes = p.nombres;
  if (const auto message = verifieoptions(p, c.etat)) {
    erreurs += *message + "\n";
    return 2;
  }
  appliqueoptions(p, c.etat);
  if (c.impression) { // else as the setup file has it
    p.imprime(true);
  }
  p.premieraffichage();
  return exporte(p, s, c, e, erreurs);
}

} // namespace harmonie
