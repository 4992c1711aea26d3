#include "windows/tablesmesures.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "graph/nombrestexte.h"

namespace harmonie {

namespace {

// -0 is shown as 0.
double net(double x) { return x == 0 ? 0.0 : x; }

std::string texte(double x) { return formatenu(net(x)); }
std::string texte(const std::optional<double>& x) { return x ? texte(*x) : absent; }

std::string complet(double x)
{
  char tampon[32];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, net(x), std::chars_format::general, 17).ptr;
  return {tampon, fin};
}
std::string complet(const std::optional<double>& x) { return x ? complet(*x) : std::string(); }

bool present(const mesurerang& l) { return l.entree != 0; }

std::string echappe(const std::string& s)
{
  std::string r;
  for (char c : s) {
    switch (c) {
    case '&':
      r += "&amp;";
      break;
    case '<':
      r += "&lt;";
      break;
    case '>':
      r += "&gt;";
      break;
    default:
      r += c;
    }
  }
  return r;
}

void tablehtml(std::string& h, const tableau& t)
{
  h += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>";
  for (const std::string& c : t.entetes) {
    h += "<th>" + echappe(c) + "</th>";
  }
  h += "</tr>\n";
  for (const auto& ligne : t.lignes) {
    h += "<tr>";
    for (std::size_t k = 0; k < ligne.size(); ++k) {
      const char* balise = k == 0 ? "th" : "td";
      h += std::string("<") + balise + (k == 0 ? "" : " align=\"right\"") + ">" + echappe(ligne[k]) +
           "</" + balise + ">";
    }
    h += "</tr>\n";
  }
  h += "</table>\n";
}

std::string avecdecimale(const std::string& cellule, const std::string& decimale)
{
  if (!estnombre(cellule)) {
    return cellule;
  }
  std::string r;
  for (char c : cellule) {
    if (c == '.') {
      r += decimale;
    } else {
      r += c;
    }
  }
  return r;
}

void tabletsv(std::string& s, const tableau& t, const std::string& decimale)
{
  auto ligne = [&s, &decimale](const std::vector<std::string>& cellules) {
    for (std::size_t k = 0; k < cellules.size(); ++k) {
      if (k > 0) {
        s += '\t';
      }
      s += avecdecimale(cellules[k], decimale);
    }
    s += "\n";
  };
  ligne(t.entetes);
  for (const auto& l : t.lignes) {
    ligne(l);
  }
}

} // namespace

tableau tablerangs(const mesures& m)
{
  tableau t;
  t.entetes = {"Rang", "f (Hz)", "Entrée (%)", "Entrée crête (u)", "Entrée eff. (u)",
               "Phase entrée (°)", "Gain |T|", "Gain (dB)", "Déphasage (°)", "Sortie (%)",
               "Sortie crête (u)", "Sortie eff. (u)", "Phase sortie (°)", "Puissance entrée (%)",
               "Puissance sortie (%)"};
  for (std::size_t n = 0; n <= nbrangs; ++n) {
    const mesurerang& l = m.rangs[n];
    const bool p = present(l);
    const bool phase = p && n > 0;
    auto si = [p](std::string s) { return p ? s : std::string(); };
    t.lignes.push_back({std::to_string(n), texte(l.frequence), si(texte(l.entree)),
                        si(texte(l.entreecrete)), si(texte(l.entreeefficace)),
                        phase ? texte(l.phaseentree) : std::string(), texte(l.gain), texte(l.gaindb),
                        texte(l.dephasage), si(texte(l.sortie)), si(texte(l.sortiecrete)),
                        si(texte(l.sortieefficace)), phase ? texte(l.phasesortie) : std::string(),
                        si(texte(l.partentree)), si(texte(l.partsortie))});
  }
  return t;
}

tableau tabletotaux(const mesures& m)
{
  tableau t;
  t.entetes = {"Grandeur", "Entrée", "Sortie"};
  auto deux = [&t](const char* nom, const std::string& e, const std::string& s) {
    t.lignes.push_back({nom, e, s});
  };
  deux("Valeur moyenne (u)", texte(m.entree.moyenne), texte(m.sortie.moyenne));
  deux("Valeur efficace (u)", texte(m.entree.efficace), texte(m.sortie.efficace));
  deux("Valeur efficace sans la moyenne (u)", texte(m.entree.efficaceac), texte(m.sortie.efficaceac));
  deux("Distorsion harmonique (%)", texte(m.entree.thd), texte(m.sortie.thd));
  deux("Valeur crête (u)", texte(m.entree.crete), texte(m.sortie.crete));
  deux("Crête à crête (u)", texte(m.entree.cretecrete), texte(m.sortie.cretecrete));
  deux("Facteur de crête", texte(m.entree.facteurcrete), texte(m.sortie.facteurcrete));
  deux("Facteur de forme", texte(m.entree.facteurforme), texte(m.sortie.facteurforme));
  deux("Puissance sortie / entrée (dB)", "", texte(m.rapportdb));
  return t;
}

std::string legendeunite(const mesures& m)
{
  return "u : l'unité de la valeur pour 100 % (100 % = " + texte(m.valeurpour100) + " u)";
}

std::string enhtml(const mesures& m)
{
  std::string h = "<!DOCTYPE html>\n<html lang=\"fr\">\n<head><meta charset=\"utf-8\"><title>Mesures</title></head>\n<body>\n";
  tablehtml(h, tablerangs(m));
  h += "<p>" + echappe(legendeunite(m)) + "</p>\n";
  tablehtml(h, tabletotaux(m));
  h += "</body>\n</html>\n";
  return h;
}

std::string entsv(const mesures& m, const std::string& decimale)
{
  std::string s;
  tabletsv(s, tablerangs(m), decimale);
  s += "\n";
  tabletsv(s, tabletotaux(m), decimale);
  return s;
}

std::string encsv(const mesures& m)
{
  std::string s = "rang,frequence_hz,entree_pct,entree_phase_deg,gain,gain_db,dephasage_deg,"
                  "sortie_pct,sortie_phase_deg\n";
  for (std::size_t n = 0; n <= nbrangs; ++n) {
    const mesurerang& l = m.rangs[n];
    const bool phase = present(l) && n > 0;
    s += std::to_string(n) + "," + complet(l.frequence) + "," + complet(l.entree) + "," +
         (phase ? complet(l.phaseentree) : "") + "," + complet(l.gain) + "," + complet(l.gaindb) + "," +
         complet(l.dephasage) + "," + complet(l.sortie) + "," + (phase ? complet(l.phasesortie) : "") +
         "\n";
  }
  s += "\ngrandeur,entree,sortie\n";
  auto ligne = [&s](const char* nom, const auto& e, const auto& so) {
    s += std::string(nom) + "," + complet(e) + "," + complet(so) + "\n";
  };
  ligne("moyenne", m.entree.moyenne, m.sortie.moyenne);
  ligne("efficace", m.entree.efficace, m.sortie.efficace);
  ligne("efficace_ac", m.entree.efficaceac, m.sortie.efficaceac);
  ligne("thd_pct", m.entree.thd, m.sortie.thd);
  ligne("crete", m.entree.crete, m.sortie.crete);
  ligne("crete_a_crete", m.entree.cretecrete, m.sortie.cretecrete);
  ligne("facteur_crete", m.entree.facteurcrete, m.sortie.facteurcrete);
  ligne("facteur_forme", m.entree.facteurforme, m.sortie.facteurforme);
  s += "rapport_puissance_db,," + complet(m.rapportdb) + "\n";
  return s;
}

} // namespace harmonie
