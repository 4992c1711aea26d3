/*
 * Runs the program on the numbers and strings the page sends, and gives its state back as JSON
 * text. agit finds a handler by name in a table, refuses indexes out of range, runs it on p_ and
 * closes with finit; densite, taille, valideparametres and the openings that succeed close the
 * same way. The sound generator is aimed again at each suraction signal. vue and mesures read the
 * state without changing it, while avis empties the notices it returns. son gives silence until
 * ecoute has made the generator.
 */
#include "web/pageweb.h"

#include <algorithm>
#include <functional>
#include <map>

#include "commandline/adresse.h"
#include "commandline/reglagesouverts.h"
#include "graph/langue.h"

namespace harmonie {

namespace {

// Quotes s as a JSON string. A quote or backslash gets a backslash before it; a byte below 0x20
// becomes a four-digit u escape (a newline, 10, ends in 000a). Bytes from 0x80 up pass unchanged,
// so UTF-8 letters stay whole.
std::string json(const std::string& s)
{
  std::string r = "\"";
  for (const char c : s) {
    // char may be signed: without the cast, a byte of an accented letter would be negative, pass
    // for a control character and index hex out of bounds.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      r += '\\';
      r += c;
    } else if (u < 0x20) {
      static const char* const hex = "0123456789abcdef";
      r += "\\u00";
      r += hex[u >> 4];
      r += hex[u & 15];
    } else {
      r += c;
    }
  }
  return r + "\"";
}

// A bare string literal given to json would land here and come out as true, since a pointer
// converts to bool before it converts to std::string. Wrap literals in std::string first.
std::string json(bool b) { return b ? "true" : "false"; }
std::string json(int v) { return std::to_string(v); }

std::string curseurjson(const curseur& c)
{
  return "{\"position\":" + json(c.position()) + ",\"min\":" + json(c.minimum()) + ",\"max\":" + json(c.maximum()) + "}";
}

std::string etiquettejson(const etiquette& e) { return "{\"texte\":" + json(e.texte) + ",\"visible\":" + json(e.visible) + "}"; }

using actionpage = std::function<void(programme&, int, int)>;

// The keys the page passes on for a slider, a bar or the knob: what the desktop's instrument does
// with each.
enum toucheinstrument { haut, bas, pagehaut, pagebas, debut, fin };

template <class Modele>
void touche(Modele& m, int t)
{
  // The page sends the key as its number in toucheinstrument, 0 for haut up to 5 for fin, so
  // reordering that enum changes what the page's keys do. Other numbers do nothing.
  switch (t) {
  case haut: m.monte(); break;
  case bas: m.descend(); break;
  case pagehaut: m.montepage(); break;
  case pagebas: m.descendpage(); break;
  case debut: m.aumin(); break;
  case fin: m.aumax(); break;
  default: break;
  }
}

// The knob turns a notch for an arrow and a tenth of a turn for a page, on through the top into
// the next decade as a drag does; Home and End turn it back to the start of its decade or on to
// its end, without crossing the top (a jump there would be read as a crossing).
void touchemolette(molette& m, int t)
{
  switch (t) {
  case haut: m.tourne(1); break;
  case bas: m.tourne(-1); break;
  case pagehaut: m.tourne(10); break;
  case pagebas: m.tourne(-10); break;
  // tourne counts in notches, so the distance to the end is divided by pas. Were minimum 0 and pas
  // 10, a position of 250 would give 25 notches back.
  case debut: m.tourne(-(m.position() - molette::minimum) / molette::pas); break;
  case fin: m.tourne((molette::maximum - m.position()) / molette::pas); break;
  default: break;
  }
}

// The page's actions by name. Each handler gets the program and the page's two numbers: a carries
// an index, a switch (0 is off) or a scale, b a value, a number of notches or a key. A handler
// ignores the number it has no use for.
const std::map<std::string, actionpage>& actions()
{
  // Built at the first call and kept. at() throws on an index outside its array, so an action that
  // indexes with a needs its range checked in agit to be refused with false instead.
  static const std::map<std::string, actionpage> table{
      {"forme", [](programme& p, int a, int) { p.synthese.boutonsformes.at(static_cast<std::size_t>(a)).clic(); }},
      {"moyenne", [](programme& p, int, int b) { p.synthese.curseurmoyenne.positionne(b); }},
      {"amplitude", [](programme& p, int a, int b) { p.synthese.rangs.at(static_cast<std::size_t>(a)).amplitude.positionne(b); }},
      {"phase", [](programme& p, int a, int b) { p.synthese.rangs.at(static_cast<std::size_t>(a)).phase.placecran(b); }},
      {"voir", [](programme& p, int a, int) { p.synthese.rangs.at(static_cast<std::size_t>(a)).voir.clic(); }},
      {"signalideal", [](programme& p, int, int) { p.synthese.lampesignalideal.clic(); }},
      {"filtre", [](programme& p, int a, int) { p.synthese.lampesfiltres.at(static_cast<std::size_t>(a)).clic(); }},
      {"molette", [](programme& p, int, int b) { p.synthese.molettef0.positionne(b); }},
      // The knob dragged to b ten-thousandths of a turn from its top, turned by b notches of the
      // wheel, or a key.
      {"tourmolette", [](programme& p, int, int b) { p.synthese.molettef0.positionne(molette::positiondetour(b / 10000.0)); }},
      {"roulemolette", [](programme& p, int, int b) { p.synthese.molettef0.tourne(b); }},
      {"touchemolette", [](programme& p, int, int b) { touchemolette(p.synthese.molettef0, b); }},
      {"touchemoyenne", [](programme& p, int, int b) { touche(p.synthese.curseurmoyenne, b); }},
      // The wheel turned by b notches over a slider or the bar.
      {"roulemoyenne", [](programme& p, int, int b) { p.synthese.curseurmoyenne.roule(b); }},
      {"rouleamplitude", [](programme& p, int a, int b) { p.synthese.rangs.at(static_cast<std::size_t>(a)).amplitude.roule(b); }},
      {"rouleamortissement", [](programme& p, int, int b) { p.synthese.barreamortissement.roule(b); }},
      // "Copies pour impression": copies made for paper (white, dark curves, a legend), or as shown.
      {"impression", [](programme& p, int a, int) { p.imprime(a != 0); }},
      // "Régime transitoire": the time graph shows the signal switched on, or the steady state.
      {"transitoire", [](programme& p, int a, int) { p.transitoire(a != 0); }},
      {"toucheamplitude", [](programme& p, int a, int b) { touche(p.synthese.rangs.at(static_cast<std::size_t>(a)).amplitude, b); }},
      {"toucheamortissement", [](programme& p, int, int b) { touche(p.synthese.barreamortissement, b); }},
      {"f0", [](programme& p, int, int) { p.synthese.demandef0(); }},
      {"amortissement", [](programme& p, int, int b) { p.synthese.barreamortissement.positionne(b); }},
      {"sortie", [](programme& p, int, int) { p.synthese.lampesortie.clic(); }},
      {"spectreentree", [](programme& p, int, int) { p.synthese.lampespectreentree.clic(); }},
      {"spectresortie", [](programme& p, int, int) { p.synthese.lampespectresortie.clic(); }},
      {"divisetemps", [](programme& p, int, int) { p.temps.divisetemps(); }},
      {"copietemps", [](programme& p, int, int) { p.temps.copie(); }},
      {"copiespectres", [](programme& p, int, int) { p.spectres.copie(); }},
      {"copiebode", [](programme& p, int, int) { p.bode.copie(); }},
      {"parametres", [](programme& p, int, int) {
         // One action both opens and closes. Opening runs charge before montre, each time the
         // panel appears; closing only hides it, without going through valide.
         if (p.parametres.visible()) {
           p.parametres.cache();
         } else {
           p.parametres.charge();
           p.parametres.montre();
         }
       }},
      {"quadrillage", [](programme& p, int a, int) { p.parametres.surquadrillage(a != 0); }},
      {"typegrille", [](programme& p, int a, int) { p.parametres.surtypegrille(a != 0); }},
      {"fondnoir", [](programme& p, int a, int) { p.parametres.surfondnoir(a != 0); }},
      {"graduations", [](programme& p, int, int) { p.parametres.demandegraduations(); }},
      {"echellespectre", [](programme& p, int a, int) { p.parametres.surechellespectre(static_cast<echellespectre>(std::clamp(a, 0, nbechellesspectre - 1))); }},
      {"mesures", [](programme& p, int, int) { p.mesures.visible() ? p.mesures.cache() : p.mesures.montre(); }},
      {"bode", [](programme& p, int, int) { p.bode.visible() ? p.bode.cache() : p.bode.montre(); }},
      {"doubletemps", [](programme& p, int, int) { p.temps.doubletemps(); }},
  };
  return table;
}

std::string rangsjson(const fenetresynthese& s)
{
  std::string r = "[";
  // Ranks run from 1 to nbrangs but the JSON array starts at 0: the page reads rank 3 at index 2
  // and sends 3 back to agit.
  for (int k = 1; k <= nbrangs; ++k) {
    const colonnerang& c = s.rangs[static_cast<std::size_t>(k)];
    // The std::string around the comma is needed: two literals cannot be added to each other.
    r += std::string(k > 1 ? "," : "") + "{\"amplitude\":" + curseurjson(c.amplitude) + ",\"valeur\":" +
         json(c.affichageamplitude.nombre()) + ",\"phase\":" + json(c.phase.cran()) + ",\"degres\":" +
         json(c.affichagephase.nombre()) + ",\"voir\":" + json(c.voir.allumee()) + "}";
  }
  return r + "]";
}

// The array's type gives N, so the same code serves the shapes and the filters. The lamps go out
// in index order, the order in which agit counts them.
template <class T, std::size_t N>
std::string lampesjson(const std::array<T, N>& lampes)
{
  std::string r = "[";
  for (std::size_t i = 0; i < N; ++i) {
    r += std::string(i > 0 ? "," : "") + json(lampes[i].allumee());
  }
  return r + "]";
}

std::string tableaujson(const tableau& t)
{
  const auto textes = [](const std::vector<std::string>& v) {
    std::string r = "[";
    for (const std::string& x : v) {
      // A length above 1 means that something follows the opening bracket. The test holds after an
      // empty text too, since json writes at least its two quotes.
      r += (r.size() > 1 ? "," : "") + json(x);
    }
    return r + "]";
  };
  std::string lignes = "[";
  for (const auto& l : t.lignes) {
    lignes += (lignes.size() > 1 ? "," : "") + textes(l);
  }
  return "{\"entetes\":" + textes(t.entetes) + ",\"lignes\":" + lignes + "]}";
}

std::string parametresjson(const dialogueparametres& d)
{
  // The typed fields go out as the text they hold, the switches and the scale from this state.
  const etatsynth& e = d.etat();
  std::string couleurs = "[";
  for (std::size_t i = 0; i < dialogueparametres::couleurs().size(); ++i) {
    // A colour goes out as one decimal integer: 0x0000FF is written 255.
    couleurs += std::string(i > 0 ? "," : "") + "{\"texte\":" + json(dialogueparametres::couleurs()[i].texte) +
                ",\"valeur\":" + json(static_cast<int>(d.couleurde(static_cast<int>(i)))) + "}";
  }
  couleurs += "]";
  return "{\"visible\":" + json(d.visible()) + ",\"frequence\":" + json(d.champfrequence.texte()) + ",\"valeur100\":" +
         json(d.champvaleur100.texte) + ",\"periodes\":" + json(d.champperiodes.texte) + ",\"coefmoyenne\":" +
         json(d.champcoefmoyenne.texte()) + ",\"increment\":" + json(d.champincrement.texte()) + ",\"quadrillage\":" +
         json(e.pargraph.quadrillage) + ",\"pointille\":" + json(e.pargraph.pointille) + ",\"fondnoir\":" +
         json(e.fondnoir) + ",\"echelle\":" + json(static_cast<int>(e.unitespectre)) + ",\"graduations\":" +
         json(d.textegraduations()) + ",\"couleurs\":" + couleurs + "}";
}

} // namespace

