#pragma once
// The parameters dialog's logic: five fields applied by OK, and graph settings applied at once.
// The settings' boxes and labels show the state itself; only the fields and the copy size's
// labels hold texts of their own.
#include <array>
#include <string>

#include "controls/afficheurs.h"
#include "controls/champs.h"
#include "graph/langue.h"
#include "physics/etat.h"
#include "windows/changements.h"
#include "windows/fenetresynthese.h"
#include "windows/fenetretemps.h"
#include "windows/services.h"

namespace harmonie {

class dialogueparametres {
public:
  dialogueparametres(etatsynth& e, services& s, fenetresynthese& synthese);
  dialogueparametres(const dialogueparametres&) = delete;
  dialogueparametres& operator=(const dialogueparametres&) = delete;

  // What OK and the spectrum-scale buttons changed: the program draws what follows.
  annonce surchangement;

  // Signal and synthesizer fields (their values, ranges and captions: graph/reglagesdecrits). An
  // empty number field reads as the number given first: the frequency's and the coefficient's
  // as 0, refused; the increment's as 1, taken.
  champnum champfrequence{0};
  champtexte champvaleur100;
  champtexte champperiodes;
  // The mean slider's range in hundreds of percent, and the sliders' key increment.
  champnum champcoefmoyenne{0, reglagesdecrits::coefmoyenne.departentier()};
  champnum champincrement{reglagesdecrits::increment.minimumentier(), reglagesdecrits::increment.departentier()};

  // The copy size's labels, in centimetres, written as the dialog's fields write numbers.
  etiquette textelargeurcopie;
  etiquette textehauteurcopie;

  // What the settings show.
  const etatsynth& etat() const { return e_; }
  std::string textegraduations() const; // "Longueur graduations:  3"

  // The colour labels, in order: their texts (in the language in use), places and the colour
  // each sets and shows.
  enum class rolecouleur { axes, signal, synthese, sortie, harmonique, spectredentree, spectredesortie };
  struct etiquettecouleur {
    std::string texte;
    int x, y;
    rolecouleur role;
    int rang = 0; // the harmonic's rank, for rolecouleur::harmonique
  };
  static constexpr std::size_t nbcouleurs = 4 + nbrangs + 2;
  static const std::array<etiquettecouleur, nbcouleurs>& couleurs();
  couleur& couleurde(int i); // the state's colour that label i sets
  couleur couleurde(int i) const;

  bool visible() const { return visible_; }
  evenement survisibilite;
  void montre();
  void cache();

  // Handlers.
  void charge(); // the dialog became active: the fields show the state
  void valide(); // "OK"
  void surcouleur(int i);
  void surquadrillage(bool coche);
  void surtypegrille(bool pointilles);
  void surfondnoir(bool coche);
  void demandegraduations(); // the graduation length
  void surpolice(); // "Type graduations"
  void demandelargeurcopie();
  void demandehauteurcopie();
  void surechellespectre(echellespectre u);

  // What OK accepts: a frequency in Hz, a value of 100 %, a number of periods, the mean range's
  // coefficient, the sliders' key increment.
  static bool frequencevalide(long long f);
  static bool valeur100valide(double a);
  static bool periodesvalides(double n);
  static bool coefmoyennevalide(long long c);
  static bool incrementvalide(long long i);
  // The copy size set at once (from the command line), its labels following.
  void prendstaillecopie(dimensions d);
  static std::string legendecopie(int pixels);
  // A copy size in whole pixels that the copy size boxes could give (over 50, under 30 cm).
  static bool taillecopievalide(int pixels);

  static constexpr double cmparpixel = centimetresparpixel;
  // The copy sizes the boxes can give, in whole pixels: over 50, under 30 cm.
  static constexpr int taillecopiemin = reglagesdecrits::largeurcopie.minimumentier();
  static constexpr int taillecopiemax = reglagesdecrits::largeurcopie.maximumentier();
  // Above this, a value of 100 % could overflow the signal values (mean up to 900 %, twelve
  // harmonics, filter gains up to 5000, and the graph's margins).
  static constexpr double amplitudemax = reglagesdecrits::valeur100.maximum;
  static constexpr double frequencemax = frequencemaximale; // Hz, "<1MHz"
  static constexpr double periodesmax = reglagesdecrits::periodes.maximum; // excluded

private:
  // A whole number from a field, or nothing: a message when its text is not a whole number, an
  // error box with `refus` when it is not accepted.
  std::optional<long long> entierlu(const champnum& champ, bool (*accepte)(long long), const libelle& refus);
  bool prendsfrequence();
  bool prendsvaleur100();
  bool prendsperiodes();
  bool prendscoefmoyenne();
  bool prendsincrement();
  void taillecopie(int& pixels, etiquette& label, const libelle& titre, const libelle& invite);
  etatsynth& e_;
  services& s_;
  fenetresynthese& synthese_;
  bool visible_ = false;
};

// The colour of the display settings that a colour label of the dialog sets (const or not as the
// settings).
template <class Affichage>
auto& couleurdans(Affichage& a, const dialogueparametres::etiquettecouleur& c)
{
  using rolecouleur = dialogueparametres::rolecouleur;
  switch (c.role) {
  case rolecouleur::axes:
    return a.pargraph.coulaxes;
  case rolecouleur::signal:
    return a.coulsignal;
  case rolecouleur::synthese:
    return a.coulsynth;
  case rolecouleur::sortie:
    return a.coulsortie;
  case rolecouleur::spectredentree:
    return a.coulspectreentree;
  case rolecouleur::spectredesortie:
    return a.coulspectresortie;
  case rolecouleur::harmonique:
    break;
  }
  return a.coulharmo[rg(c.rang)];
}

} // namespace harmonie
