// Each number the user sets is taken by every face that reads it within its description's ends,
// and refused just beyond them; the start state is the described one, and "Nouveau" gives it
// back. The table below lists, for each described setting, how each face is given a value: add a
// row for a new setting, a column for a new face.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "commandline/adresse.h"
#include "commandline/etatcommande.h"
#include "commandline/options.h"
#include "commandline/reglagesouverts.h"
#include "graph/nombrestexte.h"
#include "tests/support/banc.h"

using namespace harmonie;

namespace {

using d = reglagesdecrits;

// A face that takes a value's text and says whether it was accepted; none where the face has no
// way to set the setting.
using face = std::function<bool(const std::string&)>;

// The values the user knows from elsewhere (the help, the dialog's messages, the lessons' files):
// the description must keep them.
struct connus {
  double depart, minimum, maximum;
};

struct rangee {
  const reglagedecrit& reglage;
  connus valeurs;
  std::string cle; // the key in the setup files and the address
  std::string avant; // keys a file or an address needs before it ("cle=valeur" pairs, "&" between)
  std::vector<std::string> option; // the command line's arguments before the value, if any
  std::string apres; // what the command line's argument holds after the value
  std::function<bool(banc&, const std::string&)> dialogue; // the dialog's check, if any
};

// The file's and the address's lines for "a=b&c=d".
std::string lignes(const std::string& paires, const std::string& joint)
{
  std::string t;
  std::size_t debut = 0;
  while (debut < paires.size()) {
    const std::size_t fin = std::min(paires.find('&', debut), paires.size());
    std::string p = paires.substr(debut, fin - debut);
    const std::size_t egal = p.find('=');
    t += joint == "\n" ? p.substr(0, egal) + " = " + p.substr(egal + 1) + "\n" : p + "&";
    debut = fin + 1;
  }
  return t;
}

bool fichieraccepte(const rangee& r, const std::string& v)
{
  const std::string texte = std::string(signaturereglages) + "\nversion = 1\n" + lignes(r.avant, "\n") + r.cle +
                            " = " + v + "\n" + std::string(finreglages) + "\n";
  return std::holds_alternative<reglageslus>(lisreglages(texte));
}

bool adresseacceptee(const rangee& r, const std::string& v)
{
  std::string code; // a "+" stands for a blank in an address
  for (const char c : v) {
    code += c == '+' ? std::string("%2B") : std::string(1, c);
  }
  return std::holds_alternative<reglageslus>(lisadresse("v1&" + lignes(r.avant, "&") + r.cle + "=" + code));
}

bool commandeacceptee(const rangee& r, const std::string& v)
{
  std::vector<std::string> arguments{"harmonie"};
  arguments.insert(arguments.end(), r.option.begin(), r.option.end());
  arguments.back() += v + r.apres;
  const auto c = analyse(arguments);
  if (!std::holds_alternative<commande>(c)) {
    return false;
  }
  banc b;
  return !verifieoptions(b.p, std::get<commande>(c).etat).has_value();
}

// OK of the dialog with one field changed: accepted when nothing is refused.
std::function<bool(banc&, const std::string&)> parok(void (*ecris)(dialogueparametres&, const std::string&))
{
  return [ecris](banc& b, const std::string& v) {
    b.synth.ouvreparametres();
    b.p.parametres.charge();
    ecris(b.p.parametres, v);
    b.p.parametres.valide();
    return b.s.erreurs.empty() && b.s.messages.empty() && !b.p.parametres.visible();
  };
}

// The graduation length's box: a length it takes becomes the length.
bool graduationsprises(banc& b, const std::string& v)
{
  b.s.reponses.push_back(v);
  b.p.parametres.demandegraduations();
  return std::to_string(b.e.pargraph.longgrad) == v;
}

const std::vector<rangee>& rangees()
{
  static const std::vector<rangee> t{
      {d::frequence, {100, 1, 999999}, "frequence", "", {"--frequence", ""}, "",
       parok([](dialogueparametres& p, const std::string& v) { p.champfrequence.ecrit(v); })},
      {d::valeur100, {1, 0, 1e300}, "valeur100", "", {"--val100", ""}, "",
       parok([](dialogueparametres& p, const std::string& v) { p.champvaleur100.texte = v; })},
      {d::periodes, {1, 1e-294, 10}, "periodes", "", {"--periodes", ""}, "",
       parok([](dialogueparametres& p, const std::string& v) { p.champperiodes.texte = v; })},
      {d::coefmoyenne, {4, 1, 9}, "coefmoyenne", "", {}, "",
       parok([](dialogueparametres& p, const std::string& v) { p.champcoefmoyenne.ecrit(v); })},
      {d::increment, {5, 1, 9}, "increment", "", {}, "",
       parok([](dialogueparametres& p, const std::string& v) { p.champincrement.ecrit(v); })},
      // The mean's ends are those of the widest range, which the highest coefficient gives.
      {d::moyenne, {0, -900, 900}, "moyenne", "coefmoyenne=9", {}, "", nullptr},
      {d::amplitude, {0, 0, 100}, "amplitude3", "", {"--harmonique", "3="}, "", nullptr},
      {d::f0, {1, 0.5, 1000000}, "f0tape", "", {"--f0", ""}, "", nullptr},
      {d::amortissement, {0.705, 0.0001, 5}, "amortissement", "", {"--m", ""}, "", nullptr},
      {d::longueurgraduations, {3, 1, 30}, "longueurgraduations", "", {}, "", graduationsprises},
      {d::taillepolice, {8, 1, 200}, "taillepolice", "", {}, "", nullptr},
      {d::largeurcopie, {567, 51, 1134}, "largeurcopie", "", {"--taille", ""}, "x416", nullptr},
      {d::hauteurcopie, {416, 51, 1134}, "hauteurcopie", "", {"--taille", "567x"}, "", nullptr},
      {d::periodestransitoire, {10, 0.1, 100000}, "periodestransitoire", "", {"--transitoire", ""}, "", nullptr},
  };
  return t;
}

std::string texte(const reglagedecrit& r, double v)
{
  return r.entier() ? std::to_string(static_cast<long long>(v)) : pluscourt(v);
}

// The smallest and largest values taken, and the first ones refused beyond them.
struct bouts {
  double plusbas, plushaut, dessous, dessus;
};

bouts boutsde(const reglagedecrit& r)
{
  constexpr double infini = std::numeric_limits<double>::infinity();
  if (r.entier()) {
    const double bas = r.minimumpris ? r.minimum : r.minimum + 1;
    const double haut = r.maximumpris ? r.maximum : r.maximum - 1;
    return {bas, haut, bas - 1, haut + 1};
  }
  const double bas = r.minimumpris ? r.minimum : std::nextafter(r.minimum, infini);
  const double haut = r.maximumpris ? r.maximum : std::nextafter(r.maximum, -infini);
  return {bas, haut, std::nextafter(bas, -infini), std::nextafter(haut, infini)};
}

} // namespace

