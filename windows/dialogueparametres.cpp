#include "windows/dialogueparametres.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "graph/echelle.h"
#include "graph/nombrestexte.h"
#include "graph/arrondis.h"
#include "windows/fenetrespectres.h"
#include "windows/fenetretemps.h"

namespace harmonie {

namespace {

std::string erreurconversion(const std::string& texte)
{
  return "« " + texte + " » n'est pas un nombre entier valide";
}

} // namespace

const std::array<TForm2::etiquettecouleur, 18>& TForm2::couleurs()
{
  static const std::array<etiquettecouleur, 18> table{{
      {"Label3", "Couleur axes", 172, 8},
      {"Label24", "Couleur signal", 168, 40},
      {"Label17", "Couleur synthèse", 168, 56},
      {"Label29", "Couleur sortie", 168, 72},
      {"Label7", "Couleur harmo 1", 168, 88},
      {"Label8", "Couleur harmo 2", 168, 104},
      {"Label5", "Couleur harmo 3", 168, 120},
      {"Label9", "Couleur harmo 4", 168, 136},
      {"Label10", "Couleur harmo 5", 168, 152},
      {"Label11", "Couleur harmo 6", 168, 168},
      {"Label12", "Couleur harmo 7", 168, 184},
      {"Label13", "Couleur harmo 8", 168, 200},
      {"Label23", "Couleur harmo 9", 168, 216},
      {"Label14", "Couleur harmo 10", 168, 232},
      {"Label15", "Couleur harmo11", 168, 248},
      {"Label16", "Couleur harmo 12", 168, 264},
      {"Label30", "Couleur spectre Entrée", 16, 272},
      {"Label31", "Couleur spectre Sortie", 16, 288},
  }};
  return table;
}

TForm2::TForm2(etatsynth& e, services& s, Tfensynth& fensynth)
    : e_(e), s_(s), fensynth_(fensynth)
{
  for (std::size_t i = 0; i < Labelcouleur.size(); ++i) {
    Labelcouleur[i].texte = couleurs()[i].texte;
    Labelcouleur[i].couleurpolice = couleurde(static_cast<int>(i));
  }
}

couleur& TForm2::couleurde(int i)
{
  switch (i) {
  case 0:
    return e_.pargraph.coulaxes;
  case 1:
    return e_.coulsignal;
  case 2:
    return e_.coulsynth;
  case 3:
    return e_.coulsortie;
  case 16:
    return e_.coulspectreentree;
  case 17:
    return e_.coulspectresortie;
  default:
    return e_.pargraph.coulharmo[static_cast<std::size_t>(i >= 4 && i <= 15 ? i - 3 : 1)];
  }
}

void TForm2::montre()
{
  if (!visible) {
    visible = true;
    declenche(survisibilite);
  }
}

void TForm2::cache()
{
  if (visible) {
    visible = false;
    declenche(survisibilite);
  }
}

void TForm2::initparamsignal()
{
  VrNumEdit1.affiche(e_.frequence);
  VrStrEdit1.texte = formate(e_.ampmax);
  VrStrEdit2.texte = formate(e_.nbperiodes);
  VrNumEdit2.affiche(fensynth_.VrSlidermoy.maximum() / 100);
  VrNumEdit3.affiche(fensynth_.Vramp[1].increment());
  for (std::size_t i = 0; i < Labelcouleur.size(); ++i) {
    Labelcouleur[i].couleurpolice = couleurde(static_cast<int>(i));
  }
}

bool TForm2::frequencevalide(long long f) { return f > 0 && f < 1000000; }

bool TForm2::valeur100valide(double a) { return a > 0 && a <= amplitudemax; }

bool TForm2::periodesvalides(double n)
{
  // So few periods that even the lowest frequency's span would fall below the bounds the time
  // graph keeps are refused like any other bad count.
  return n < 10 && n > 0 && n / frequencemax >= Tfengraphe::tmaxmin;
}

void TForm2::OKbuttClick()
{
  // 1. Frequency.
  const auto v = VrNumEdit1.nombre();
  if (!v) {
    s_.affichemessage(erreurconversion(VrNumEdit1.texte()));
    return;
  }
  if (!frequencevalide(*v)) {
    s_.afficheerreur("Entrer à nouveau la fréquence");
    return;
  }
  e_.frequence = static_cast<int>(*v);
  e_.tmin = 0;
  e_.tmax = e_.nbperiodes / e_.frequence;
  echelle(e_.pastemps, e_.tmin, e_.tmax, false);

  // 2. Value of 100 %.
  const double a = valeur(VrStrEdit1.texte);
  if (!valeur100valide(a)) {
    s_.afficheerreur("Entrer à nouveau l amplitude");
    return;
  }
  const double r = a / e_.ampmax;
  e_.ampmax = a;
  e_.ampref = a;
  // The mean value follows the new scale. A ratio that overflows or underflows (1e-300 <-> 1e300)
  // would turn it into NaN, infinity or 0: it is then taken from the slider position instead.
  const double rapporte = e_.valmoy * r;
  if (std::isnormal(r) && (e_.valmoy == 0 || std::isnormal(rapporte))) {
    e_.valmoy = rapporte;
  } else {
    e_.valmoy = fensynth_.VrSlidermoy.position() / 100.0 * a;
  }

  // 3. Periods.
  const double n = valeur(VrStrEdit2.texte);
  if (!periodesvalides(n)) {
    s_.afficheerreur("Entrer à nouveau le nombre de périodes");
    return;
  }
  e_.nbperiodes = n;
  e_.tmax = n / e_.frequence;
  echelle(e_.pastemps, e_.tmin, e_.tmax, false);

  // 4. Range of the mean slider.
  const auto c = VrNumEdit2.nombre();
  if (!c) {
    s_.affichemessage(erreurconversion(VrNumEdit2.texte()));
    return;
  }
  if (*c <= 0 || *c >= 10) {
    s_.afficheerreur("Entrer à nouveau le coeff max de la valeur moyenne");
    return;
  }
  fensynth_.VrSlidermoy.fixemaximum(static_cast<int>(*c * 100));
  fensynth_.VrSlidermoy.fixeminimum(-static_cast<int>(*c * 100));

  // 5. Key increment.
  const auto i = VrNumEdit3.nombre();
  if (!i) {
    s_.affichemessage(erreurconversion(VrNumEdit3.texte()));
    return;
  }
  if (*i <= 0 || *i >= 10) {
    s_.afficheerreur("Entrer à nouveau le % incrémental");
    return;
  }
  fensynth_.VrSlidermoy.fixeincrement(static_cast<int>(*i));
  for (std::size_t k = 1; k <= 12; ++k) {
    fensynth_.Vramp[k].fixeincrement(static_cast<int>(*i));
  }

  // 6. All valid.
  cache();
  fensynth_.affichefrequence();
  fensynth_.Label5.texte = formate(e_.ampmax);
  fensynth_.etaperedessin();
}

void TForm2::couleurclic(int i)
{
  if (i < 0 || i >= static_cast<int>(Labelcouleur.size())) {
    return;
  }
  const std::optional<couleur> choix = s_.choisitcouleur(couleurde(i));
  if (!choix) {
    return; // cancelled: nothing changes
  }
  couleurde(i) = *choix;
  Labelcouleur[static_cast<std::size_t>(i)].couleurpolice = *choix;
}

void TForm2::choixquadClick(bool coche)
{
  choixquad = coche;
  e_.pargraph.quadrillage = coche;
}

void TForm2::RadioGroup1Click(int item)
{
  RadioGroup1 = item;
  e_.pargraph.pointille = item != 0;
}

void TForm2::CheckBox1Click(bool coche)
{
  CheckBox1 = coche;
  e_.fondnoir = coche;
}

void TForm2::Label6Click()
{
  const std::optional<std::string> texte = s_.demandetexte(
      "Longueur des graduations", "Entrer la longueur des graduations < 30",
      std::to_string(e_.pargraph.longgrad));
  if (!texte) {
    return;
  }
  const auto L = entier(*texte);
  if (!L) {
    s_.affichemessage(erreurconversion(*texte));
    return;
  }
  if (*L >= 1 && *L <= 30) {
    e_.pargraph.longgrad = static_cast<int>(*L);
    Label6.texte = "Longueur graduations:  " + std::to_string(*L);
  }
}

void TForm2::VrDemoButton2Click()
{
  const std::optional<policechoisie> choix =
      s_.choisitpolice({e_.pargraph.police, e_.pargraph.taillepolice});
  if (!choix) {
    return;
  }
  e_.pargraph.police = choix->nom;
  e_.pargraph.taillepolice = choix->taille;
}

void TForm2::taillecopie(int& pixels, etiquette& label, const char* titre, const char* invite)
{
  const std::optional<std::string> texte =
      s_.demandetexte(titre, invite, formate(arrondichiffres(2, pixels * cmparpixel)));
  if (!texte) {
    return;
  }
  const double v = valeur(*texte);
  const double p = v / cmparpixel;
  if (tronque(p) > 50 && v < 30) {
    pixels = arrondientier(p);
  }
  label.texte = legendecopie(pixels);
}

std::string TForm2::legendecopie(int pixels) { return formate(arrondichiffres(2, pixels * cmparpixel)) + " cm"; }

void TForm2::prendstaillecopie(dimensions d)
{
  e_.largcopie = d.W;
  e_.hautcopie = d.H;
  Label25.texte = legendecopie(d.W);
  Label27.texte = legendecopie(d.H);
}

bool TForm2::taillecopievalide(int pixels) { return pixels > 50 && pixels * cmparpixel < 30; }

void TForm2::Label25Click()
{
  taillecopie(e_.largcopie, Label25, "Entrer la largeur", "Largeur en cm < 30");
}

void TForm2::Label27Click()
{
  taillecopie(e_.hautcopie, Label27, "Entrer la hauteur", "Hauteur en cm < 30");
}

void TForm2::RadioButtonClick(int k)
{
  if (k < 1 || k > 3) {
    return;
  }
  for (int i = 1; i <= 3; ++i) {
    RadioButton[static_cast<std::size_t>(i)] = i == k;
  }
  e_.typespectre = "PAR"[k - 1];
  if (spectres_ != nullptr) {
    redessinespectre(e_, *spectres_);
  }
}

} // namespace harmonie