// services_ and the three pictures are declared before p_ in the class, so they are built when p_
// takes them and are destroyed after it. Moving p_ above them would hand it objects not yet built.
pageweb::pageweb() : p_(services_, {temps_, spectres_, bode_})
{
  // The page's windows write numbers as its language does: a decimal comma in French, a point in
  // English.
  p_.nombres = langueactive() == langue::anglais ? conventionnombres::portable() : conventionnombres::francaise();
  p_.differe();
  // The handler holds this page's address, which a copied or moved page would not update; the
  // class can be neither copied nor moved.
  p_.suraction.connecte([this](changement) { suisecoute(); });
}

void pageweb::finit() { p_.finaction(); }

void pageweb::suisecoute()
{
  // There is nothing to aim before the first call of ecoute, nor while nothing is listened to.
  // Otherwise the running generator takes the target of the new state at its own rate, without a
  // new start.
  if (generateur_ && p_.ecoute.choix() != ecoute::rien) {
    generateur_->vise(p_.ecoute.consigne(generateur_->taux()));
  }
}

void pageweb::ecoute(int quoi, int volume, double taux)
{
  // A generator serves one rate: going from 44100 to 48000 replaces it, while a change of source
  // or volume alone keeps it.
  if (!generateur_ || generateur_->taux() != taux) {
    generateur_ = std::make_unique<generateurson>(taux);
  }
  // Any number other than 1 or 2 means listening to nothing.
  const auto q = quoi == 1 ? ecoute::entree : quoi == 2 ? ecoute::sortie : ecoute::rien;
  p_.ecoute.choisit(q);
  // The volume is brought into 0 to 100, then scaled: 40 gives 0.4 and 250 gives 1.
  p_.ecoute.reglevolume(std::clamp(volume, 0, 100) / 100.0);
  // The target is asked for once the choice and the volume are set, and given to the generator
  // before it starts or stops.
  generateur_->vise(p_.ecoute.consigne(taux));
  if (q == ecoute::rien) {
    generateur_->arrete();
  } else {
    generateur_->demarre();
  }
}

