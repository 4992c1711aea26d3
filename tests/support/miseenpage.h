#pragma once
// Pictures of every graph over a table of setups and sizes, drawn on recording targets whose
// text measures the test chooses, and what in them is out of place: a text cut by the picture's
// edge or over another text.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commandline/lettres.h"
#include "drawings/bode.h"
#include "drawings/graphetemps.h"
#include "drawings/spectre.h"
#include "graph/echelle.h"
#include "graph/placetextes.h"
#include "tests/support/enregistreur.h"
#include "tests/support/etats.h"

namespace miseenpage {

using namespace harmonie;


struct reglage {
  std::string nom;
  std::function<void(etatsynth&)> faire;
};

// The time span of n periods, as the program sets it.
inline void periodes(etatsynth& e, double n)
{
  e.nbperiodes = n;
  e.tmin = 0;
  e.tmax = n / e.frequence;
  echelle(e.pastemps, e.tmin, e.tmax, false);
}

inline etatsynth carrefiltre()
{
  etatsynth e = etatdemarre();
  e.forme = formesignal::carre;
  for (int k = 1; k <= nbrangs; k += 2) {
    e.amp[rg(k)] = 100.0 / k;
  }
  e.voirsignal = true;
  e.voirharmo[3] = true;
  e.filtre = typefiltre::passebas;
  e.f0 = 150;
  e.amort = 0.3;
  e.spectreentree = e.spectresortie = true;
  return e;
}

inline std::vector<reglage> reglagestemps()
{
  return {{"10 ms", [](etatsynth&) {}},
          {"2.5 ms", [](etatsynth& e) { periodes(e, 0.25); }},
          {"9 periods", [](etatsynth& e) { periodes(e, 9); }},
          {"999999 Hz", [](etatsynth& e) {
             e.frequence = 999999;
             periodes(e, 1);
           }},
          {"every curve", [](etatsynth& e) { e.voirharmo.fill(true); }},
          {"negative mean", [](etatsynth& e) { e.moyenne = -300; }},
          {"switched on", [](etatsynth& e) {
             e.voirtransitoire = true;
             e.periodestransitoire = 3;
           }},
          {"switched on beyond the span", [](etatsynth& e) {
             e.voirtransitoire = true;
             e.periodestransitoire = 0.5;
           }}};
}

inline std::vector<reglage> reglagesspectre()
{
  std::vector<reglage> r;
  for (const char u : {'P', 'A', 'R', 'D'}) {
    r.push_back({std::string("scale ") + u, [u](etatsynth& e) {
                   e.unitespectre = *echellede(u);
                   e.voirvaleurs = true;
                 }});
  }
  r.push_back({"without values", [](etatsynth&) {}});
  r.push_back({"wide values", [](etatsynth& e) {
                 e.voirvaleurs = true;
                 e.ampmax = 1.23e-7;
                 e.unitespectre = echellespectre::efficace;
                 e.moyenne = -250;
               }});
  r.push_back({"output alone", [](etatsynth& e) {
                 e.voirvaleurs = true;
                 e.spectreentree = false;
               }});
  return r;
}

inline std::vector<reglage> reglagesbode()
{
  return {{"low-pass under the floor", [](etatsynth& e) { e.f0 = 1; }},
          {"band-pass", [](etatsynth& e) {
             e.filtre = typefiltre::passebande;
             e.f0 = 300;
             e.amort = 0.05;
           }},
          {"high-pass, f0 far right", [](etatsynth& e) {
             e.filtre = typefiltre::passehaut;
             e.f0 = 900000;
           }}};
}

struct graphe {
  const char* nom;
  dessin d;
  std::vector<reglage> reglages;
};

inline std::vector<graphe> graphes()
{
  return {{"time graph", graphetemps{}, reglagestemps()},
          {"spectrum", tracespectre, reglagesspectre()},
          {"filter response", dessinbode(conventionnombres::portable()), reglagesbode()}};
}

// A picture's size, on a window or a copy, at a desk or projected (the factor its size gives).
struct taillecas {
  int W, H;
  support s;
  bool projete;
};

inline const taillecas tailles[] = {
    {420, 137, support::fenetre, false}, // a small time-graph window
    {436, 173, support::fenetre, false}, // the time graph as it opens
    {465, 188, support::fenetre, false}, // the spectra as they open
    {567, 416, support::copie, false},   // a copy, for paper
    {1134, 416, support::copie, false},  // a wide copy
    {798, 661, support::fenetre, true},  // projected, a tall window
    {592, 661, support::fenetre, true},  // projected, a tall narrow window
    // Projected, the windows as the layout gives them (with the filter response open: its
    // picture and the spectra's beside it). At 1366 x 768: the time graph beside the synthesizer
    // window, the spectra and the filter response over it.
    {563, 669, support::fenetre, true},
    {751, 174, support::fenetre, true},
    {358, 174, support::fenetre, true},
    {377, 164, support::fenetre, true},
    // At 1024 x 768: all three over the synthesizer window.
    {706, 164, support::fenetre, true},
    {404, 164, support::fenetre, true},
    {266, 174, support::fenetre, true},
    {286, 164, support::fenetre, true},
    {500, 400, support::fenetre, true},  // projected, tiled smaller
    {1290, 700, support::fenetre, true}, // projected on a larger screen
};

// Whether the pixels a line's pen paints meet the box, walked as the picture paints them: a step
// along its longer direction, its width across (centred, the odd pixel after), the end point left
// out.
inline bool surboite(const trait& t, const boite& b)
{
  const int dx = t.x2 - t.x1, dy = t.y2 - t.y1;
  const bool enx = std::abs(dx) >= std::abs(dy);
  const int n = std::max(std::abs(dx), std::abs(dy));
  const int s = (enx ? dx : dy) > 0 ? 1 : -1;
  for (int k = 0; k < n; ++k) {
    const int m = (enx ? t.x1 : t.y1) + s * k;
    const int o = (enx ? t.y1 : t.x1) + static_cast<int>(std::floor(static_cast<double>(k) * (enx ? dy : dx) / n + 0.5));
    const boite pixels = enx ? boite{m, o - (t.epaisseur - 1) / 2, m + 1, o + t.epaisseur / 2 + 1}
                             : boite{o - (t.epaisseur - 1) / 2, m, o + t.epaisseur / 2 + 1, m + 1};
    if (touche(pixels, b, 0)) {
      return true;
    }
  }
  return false;
}

// Whether a text is a label: a number (a graduation's, a line's value, a rank), spaces aside.
inline bool etiquette(const std::string& t)
{
  const std::size_t debut = t.find_first_not_of(' ');
  if (debut == std::string::npos) {
    return false;
  }
  const char* const c = t.c_str() + debut;
  char* fin = nullptr;
  std::strtod(c, &fin);
  return fin != c && *fin == '\0';
}

// The labels hidden: a bar (a line wider than a pixel) or a fill drawn over a label's box after
// it. A line of one pixel crossing a label leaves it readable (the axis line through "0", a time
// graph's curves at a desk); a line as wide as the spectra's takes a digit's stroke away. Labels
// written over the lines (projected) are not hidden by them.
inline std::string cachees(const enregistreur& r, const std::vector<const textetrace*>& t)
{
  std::string d;
  for (const textetrace* x : t) {
    if (!etiquette(x->texte)) {
      continue;
    }
    const boite a{x->x, x->y, x->x + x->largeur, x->y + x->hauteur};
    const bool barre = std::any_of(r.traits.begin(), r.traits.end(), [&](const trait& l) {
      return l.numero > x->numero && l.epaisseur > 1 && surboite(l, a);
    });
    const bool rempli = std::any_of(r.remplissages.begin(), r.remplissages.end(), [&](const remplissage& f) {
      return f.numero > x->numero && touche({f.x1, f.y1, f.x2, f.y2}, a, 0);
    });
    if (barre || rempli) {
      d += " [" + x->texte + "] hidden by a " + (barre ? "line;" : "fill;");
    }
  }
  return d;
}

// The words crossed by an axis: a text with a letter in it (a legend's name, a unit) through
// which a solid line of the axes' colour, as long as a third of the picture, runs drawn after it
// (a label beside its axis stands clear of it; a legend on a box of its own hides what is under).
inline std::string barres(const enregistreur& r, const std::vector<const textetrace*>& t, couleur axes)
{
  std::string d;
  for (const textetrace* x : t) {
    if (etiquette(x->texte) ||
        std::none_of(x->texte.begin(), x->texte.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; })) {
      continue;
    }
    const boite a{x->x, x->y, x->x + x->largeur, x->y + x->hauteur};
    const bool barre = std::any_of(r.traits.begin(), r.traits.end(), [&](const trait& l) {
      const bool longue = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)) * 3 >= std::min(r.W, r.H);
      return longue && l.numero > x->numero && l.crayon == axes && l.style == stylecrayon::plein && surboite(l, a);
    });
    if (barre) {
      d += " [" + x->texte + "] crossed by an axis;";
    }
  }
  return d;
}

