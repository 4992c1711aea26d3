// One cycle per action: whatever the action, the handlers only announce what changed; the end
// of the action computes the output spectrum and the measurements once, and draws each picture
// shown once.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "commandline/reglagesfichier.h"
#include "physics/filtres.h"
#include "physics/mesures.h"
#include "tests/support/banc.h"

namespace {

// The program as the desktop and the page run it: every window of a graph shown, Mesures open,
// the output heard.
struct bancdiffere : banc {
  bancdiffere()
  {
    p.differe();
    synth.lampespectresortie.clic();
    p.bode.montre();
    p.mesures.montre();
    p.ecoute.choisit(ecoute::sortie);
    p.finaction();
    lisfenetres();
  }

  // What the windows read once an action is over: Mesures' tables, legend and copies (the
  // page's too), what the listening plays.
  void lisfenetres() const
  {
    const fenetremesures& m = p.mesures;
    (void)m.rangs();
    (void)m.totaux();
    (void)m.transitoire();
    (void)m.legende();
    (void)m.html();
    (void)m.texte();
    (void)m.csv();
    (void)p.ecoute.consigne(48000);
    (void)p.ecoute.inaudible(48000);
  }
};

struct comptes {
  unsigned long spectres, mesures;
  std::array<int, 3> images; // time graph, spectrum, Bode plot
};

comptes compte(const bancdiffere& b)
{
  return {spectressortiecalcules(), mesurescalculees(),
          {b.imagegraphe.assignations, b.imagespectre.assignations, b.imagebode.assignations}};
}

struct action {
  std::string nom;
  std::function<void(bancdiffere&)> faire;
};

} // namespace

TEST(Cycle, EachActionComputesTheOutputAndTheMeasurementsOnceAndDrawsEachPictureOnce)
{
  const action actions[] = {
      {"harmonique 3", [](bancdiffere& b) { b.synth.rangs[3].amplitude.positionne(40); }},
      {"carré", [](bancdiffere& b) { b.synth.boutonforme(formesignal::carre).clic(); }},
      {"passe-bas", [](bancdiffere& b) { b.synth.lampefiltre(typefiltre::passebas).clic(); }},
      {"molette f0", [](bancdiffere& b) { b.synth.molettef0.tourne(4); }},
      {"valeur moyenne", [](bancdiffere& b) { b.synth.curseurmoyenne.positionne(20); }},
      {"/ 2", [](bancdiffere& b) { b.p.temps.divisetemps(); }},
      {"OK du dialogue",
       [](bancdiffere& b) {
         b.p.parametres.charge();
         b.p.parametres.champfrequence.ecrit("250");
         b.p.parametres.valide();
       }},
      {"fichier ouvert",
       [](bancdiffere& b) {
         reglageslus r;
         r.forme = formesignal::triangle;
         r.filtre = typefiltre::passebande;
         r.spectresortie = true;
         appliquereglages(b.p, r);
       }},
  };
  for (const action& a : actions) {
    SCOPED_TRACE(a.nom);
    bancdiffere b;
    const comptes avant = compte(b);
    a.faire(b);
    const comptes pendant = compte(b);
    EXPECT_EQ(pendant.spectres, avant.spectres) << "nothing computed before the action is over";
    EXPECT_EQ(pendant.images, avant.images) << "nothing drawn before the action is over";
    b.p.finaction();
    b.lisfenetres();
    b.lisfenetres();
    const comptes apres = compte(b);
    EXPECT_EQ(apres.spectres - avant.spectres, 1u);
    EXPECT_EQ(apres.mesures - avant.mesures, 1u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(apres.images[i] - avant.images[i], 1) << "picture " << i;
    }
    // What was computed once is what the state gives now.
    EXPECT_EQ(b.p.mesures.csv(), encsv(calculmesures(b.e), b.p.nombres));
    EXPECT_EQ(b.p.ecoute.consigne(48000).amplitude,
              consigne(b.e, ecoute::sortie, 48000, b.p.ecoute.volume()).amplitude);
  }
}

TEST(Cycle, AnEndWithoutChangeComputesNothing)
{
  bancdiffere b;
  const comptes avant = compte(b);
  b.p.finaction();
  b.lisfenetres();
  const comptes apres = compte(b);
  EXPECT_EQ(apres.spectres, avant.spectres);
  EXPECT_EQ(apres.mesures, avant.mesures);
  EXPECT_EQ(apres.images[0], avant.images[0]);
  EXPECT_EQ(apres.images[1], avant.images[1]);
  // The filter response follows every end, as the dialog's colours and grid change no other way.
  EXPECT_EQ(apres.images[2], avant.images[2] + 1);
}

TEST(Cycle, TheFirstChangeOfAnActionAsksForItsEndOnce)
{
  bancdiffere b;
  int demandes = 0;
  b.p.surattente = [&] { ++demandes; };
  b.synth.boutonforme(formesignal::carre).clic(); // sixteen handlers
  b.p.temps.divisetemps();
  EXPECT_EQ(demandes, 1);
  b.p.finaction();
  b.synth.rangs[2].amplitude.positionne(10);
  EXPECT_EQ(demandes, 2);
}