TEST(ReglagesDecrits, EveryFaceTakesTheDescribedEndsAndRefusesBeyond)
{
  for (const rangee& r : rangees()) {
    ASSERT_EQ(r.cle.substr(0, r.reglage.cle.size()), r.reglage.cle);
    EXPECT_EQ(r.reglage.depart, r.valeurs.depart) << r.cle;
    EXPECT_EQ(r.reglage.minimum, r.valeurs.minimum) << r.cle;
    EXPECT_EQ(r.reglage.maximum, r.valeurs.maximum) << r.cle;
    const bouts b = boutsde(r.reglage);
    std::vector<std::pair<std::string, face>> faces{
        {"fichier", [&r](const std::string& v) { return fichieraccepte(r, v); }},
        {"adresse", [&r](const std::string& v) { return adresseacceptee(r, v); }}};
    if (!r.option.empty()) {
      faces.emplace_back("commande", [&r](const std::string& v) { return commandeacceptee(r, v); });
    }
    if (r.dialogue) {
      faces.emplace_back("dialogue", [&r](const std::string& v) {
        banc ba;
        return r.dialogue(ba, v);
      });
    }
    for (const auto& [nom, accepte] : faces) {
      const std::string cas = r.cle + " par " + nom + " : ";
      EXPECT_TRUE(accepte(texte(r.reglage, b.plusbas))) << cas << texte(r.reglage, b.plusbas);
      EXPECT_TRUE(accepte(texte(r.reglage, b.plushaut))) << cas << texte(r.reglage, b.plushaut);
      EXPECT_FALSE(accepte(texte(r.reglage, b.dessous))) << cas << texte(r.reglage, b.dessous);
      EXPECT_FALSE(accepte(texte(r.reglage, b.dessus))) << cas << texte(r.reglage, b.dessus);
    }
  }
}