// What is out of place in a picture: a text cut by its edge, over another text, a label hidden
// by a bar or a fill drawn after it, or a word an axis runs through.
inline std::string defauts(const enregistreur& r, std::optional<couleur> axes = std::nullopt)
{
  std::string d;
  std::vector<const textetrace*> t;
  for (const textetrace& x : r.textes) {
    if (!x.texte.empty()) {
      t.push_back(&x);
    }
  }
  for (std::size_t i = 0; i < t.size(); ++i) {
    const boite a{t[i]->x, t[i]->y, t[i]->x + t[i]->largeur, t[i]->y + t[i]->hauteur};
    if (a.x1 < 0 || a.y1 < 0 || a.x2 > r.W || a.y2 > r.H) {
      d += " [" + t[i]->texte + "] cut by the edge;";
    }
    for (std::size_t j = i + 1; j < t.size(); ++j) {
      const boite b{t[j]->x, t[j]->y, t[j]->x + t[j]->largeur, t[j]->y + t[j]->hauteur};
      if (touche(a, b, 0)) {
        d += " [" + t[i]->texte + "] over [" + t[j]->texte + "];";
      }
    }
  }
  return d + cachees(r, t) + (axes ? barres(r, t, *axes) : std::string());
}

// Recording targets measuring texts as the test chooses.
using fabrique = std::function<std::unique_ptr<enregistreur>(int W, int H)>;

class imagemesuree : public image {
public:
  explicit imagemesuree(fabrique f) : f_(std::move(f)) {}
  std::unique_ptr<cible> nouvellebitmap(int W, int H) override { return f_(W, H); }
  void assigne(std::unique_ptr<cible> b) noexcept override { picture.reset(static_cast<enregistreur*>(b.release())); }
  std::unique_ptr<enregistreur> picture;

private:
  fabrique f_;
};

// The picture of a graph at a size: on a window (projected or not) or as a copy for paper.
inline std::unique_ptr<enregistreur> dessine(const graphe& g, etatsynth e, const taillecas& t, const fabrique& f)
{
  e.enprojection = t.projete;
  if (e.voirtransitoire) {
    graphetemps{}.plagedemarrage(e);
  } else {
    recalcule(e);
  }
  retientmaxspectre(e, t.W, t.H);
  if (t.s == support::fenetre) {
    imagemesuree img(f);
    dessinefenetre(g.d, e, img, t.W, t.H);
    return std::move(img.picture);
  }
  e.pourimpression = true;
  std::unique_ptr<enregistreur> r = f(t.W, t.H);
  dessinecopie(g.d, e, *r, t.W, t.H);
  return r;
}

} // namespace miseenpage