const std::vector<float>& pageweb::son(int n)
{
  // A call gives at most 65536 samples, and none for a negative n. The zeros are what is heard
  // when there is no generator. The buffer is refilled at each call, so the caller must read it
  // before asking again.
  echantillons_.assign(static_cast<std::size_t>(std::clamp(n, 0, 1 << 16)), 0.0F);
  if (generateur_) {
    generateur_->remplis(echantillons_.data(), echantillons_.size());
  }
  return echantillons_;
}

void pageweb::densite(int k)
{
  // The density is set before any drawing, because nouvellebitmap reads it when it makes the
  // picture. copies_ is left out and keeps its density of 1, so a copy's size does not depend on
  // the screen.
  for (imageweb* i : {&temps_, &spectres_, &bode_}) {
    i->densite(k);
  }
  p_.temps.surtaille();
  if (p_.spectres.visible()) {
    p_.spectres.redessine();
  }
  finit();
}

void pageweb::taille(const std::string& fenetre, int largeur, int hauteur)
{
  // The canvas is the picture: the window around it is as large as the desktop's would be.
  p_.tailleimage(fenetre, largeur, hauteur);
  finit();
}

bool pageweb::agit(const std::string& quoi, int a, int b)
{
  // A colour is handled outside the table because it needs services_, which the handlers do not
  // receive. The answer is put there first, for the handler to take through choisitcouleur. The
  // mask keeps the low 24 bits: -1 becomes 0xFFFFFF.
  if (quoi == "couleur") {
    services_.repondcouleur(static_cast<couleur>(b) & 0xFFFFFFu);
    p_.parametres.surcouleur(a);
    services_.choisitcouleur(0); // an answer nobody took is not kept for later
    finit();
    return true;
  }
  const auto trouve = actions().find(quoi);
  // An unknown name is refused before anything has changed, so no cycle is run.
  if (trouve == actions().end()) {
    return false;
  }
  // These actions index rangs with a, which counts from 1. Entry 0 exists in the array, so at()
  // alone would let it through. A new action on a rank must be added to this list.
  const bool rang = quoi == "amplitude" || quoi == "toucheamplitude" || quoi == "rouleamplitude" || quoi == "phase" ||
                    quoi == "voir";
  if ((rang && (a < 1 || a > nbrangs)) || (quoi == "forme" && (a < 0 || a >= nbformes)) ||
      (quoi == "filtre" && (a < 0 || a >= nbfiltres))) {
    return false;
  }
  trouve->second(p_, a, b);
  finit();
  return true;
}

