#pragma once
// The whole program in a page: the program without widgets, its graphs drawn on whole pixels,
// the page's actions passed to the same handlers as the desktop's, and what the page shows of
// the panel as one JSON text after each action.
#include <memory>
#include <string>
#include <vector>

#include "drawings/lotdessins.h"
#include "web/imageweb.h"
#include "web/servicesweb.h"
#include "web/textescanvas.h"
#include "windows/programme.h"

namespace harmonie {

class pageweb {
public:
  pageweb();
  pageweb(const pageweb&) = delete;
  pageweb& operator=(const pageweb&) = delete;

  // Device pixels a pixel (the screen's devicePixelRatio, rounded); the graphs are drawn again.
  void densite(int k);
  // A graph's canvas has taken this size in pixels ("temps", "spectres").
  void taille(const std::string& fenetre, int largeur, int hauteur);
  // A user action ("amplitude", rank, position...); false for an action the page does not know.
  bool agit(const std::string& quoi, int a, int b);
  // The panel as the page shows it, in JSON.
  std::string vue() const;
  // The notices given since the last call, as a JSON array of texts.
  std::string avis();
  // The state as a page's address says it (after "#"), and a state from an address: applied
  // whole, or refused whole with the reason in the page's language ("" when applied).
  std::string adresse() const;
  std::string ouvreadresse(const std::string& adresse);
  // A setup file's text, as the desktop writes it, and one opened: applied whole, or refused
  // whole with the reason naming the file, in the page's language ("" when applied).
  std::string fichier() const;
  std::string ouvrefichier(const std::string& nom, const std::string& texte);
  // What "Mesures" shows, in JSON: its legend, its two tables, and its copies (HTML and
  // tab-separated text in the page's convention for numbers, the command line's CSV).
  std::string mesures() const;
  // The parameters' five fields as typed, then "OK": false when a field was refused (its notice
  // given, the panel left open).
  bool valideparametres(const std::string& frequence, const std::string& valeur100, const std::string& periodes,
                        const std::string& coefmoyenne, const std::string& increment);
  // Listening: what is heard (0 nothing, 1 the input, 2 the output) and how loud (0..100), at the
  // rate of the page's audio output; the samples that follow, from the desktop's generator.
  void ecoute(int quoi, int volume, double taux);
  const std::vector<float>& son(int n);
  // The title of the last copy's picture (its image is "copie").
  std::string titrecopie() const { return services_.titrecopie(); }
  // The last copy as an SVG document.
  std::string svgcopie() const { return services_.svgcopie(); }

  imageweb* imagede(const std::string& fenetre);

private:
  // The end of every action of the page: the program's one cycle (programme::finaction).
  void finit();
  // The listening follows every action.
  void suisecoute();

  textescanvas textes_;
  imageweb copies_{textes_};
  servicesweb services_{copies_, textes_};
  imageweb temps_{textes_};
  imageweb spectres_{textes_};
  imageweb bode_{textes_};
  programme p_;
  std::unique_ptr<generateurson> generateur_;
  std::vector<float> echantillons_;
};

} // namespace harmonie
