/*
 * Writes one set of measurements as tables for reading or as data for another program. The three
 * table functions build translated headings and rounded figures, which enhtml and entsv both lay
 * out, so a change to a table reaches both. encsv does not use these tables: it reads the
 * measurements itself, at full precision and under fixed names that do not follow the active
 * language. The number convention is passed down to each figure.
 */
#include "windows/tablesmesures.h"

#include <optional>

#include "graph/langue.h"

namespace harmonie {

namespace {

// A number as the window shows it (-0 as 0), or the mark of a figure that does not exist.
std::string texte(double x, const conventionnombres& n) { return significatif(x, n); }
// The optional is read only when it holds a value; otherwise the cell shows the `absent` mark
// rather than staying empty.
std::string texte(const std::optional<double>& x, const conventionnombres& n) { return x ? texte(*x, n) : absent; }

// A number at full precision (-0 as 0), or an empty field.
std::string complet(double x, const conventionnombres& n) { return exact(x, n); }
std::string complet(const std::optional<double>& x, const conventionnombres& n)
{
  return x ? exact(*x, n) : std::string();
}

// An exact comparison with zero: a rank with a tiny input still counts as present and keeps its
// figures and phases.
bool present(const mesurerang& l) { return l.entree != 0; }

// Works one character at a time on the source, so the `&` of an entity it has just written is not
// escaped again: "a<b & c" gives "a&lt;b &amp; c". Quotes pass unchanged, so the result suits the
// text of an element, not an attribute's value.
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
      // The first cell of a row is its heading; the others are figures, aligned right. An empty
      // cell still gets its tags, which keeps the columns in line.
      const char* balise = k == 0 ? "th" : "td";
      h += std::string("<") + balise + (k == 0 ? "" : " align=\"right\"") + ">" + echappe(ligne[k]) +
           "</" + balise + ">";
    }
    h += "</tr>\n";
  }
  h += "</table>\n";
}

void tabletsv(std::string& s, const tableau& t)
{
  // Nothing is added after a row here: ending the line is left to `joint`.
  s += joint(t.entetes, '\t');
  for (const auto& l : t.lignes) {
    s += joint(l, '\t');
  }
}

} // namespace