TEST(ReglagesDecrits, TheStartStateIsTheDescribedOne)
{
  banc b;
  // The program's start, the state's own start values and the setup files' start agree.
  EXPECT_TRUE(static_cast<const reglages&>(b.e) == reglages{});
  EXPECT_EQ(b.e.voirsortie, affichage{}.voirsortie);
  EXPECT_TRUE(b.e.voirsortie); // the output is drawn from the start
  EXPECT_EQ(b.e.amort, 0.705); // the track bar's position 141
  EXPECT_EQ(b.synth.barreamortissement.position(), 141);
  EXPECT_TRUE(reglagesde(b.p) == reglageslus{});
  // Each number at its described start.
  EXPECT_EQ(b.e.frequence, d::frequence.depart);
  EXPECT_EQ(b.e.ampmax, d::valeur100.depart);
  EXPECT_EQ(b.e.nbperiodes, d::periodes.depart);
  EXPECT_EQ(b.synth.curseurmoyenne.maximum(), d::coefmoyenne.depart * 100);
  EXPECT_EQ(b.synth.curseurmoyenne.minimum(), -d::coefmoyenne.depart * 100);
  for (int k = 1; k <= nbrangs; ++k) {
    EXPECT_EQ(b.synth.rangs[rg(k)].amplitude.increment(), d::increment.depart);
    EXPECT_EQ(b.synth.rangs[rg(k)].amplitude.position(), d::amplitude.depart);
    EXPECT_EQ(b.synth.rangs[rg(k)].amplitude.maximum(), d::amplitude.maximum);
  }
  EXPECT_EQ(b.synth.curseurmoyenne.increment(), d::increment.depart);
  EXPECT_EQ(b.synth.curseurmoyenne.position(), d::moyenne.depart);
  EXPECT_EQ(b.e.f0, d::f0.depart);
  EXPECT_EQ(b.e.amort, d::amortissement.depart);
  EXPECT_EQ(b.e.pargraph.longgrad, d::longueurgraduations.depart);
  EXPECT_EQ(b.e.pargraph.taillepolice, d::taillepolice.depart);
  EXPECT_EQ(b.e.largcopie, d::largeurcopie.depart);
  EXPECT_EQ(b.e.hautcopie, d::hauteurcopie.depart);
  EXPECT_EQ(b.e.periodestransitoire, d::periodestransitoire.depart);
  // The dialog's fields show the start, and the copy size's labels what a change would write.
  b.synth.ouvreparametres();
  b.p.parametres.charge();
  EXPECT_EQ(b.p.parametres.champcoefmoyenne.texte(), texte(d::coefmoyenne, d::coefmoyenne.depart));
  EXPECT_EQ(b.p.parametres.champincrement.texte(), texte(d::increment, d::increment.depart));
  EXPECT_EQ(b.p.parametres.textelargeurcopie.texte, "15 cm");
  EXPECT_EQ(b.p.parametres.textehauteurcopie.texte, "11 cm");
}

TEST(ReglagesDecrits, NouveauGivesTheStartStateBack)
{
  banc depart;
  banc b;
  reglagesouverts document(b.p);
  b.synth.lampesortie.clic(); // the output hidden
  b.synth.barreamortissement.positionne(1000);
  b.synth.rangs[3].amplitude.positionne(40);
  b.s.reponses.push_back("12");
  b.p.parametres.demandegraduations();
  b.synth.ouvreparametres();
  b.p.parametres.champcoefmoyenne.ecrit("2");
  b.p.parametres.champincrement.ecrit("9");
  b.p.parametres.valide();
  ASSERT_TRUE(document.modifie());
  document.nouveau();
  EXPECT_FALSE(document.modifie());
  EXPECT_TRUE(reglagesde(b.p) == reglagesde(depart.p));
  EXPECT_TRUE(static_cast<const reglages&>(b.e) == static_cast<const reglages&>(depart.e));
  EXPECT_EQ(b.e.voirsortie, depart.e.voirsortie);
  EXPECT_EQ(b.e.pargraph.longgrad, depart.e.pargraph.longgrad);
  EXPECT_EQ(b.e.nbperiodes, depart.e.nbperiodes);
  EXPECT_EQ(b.e.tmax, depart.e.tmax);
  EXPECT_EQ(b.e.pastemps, depart.e.pastemps);
}

TEST(ReglagesDecrits, AnEmptyFieldIsReadAsTheDialogHasAlwaysReadIt)
{
  // The coefficient's empty field reads as 0, refused; the increment's as 1, its smallest.
  banc b;
  EXPECT_FALSE(parok([](dialogueparametres& p, const std::string&) { p.champcoefmoyenne.ecrit(""); })(b, ""));
  ASSERT_EQ(b.s.erreurs.size(), 1u);
  EXPECT_EQ(b.s.erreurs[0], "Entrer à nouveau le coeff max de la valeur moyenne");
  banc c;
  EXPECT_TRUE(parok([](dialogueparametres& p, const std::string&) { p.champincrement.ecrit(""); })(c, ""));
  EXPECT_EQ(c.synth.rangs[1].amplitude.increment(), d::increment.minimum);
}