std::string pageweb::vue() const
{
  // Everything is read at the moment of the call, so the page asks again after an action. The
  // sound's inaudible entry is false until ecoute has made a generator, whose rate the answer
  // needs; testing the pointer first keeps taux from being called on null.
  const fenetresynthese& s = p_.synthese;
  return "{\"formes\":" + lampesjson(s.boutonsformes) + ",\"moyenne\":" + curseurjson(s.curseurmoyenne) +
         ",\"valeurmoyenne\":" + json(s.affichagemoyenne.nombre()) + ",\"rangs\":" + rangsjson(s) +
         ",\"signalideal\":" + json(s.lampesignalideal.allumee()) + ",\"filtres\":" + lampesjson(s.lampesfiltres) +
         ",\"f0\":" + json(s.affichagef0.nombre()) + ",\"unitef0\":" + etiquettejson(s.unitef0) +
         ",\"f0tape\":" + etiquettejson(s.textef0tape) + ",\"molette\":{\"position\":" + json(s.molettef0.position()) +
         ",\"min\":" + json(molette::minimum) + ",\"max\":" + json(molette::maximum) + "}" +
         ",\"amortissement\":{\"position\":" + json(s.barreamortissement.position()) + ",\"min\":" +
         json(barre::minimum) + ",\"max\":" + json(barre::maximum) + ",\"texte\":" +
         json(s.affichageamortissement.texte()) + "}" + ",\"bande\":{\"visible\":" + json(s.cadrebande.visible) +
         ",\"valeur\":" + json(s.affichagebande.nombre()) + ",\"unite\":" + json(s.unitebande.texte) + "}" +
         ",\"frequence\":" + json(s.textefrequence.texte) + ",\"unitefrequence\":" + json(s.unitefrequence.texte) +
         ",\"sortie\":" + json(s.lampesortie.allumee()) + ",\"spectreentree\":" + json(s.lampespectreentree.allumee()) +
         ",\"spectresortie\":" + json(s.lampespectresortie.allumee()) + ",\"spectres\":" + json(p_.spectres.visible()) +
         ",\"mesures\":" + json(p_.mesures.visible()) + ",\"bode\":" + json(p_.bode.visible()) + ",\"impression\":" + json(p_.etat.pourimpression) + ",\"transitoire\":" + json(p_.etat.voirtransitoire) + ",\"parametres\":" + parametresjson(p_.parametres) + ",\"inaudible\":" +
         json(generateur_ && p_.ecoute.choix() != ecoute::rien && p_.ecoute.inaudible(generateur_->taux())) + "}";
}