tableau tablerangs(const mesures& m, const conventionnombres& c)
{
  // Binds the convention once for the many cells below. The qualified name is needed because
  // inside its own initializer `texte` would mean this lambda, not the functions above; the
  // generic parameter lets plain and optional figures each reach their overload.
  auto texte = [&c](const auto& x) { return harmonie::texte(x, c); };
  tableau t;
  t.entetes = {traduit("tablesmesures", "Rang"),
               "f (Hz)",
               traduit("tablesmesures", "Entrée (%)"),
               traduit("tablesmesures", "Entrée crête (u)"),
               traduit("tablesmesures", "Entrée eff. (u)"),
               traduit("tablesmesures", "Phase entrée (°)"),
               traduit("tablesmesures", "Gain |T|"),
               traduit("tablesmesures", "Gain (dB)"),
               traduit("tablesmesures", "Déphasage (°)"),
               traduit("tablesmesures", "Sortie (%)"),
               traduit("tablesmesures", "Sortie crête (u)"),
               traduit("tablesmesures", "Sortie eff. (u)"),
               traduit("tablesmesures", "Phase sortie (°)"),
               traduit("tablesmesures", "Puissance entrée (%)"),
               traduit("tablesmesures", "Puissance sortie (%)")};
  // The bound is included: ranks 0 to nbrangs make nbrangs + 1 rows, and m.rangs must hold as
  // many.
  for (std::size_t n = 0; n <= nbrangs; ++n) {
    const mesurerang& l = m.rangs[n];
    const bool p = present(l);
    // Rank 0 is the constant part, which has no phase, so its phase cells stay empty even when it
    // is present.
    const bool phase = p && n > 0;
    // Blanks what depends on the input being there. For a rank 3 with no input, ten cells are
    // empty, while the rank, frequency, gain, gain in dB and phase shift remain, since the filter
    // has them whatever the signal. The text is formatted before the test, so the figure must be
    // readable in both cases.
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

tableau tabletotaux(const mesures& m, const conventionnombres& c)
{
  auto texte = [&c](const auto& x) { return harmonie::texte(x, c); };
  tableau t;
  t.entetes = {traduit("tablesmesures", "Grandeur"), traduit("tablesmesures", "Entrée"),
               traduit("tablesmesures", "Sortie")};
  // Labels arrive marked by atraduire and are translated only here, as the row is added.
  auto deux = [&t](const libelle& nom, const std::string& e, const std::string& s) {
    t.lignes.push_back({traduit(nom), e, s});
  };
  deux(atraduire("tablesmesures", "Valeur moyenne (u)"), texte(m.entree.moyenne), texte(m.sortie.moyenne));
  deux(atraduire("tablesmesures", "Valeur efficace (u)"), texte(m.entree.efficace), texte(m.sortie.efficace));
  deux(atraduire("tablesmesures", "Valeur efficace sans la moyenne (u)"), texte(m.entree.efficaceac),
       texte(m.sortie.efficaceac));
  deux(atraduire("tablesmesures", "Distorsion harmonique (%)"), texte(m.entree.thd), texte(m.sortie.thd));
  deux(atraduire("tablesmesures", "Valeur crête (u)"), texte(m.entree.crete), texte(m.sortie.crete));
  deux(atraduire("tablesmesures", "Crête à crête (u)"), texte(m.entree.cretecrete), texte(m.sortie.cretecrete));
  deux(atraduire("tablesmesures", "Facteur de crête"), texte(m.entree.facteurcrete), texte(m.sortie.facteurcrete));
  deux(atraduire("tablesmesures", "Facteur de forme"), texte(m.entree.facteurforme), texte(m.sortie.facteurforme));
  // A single figure compares the two sides, so it goes in the output column and the input cell is
  // left empty.
  deux(atraduire("tablesmesures", "Puissance sortie / entrée (dB)"), "", texte(m.rapportdb));
  return t;
}

tableau tabletransitoire(const mesures& m, const conventionnombres& c)
{
  auto texte = [&c](const auto& x) { return harmonie::texte(x, c); };
  const demarrage& d = m.transitoire;
  tableau t;
  t.entetes = {traduit("tablesmesures", "Régime transitoire"), traduit("tablesmesures", "Sortie")};
  t.lignes = {{traduit("tablesmesures", "Constante de temps τ (s)"), texte(d.constante)},
              {traduit("tablesmesures", "Constante de temps rapide τ₂ (s)"), texte(d.constanterapide)},
              {traduit("tablesmesures", "Pseudo-période (s)"), texte(d.pseudoperiode)},
              {traduit("tablesmesures", "Établissement à 5 % (s)"), texte(d.etablissement)}};
  return t;
}

std::string legendeunite(const mesures& m, const conventionnombres& n)
{
  // The sentence is translated before %1 is filled, so a translation may put the value elsewhere
  // in it.
  return remplis(traduit("tablesmesures", "u : l'unité de la valeur pour 100 % (100 % = %1 u)"),
                 {texte(m.valeurpour100, n)});
}

std::string enhtml(const mesures& m, const conventionnombres& n)
{
  // The document's language is the language of its texts.
  std::string h = "<!DOCTYPE html>\n<html lang=\"";
  h.append(nomlangue(langueactive()))
      .append("\">\n<head><meta charset=\"utf-8\"><title>")
      .append(echappe(traduit("tablesmesures", "Mesures")))
      .append("</title></head>\n<body>\n");
  tablehtml(h, tablerangs(m, n));
  // Placed right after the first table, whose headings use the unit u that it explains.
  h += "<p>" + echappe(legendeunite(m, n)) + "</p>\n";
  tablehtml(h, tabletotaux(m, n));
  tablehtml(h, tabletransitoire(m, n));
  h += "</body>\n</html>\n";
  return h;
}

std::string entsv(const mesures& m, const conventionnombres& n)
{
  std::string s;
  tabletsv(s, tablerangs(m, n));
  // An empty line separates the tables, which have different numbers of columns.
  s += "\n";
  tabletsv(s, tabletotaux(m, n));
  s += "\n";
  tabletsv(s, tabletransitoire(m, n));
  return s;
}

std::string encsv(const mesures& m, const conventionnombres& c)
{
  auto x = [&c](const auto& v) { return complet(v, c); };
  auto ligne = [&c](const std::vector<std::string>& champs) { return joint(champs, c.separateur); };
  std::string s = ligne({"rang", "frequence_hz", "entree_pct", "entree_phase_deg", "gain", "gain_db",
                         "dephasage_deg", "sortie_pct", "sortie_phase_deg"});
  // Unlike tablerangs, a rank with no input keeps its amplitudes here, so its input is written as
  // a zero; only the two phases become empty fields. Each row keeps its nine fields either way.
  for (std::size_t n = 0; n <= nbrangs; ++n) {
    const mesurerang& l = m.rangs[n];
    const bool phase = present(l) && n > 0;
    s += ligne({std::to_string(n), x(l.frequence), x(l.entree), phase ? x(l.phaseentree) : "", x(l.gain),
                x(l.gaindb), x(l.dephasage), x(l.sortie), phase ? x(l.phasesortie) : ""});
  }
  s += '\n';
  s += ligne({"grandeur", "entree", "sortie"});
  // Takes plain and optional figures alike; `x` turns a missing one into an empty field, not the
  // mark used on screen.
  auto deux = [&](const char* nom, const auto& e, const auto& so) { s += ligne({nom, x(e), x(so)}); };
  deux("moyenne", m.entree.moyenne, m.sortie.moyenne);
  deux("efficace", m.entree.efficace, m.sortie.efficace);
  deux("efficace_ac", m.entree.efficaceac, m.sortie.efficaceac);
  deux("thd_pct", m.entree.thd, m.sortie.thd);
  deux("crete", m.entree.crete, m.sortie.crete);
  deux("crete_a_crete", m.entree.cretecrete, m.sortie.cretecrete);
  deux("facteur_crete", m.entree.facteurcrete, m.sortie.facteurcrete);
  deux("facteur_forme", m.entree.facteurforme, m.sortie.facteurforme);
  // From here on the figures have no input side: the empty middle field keeps them in the `sortie`
  // column of the three declared above.
  s += ligne({"rapport_puissance_db", "", x(m.rapportdb)});
  const demarrage& d = m.transitoire;
  s += ligne({"constante_temps_s", "", x(d.constante)});
  s += ligne({"constante_temps_rapide_s", "", x(d.constanterapide)});
  s += ligne({"pseudo_periode_s", "", x(d.pseudoperiode)});
  s += ligne({"etablissement_5pct_s", "", x(d.etablissement)});
  return s;
}

} // namespace harmonie
