// What the page's script sees of the program: the language of its texts, the filter types, one
// object, its actions, its panel in JSON and the graphs' pixels, shared with the script without
// a copy.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "graph/langue.h"
#include "physics/typesfiltres.h"
#include "traductions/catalogueanglais.h"
#include "web/pageweb.h"

namespace harmonie {

namespace {

// The language of every text from now on, called before the page's object is built: the one the
// user chose in the page ("fr", "en"), else the browser's (its navigator.language). English asks
// the catalogue compiled in, French needs none. Gives the language's name.
std::string choisitlangue(const std::string& choisie, const std::string& navigateur)
{
  const langue l = languenommee(choisie).value_or(languedunavigateur(navigateur));
  installecatalogue(l == langue::anglais ? &catalogueanglais() : nullptr);
  return std::string(nomlangue(l));
}

// A text of the page's script in the language chosen (its qsTranslate).
std::string traduitpage(const std::string& contexte, const std::string& source)
{
  return traduit(contexte.c_str(), source.c_str());
}

// A graph's last picture: {largeur, hauteur, densite, numero, octets} (RGBA, valid until the next
// action), or null before the first.
emscripten::val imagepage(pageweb& p, const std::string& fenetre)
{
  const imageweb* i = p.imagede(fenetre);
  if (i == nullptr || i->image() == nullptr) {
    return emscripten::val::null();
  }
  const pixels& px = *i->image();
  emscripten::val r = emscripten::val::object();
  r.set("largeur", px.largeur());
  r.set("hauteur", px.hauteur());
  r.set("densite", i->densite());
  r.set("numero", i->numero());
  const auto taille = static_cast<std::size_t>(px.largeur()) * static_cast<std::size_t>(px.hauteur()) * 4;
  r.set("octets", emscripten::val(emscripten::typed_memory_view(taille, px.octets())));
  return r;
}

// The filter types in the order of their lights, each as [its light's text, its name to assistive
// technologies] in the language chosen.
emscripten::val typesfiltrespage()
{
  emscripten::val r = emscripten::val::array();
  for (const descriptionfiltre& d : typesfiltres()) {
    emscripten::val t = emscripten::val::array();
    t.call<void>("push", traduit(d.lampepage));
    t.call<void>("push", traduit(d.nomaccessible));
    r.call<void>("push", t);
  }
  return r;
}

// The next n samples of what is heard, valid until the next call.
emscripten::val sonpage(pageweb& p, int n)
{
  const std::vector<float>& e = p.son(n);
  return emscripten::val(emscripten::typed_memory_view(e.size(), e.data()));
}

} // namespace

EMSCRIPTEN_BINDINGS(harmonie)
{
  emscripten::function("choisitlangue", &choisitlangue);
  emscripten::function("traduit", &traduitpage);
  emscripten::function("typesfiltres", &typesfiltrespage);
  emscripten::class_<pageweb>("Page")
      .constructor<>()
      .function("densite", &pageweb::densite)
      .function("taille", &pageweb::taille)
      .function("agit", &pageweb::agit)
      .function("vue", &pageweb::vue)
      .function("avis", &pageweb::avis)
      .function("adresse", &pageweb::adresse)
      .function("mesures", &pageweb::mesures)
      .function("titrecopie", &pageweb::titrecopie)
      .function("svgcopie", &pageweb::svgcopie)
      .function("ecoute", &pageweb::ecoute)
      .function("valideparametres", &pageweb::valideparametres)
      .function("son", &sonpage)
      .function("ouvreadresse", &pageweb::ouvreadresse)
      .function("fichier", &pageweb::fichier)
      .function("ouvrefichier", &pageweb::ouvrefichier)
      .function("image", &imagepage);
}

} // namespace harmonie