std::string pageweb::avis()
{
  std::string r = "[";
  // The notices are moved out of services_ and live until the loop ends, so a second call straight
  // after gives an empty array.
  for (const std::string& a : services_.prendsavis()) {
    r += (r.size() > 1 ? "," : "") + json(a);
  }
  return r + "]";
}

bool pageweb::valideparametres(const std::string& frequence, const std::string& valeur100, const std::string& periodes,
                               const std::string& coefmoyenne, const std::string& increment)
{
  // All five texts are written before the single valide, which thus finds the fields as one set,
  // with none left from an earlier entry.
  dialogueparametres& d = p_.parametres;
  d.champfrequence.ecrit(frequence);
  d.champvaleur100.texte = valeur100;
  d.champperiodes.texte = periodes;
  d.champcoefmoyenne.ecrit(coefmoyenne);
  d.champincrement.ecrit(increment);
  d.valide();
  finit();
  // The verdict is read from the panel itself: still visible means that a field was refused.
  return !d.visible();
}

std::string pageweb::mesures() const
{
  const fenetremesures& m = p_.mesures;
  // The CSV names its convention outright, so it does not follow the page's language: a French
  // page gets a decimal point there too, although p_.nombres asks for commas.
  return "{\"legende\":" + json(m.legende()) + ",\"rangs\":" + tableaujson(m.rangs()) + ",\"totaux\":" +
         tableaujson(m.totaux()) + ",\"transitoire\":" + tableaujson(m.transitoire()) + ",\"html\":" + json(m.html()) + ",\"texte\":" + json(m.texte()) + ",\"csv\":" +
         json(encsv(m.actuelles(), conventionnombres::portable())) + "}";
}

std::string pageweb::fichier() const { return ecritreglages(p_); }

std::string pageweb::ouvrefichier(const std::string& nom, const std::string& texte)
{
  // A fault returns before finit, and nom serves only to word the message.
  if (const auto faute = ouvrereglages(p_, texte)) {
    return messageouverture(nom, faute->message);
  }
  finit();
  return {};
}

std::string pageweb::adresse() const { return adressereglages(reglagesde(p_)); }

std::string pageweb::ouvreadresse(const std::string& adresse)
{
  auto lu = lisadresse(adresse);
  // lisadresse only reads the text into a result that holds either the settings or a fault. The
  // program is not touched until appliquereglages, so a refused address leaves it as it was.
  if (auto* faute = std::get_if<erreurreglages>(&lu)) {
    return faute->message;
  }
  appliquereglages(p_, std::get<reglageslus>(lu));
  finit();
  return {};
}

// The pointer is to a member, so it stays the same for the page's whole life while the picture
// behind it changes. An unknown name gives nullptr, which the caller must test.
imageweb* pageweb::imagede(const std::string& fenetre)
{
  return fenetre == "temps"      ? &temps_
         : fenetre == "spectres" ? &spectres_
         : fenetre == "bode"     ? &bode_
         : fenetre == "copie"    ? &copies_
                                 : nullptr;
}

} // namespace harmonie
