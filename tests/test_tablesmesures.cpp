#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <locale>
#include <sstream>

#include "graph/nombrestexte.h"
#include "support/etats.h"
#include "tests/support/banc.h"
#include "windows/tablesmesures.h"

using namespace harmonie;

namespace {

const conventionnombres point = conventionnombres::portable();
const conventionnombres virgule = conventionnombres::francaise();

// A text with every "from" character replaced by "to".
std::string remplace(std::string t, char de, char vers)
{
  std::replace(t.begin(), t.end(), de, vers);
  return t;
}

std::vector<std::string> coupe(const std::string& ligne, char sep)
{
  std::vector<std::string> r;
  std::string champ;
  std::istringstream in(ligne);
  while (std::getline(in, champ, sep)) {
    r.push_back(champ);
  }
  if (!ligne.empty() && ligne.back() == sep) {
    r.emplace_back();
  }
  return r;
}

std::vector<std::string> lignes(const std::string& texte)
{
  std::vector<std::string> r;
  std::string l;
  std::istringstream in(texte);
  while (std::getline(in, l)) {
    r.push_back(l);
  }
  return r;
}

// A band-stop at the fundamental of a signal with a mean, ranks 1 and 3, value of 100 % = 2.
mesures exemple()
{
  etatsynth e = etatdemarre();
  e.ampmax = 2;
  e.moyenne = 25;
  e.amp[1] = 100;
  e.amp[3] = 33;
  e.phase[3] = 180;
  e.filtre = typefiltre::coupebande;
  e.f0 = 100;
  return calculmesures(e);
}

// A CSV field read back: the double it holds, nothing for an empty field.
std::optional<double> lu(const std::string& champ)
{
  if (champ.empty()) {
    return std::nullopt;
  }
  // Read as a program of any locale reads it: a point, whatever the process's locale.
  double v = 0;
  std::istringstream flux(champ);
  flux.imbue(std::locale::classic());
  flux >> v;
  EXPECT_TRUE(!flux.fail() && flux.eof()) << champ;
  return v;
}

} // namespace

TEST(TableMesures, WindowTexts)
{
  const mesures m = exemple();
  const tableau t = tablerangs(m, point);
  ASSERT_EQ(t.lignes.size(), 13u);
  for (const auto& l : t.lignes) {
    ASSERT_EQ(l.size(), t.entetes.size());
  }
  EXPECT_EQ(t.entetes[1], "f (Hz)");
  EXPECT_EQ(t.entetes[5], "Phase entrée (°)");
  EXPECT_EQ(t.entetes[7], "Gain (dB)");
  // Rank 0: the mean, 25 % = 0.5 u; no phase; the band-stop passes it.
  EXPECT_EQ(t.lignes[0], (std::vector<std::string>{"0", "0", "25", "0.5", "0.5", "", "1", "0", "0", "25",
                                                    "0.5", "0.5", "", significatif(*m.rangs[0].partentree, point),
                                                    significatif(*m.rangs[0].partsortie, point)}));
  // Rank 1 at the notch: gain 0, no decibels, nothing out.
  EXPECT_EQ(t.lignes[1][6], "0");
  EXPECT_EQ(t.lignes[1][7], absent);
  EXPECT_EQ(t.lignes[1][8], "-90");
  EXPECT_EQ(t.lignes[1][9], "0");
  EXPECT_EQ(t.lignes[1][3], "2");
  EXPECT_EQ(t.lignes[1][4], "1.414");
  EXPECT_EQ(t.lignes[3][5], "180");
  // Rank 2, absent from the input: its frequency and the filter's response only.
  const auto& r2 = t.lignes[2];
  EXPECT_EQ(r2[0], "2");
  EXPECT_EQ(r2[1], "200");
  EXPECT_EQ(r2[6], significatif(m.rangs[2].gain, point));
  EXPECT_EQ(r2[7], significatif(*m.rangs[2].gaindb, point));
  EXPECT_EQ(r2[8], significatif(m.rangs[2].dephasage, point));
  for (std::size_t k : {2u, 3u, 4u, 5u, 9u, 10u, 11u, 12u, 13u, 14u}) {
    EXPECT_EQ(r2[k], "") << k;
  }
  // A low-pass turns the mean by -0 rad: shown and written as 0.
  etatsynth bas = etatdemarre();
  bas.filtre = typefiltre::passebas;
  bas.f0 = 100;
  ASSERT_TRUE(std::signbit(calculmesures(bas).rangs[0].dephasage));
  EXPECT_EQ(tablerangs(calculmesures(bas), point).lignes[0][8], "0");
  EXPECT_EQ(lignes(encsv(calculmesures(bas), point))[1], "0,0,0,,1,0,0,0,");
  // Rank 12 at 1200 Hz, written out under its unit's head.
  EXPECT_EQ(t.lignes[12][1], "1200");

  const tableau g = tabletotaux(m, point);
  ASSERT_EQ(g.lignes.size(), 9u);
  EXPECT_EQ(g.lignes[0], (std::vector<std::string>{"Valeur moyenne (u)", "0.5", "0.5"}));
  EXPECT_EQ(g.lignes[3][0], "Distorsion harmonique (%)");
  EXPECT_EQ(g.lignes[3][1], "33");
  EXPECT_EQ(g.lignes[3][2], absent) << "no fundamental left at the output";
  EXPECT_EQ(g.lignes[8][1], "");
  EXPECT_EQ(g.lignes[8][2], significatif(*m.rapportdb, point));
  EXPECT_EQ(legendeunite(m, point), "u : l'unité de la valeur pour 100 % (100 % = 2 u)");
}

TEST(TableMesures, SwitchOnFiguresByDampingAndNoneWithoutAFilter)
{
  // The envelope's time constant 1 / (m w0), or the slow and fast ones (m -+ sqrt(m^2 - 1)) / w0
  // when m > 1; the pseudo-period 1 / (f0 sqrt(1 - m^2)) when m < 1; each worked out by hand for
  // f0 = 100 Hz, the signal a sine of 100 Hz (which the band-stop takes out).
  struct cas {
    typefiltre filtre;
    double m;
    std::optional<double> constante, rapide, pseudoperiode;
    bool etabli = true; // false: the steady output does not vary, no band to settle in
  };
  const cas table[] = {
      {typefiltre::passebas, 0.5, 0.0031830988618379067, std::nullopt, 0.011547005383792516},
      {typefiltre::passehaut, 1.0, 0.0015915494309189533, std::nullopt, std::nullopt},
      {typefiltre::passebande, 2.0, 0.005939743338946867, 0.00042645438472894645, std::nullopt},
      {typefiltre::coupebande, 0.1, 0.015915494309189534, std::nullopt, 0.01005037815259212, false},
  };
  for (const cas& c : table) {
    etatsynth e = etatdemarre();
    e.amp[1] = 100;
    e.filtre = c.filtre;
    e.f0 = 100;
    e.amort = c.m;
    const mesures m = calculmesures(e);
    const auto proche = [](const std::optional<double>& a, const std::optional<double>& b) {
      return a.has_value() == b.has_value() && (!a || std::abs(*a - *b) <= 1e-12 * std::abs(*b));
    };
    EXPECT_TRUE(proche(m.transitoire.constante, c.constante)) << c.m;
    EXPECT_TRUE(proche(m.transitoire.constanterapide, c.rapide)) << c.m;
    EXPECT_TRUE(proche(m.transitoire.pseudoperiode, c.pseudoperiode)) << c.m;
    EXPECT_EQ(m.transitoire.etablissement.has_value(), c.etabli) << c.m;
    EXPECT_EQ(etablissementsortie(e), m.transitoire.etablissement) << c.m;
    const tableau g = tabletransitoire(m, virgule);
    ASSERT_EQ(g.lignes.size(), 4u);
    EXPECT_EQ(g.lignes[0], (std::vector<std::string>{"Constante de temps τ (s)", significatif(*c.constante, virgule)}));
    EXPECT_EQ(g.lignes[1][1], c.rapide ? significatif(*c.rapide, virgule) : absent);
    EXPECT_EQ(g.lignes[2][1], c.pseudoperiode ? significatif(*c.pseudoperiode, virgule) : absent);
    EXPECT_EQ(g.lignes[3][1], c.etabli ? significatif(*m.transitoire.etablissement, virgule) : absent);
  }
  // A step (the mean value alone): its output does not vary, the band is 5 % of its value. The
  // low-pass's step response 1 - exp(-at) (cos bt + (a / b) sin bt) leaves 1 -+ 0.05 for the
  // last time at 10.7558 ms for f0 = 150 Hz, m = 0.3 (a fine scan worked out apart).
  etatsynth echelon = etatdemarre();
  echelon.moyenne = 100;
  echelon.filtre = typefiltre::passebas;
  echelon.f0 = 150;
  echelon.amort = 0.3;
  const std::optional<double> t5 = calculmesures(echelon).transitoire.etablissement;
  ASSERT_TRUE(t5.has_value());
  EXPECT_NEAR(*t5, 0.01075579157948656, 1e-9);
  EXPECT_EQ(etablissementsortie(echelon), t5);
  // A high-pass takes the step out: nothing to settle to, no figure.
  echelon.filtre = typefiltre::passehaut;
  EXPECT_FALSE(calculmesures(echelon).transitoire.etablissement.has_value());
  // Without a filter: no figure, empty fields in the CSV.
  etatsynth e = etatdemarre();
  e.amp[1] = 100;
  const std::string csv = encsv(calculmesures(e), point);
  EXPECT_NE(csv.find("\nconstante_temps_s,,\nconstante_temps_rapide_s,,\npseudo_periode_s,,\netablissement_5pct_s,,\n"),
            std::string::npos);
  EXPECT_EQ(tabletransitoire(calculmesures(e), point).lignes[3],
            (std::vector<std::string>{"Établissement à 5 % (s)", absent}));
}

TEST(TableMesures, FrenchWindowTextsHaveTheDecimalComma)
{
  // The same figures, each with a comma for its point; the heads and names as they are.
  const mesures m = exemple();
  for (const auto& [francais, portable] : {std::pair{tablerangs(m, virgule), tablerangs(m, point)},
                                           std::pair{tabletotaux(m, virgule), tabletotaux(m, point)}}) {
    EXPECT_EQ(francais.entetes, portable.entetes);
    ASSERT_EQ(francais.lignes.size(), portable.lignes.size());
    for (std::size_t i = 0; i < francais.lignes.size(); ++i) {
      EXPECT_EQ(francais.lignes[i][0], portable.lignes[i][0]);
      for (std::size_t k = 1; k < francais.lignes[i].size(); ++k) {
        EXPECT_EQ(francais.lignes[i][k], remplace(portable.lignes[i][k], '.', ',')) << i << " " << k;
      }
    }
  }
  EXPECT_EQ(tablerangs(m, virgule).lignes[1][4], "1,414");
  EXPECT_EQ(tabletotaux(m, virgule).lignes[0][1], "0,5");
  etatsynth e = etatdemarre();
  e.ampmax = 2.5;
  EXPECT_EQ(legendeunite(calculmesures(e), virgule), "u : l'unité de la valeur pour 100 % (100 % = 2,5 u)");
}

TEST(TableMesures, CsvReadsBackToTheFigures)
{
  const mesures m = exemple();
  const std::vector<std::string> l = lignes(encsv(m, point));
  ASSERT_EQ(l.size(), 1u + 13 + 1 + 1 + 8 + 1 + 4);
  EXPECT_EQ(l[0], "rang,frequence_hz,entree_pct,entree_phase_deg,gain,gain_db,dephasage_deg,sortie_pct,sortie_phase_deg");
  for (std::size_t n = 0; n <= 12; ++n) {
    const auto c = coupe(l[1 + n], ',');
    ASSERT_EQ(c.size(), 9u) << l[1 + n];
    const mesurerang& r = m.rangs[n];
    EXPECT_EQ(lu(c[0]), static_cast<double>(n));
    EXPECT_EQ(lu(c[1]), r.frequence);
    EXPECT_EQ(lu(c[2]), r.entree);
    EXPECT_EQ(lu(c[3]), n > 0 && r.entree != 0 ? std::optional(r.phaseentree) : std::nullopt) << n;
    EXPECT_EQ(lu(c[4]), r.gain);
    EXPECT_EQ(lu(c[5]), r.gaindb) << n;
    EXPECT_EQ(lu(c[6]), r.dephasage);
    EXPECT_EQ(lu(c[7]), r.sortie);
    EXPECT_EQ(lu(c[8]), n > 0 && r.entree != 0 ? std::optional(r.phasesortie) : std::nullopt) << n;
  }
  EXPECT_EQ(l[14], "");
  EXPECT_EQ(l[15], "grandeur,entree,sortie");
  const std::pair<const char*, std::pair<std::optional<double>, std::optional<double>>> attendu[] = {
      {"moyenne", {m.entree.moyenne, m.sortie.moyenne}},
      {"efficace", {m.entree.efficace, m.sortie.efficace}},
      {"efficace_ac", {m.entree.efficaceac, m.sortie.efficaceac}},
      {"thd_pct", {m.entree.thd, m.sortie.thd}},
      {"crete", {m.entree.crete, m.sortie.crete}},
      {"crete_a_crete", {m.entree.cretecrete, m.sortie.cretecrete}},
      {"facteur_crete", {m.entree.facteurcrete, m.sortie.facteurcrete}},
      {"facteur_forme", {m.entree.facteurforme, m.sortie.facteurforme}},
  };
  for (std::size_t k = 0; k < 8; ++k) {
    const auto c = coupe(l[16 + k], ',');
    ASSERT_EQ(c.size(), 3u) << l[16 + k];
    EXPECT_EQ(c[0], attendu[k].first);
    EXPECT_EQ(lu(c[1]), attendu[k].second.first) << c[0];
    EXPECT_EQ(lu(c[2]), attendu[k].second.second) << c[0];
  }
  EXPECT_EQ(l[19], "thd_pct,33,") << "an empty field where the figure does not exist";
  const auto r = coupe(l[24], ',');
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], "rapport_puissance_db");
  EXPECT_EQ(r[1], "");
  EXPECT_EQ(lu(r[2]), m.rapportdb);
  const std::pair<const char*, std::optional<double>> demarrage[] = {
      {"constante_temps_s", m.transitoire.constante},
      {"constante_temps_rapide_s", m.transitoire.constanterapide},
      {"pseudo_periode_s", m.transitoire.pseudoperiode},
      {"etablissement_5pct_s", m.transitoire.etablissement},
  };
  for (std::size_t k = 0; k < 4; ++k) {
    const auto c = coupe(l[25 + k], ',');
    ASSERT_EQ(c.size(), 3u) << l[25 + k];
    EXPECT_EQ(c[0], demarrage[k].first);
    EXPECT_EQ(c[1], "");
    EXPECT_EQ(lu(c[2]), demarrage[k].second) << c[0];
  }
  // Full precision: 0.1 is written with its 17 digits.
  etatsynth e = etatdemarre();
  e.ampmax = 0.1;
  e.moyenne = 100;
  EXPECT_NE(encsv(calculmesures(e), point).find("\nmoyenne,0.10000000000000001,0.10000000000000001\n"),
            std::string::npos);
}

TEST(TableMesures, FrenchCsvIsThePortableOneWithCommasAndSemicolons)
{
  // A French spreadsheet's CSV: ";" between the fields, a comma in the numbers, the same heads
  // and figures.
  const mesures m = exemple();
  const std::string portable = encsv(m, point);
  const std::string francais = encsv(m, virgule);
  EXPECT_EQ(francais, remplace(remplace(portable, ',', ';'), '.', ','));
  EXPECT_EQ(lignes(francais)[0],
            "rang;frequence_hz;entree_pct;entree_phase_deg;gain;gain_db;dephasage_deg;sortie_pct;sortie_phase_deg");
  EXPECT_NE(francais.find("\nthd_pct;33;\n"), std::string::npos);
  EXPECT_NE(francais.find("\nrapport_puissance_db;;-"), std::string::npos);
  EXPECT_EQ(francais.find('.'), std::string::npos);
}

TEST(TableMesures, TabSeparatedAsTheWindowShowsThem)
{
  const mesures m = exemple();
  for (const conventionnombres& n : {point, virgule}) {
    const std::vector<std::string> l = lignes(entsv(m, n));
    ASSERT_EQ(l.size(), 1u + 13 + 1 + 1 + 9 + 1 + 1 + 4);
    const tableau t = tablerangs(m, n);
    EXPECT_EQ(coupe(l[0], '\t'), t.entetes);
    for (std::size_t r = 0; r <= 12; ++r) {
      EXPECT_EQ(coupe(l[1 + r], '\t'), t.lignes[r]);
    }
    EXPECT_EQ(l[14], "");
    EXPECT_EQ(l[15], "Grandeur\tEntrée\tSortie");
    const tableau g = tabletotaux(m, n);
    for (std::size_t r = 0; r < g.lignes.size(); ++r) {
      EXPECT_EQ(coupe(l[16 + r], '\t'), g.lignes[r]);
    }
    EXPECT_EQ(l[25], "");
    EXPECT_EQ(l[26], "Régime transitoire\tSortie");
    const tableau d = tabletransitoire(m, n);
    for (std::size_t r = 0; r < d.lignes.size(); ++r) {
      EXPECT_EQ(coupe(l[27 + r], '\t'), d.lignes[r]);
    }
  }
  EXPECT_EQ(coupe(lignes(entsv(m, virgule))[2], '\t')[4], "1,414");
  // Texts keep their points.
  EXPECT_EQ(coupe(lignes(entsv(m, virgule))[0], '\t')[4], "Entrée eff. (u)");
}

TEST(TableMesures, HtmlHoldsTheThreeTables)
{
  const mesures m = exemple();
  const std::string h = enhtml(m, virgule);
  EXPECT_NE(h.find("<meta charset=\"utf-8\">"), std::string::npos);
  // Rows and cells read back by their tags.
  std::vector<std::vector<std::string>> lues;
  for (std::size_t tr = h.find("<tr>"); tr != std::string::npos; tr = h.find("<tr>", tr + 1)) {
    const std::size_t fin = h.find("</tr>", tr);
    ASSERT_NE(fin, std::string::npos);
    std::vector<std::string> c;
    for (std::size_t t = h.find("<t", tr + 4); t < fin; t = h.find("<t", t + 1)) {
      if (h.compare(t, 3, "<th") != 0 && h.compare(t, 3, "<td") != 0) {
        continue;
      }
      const std::size_t debut = h.find('>', t) + 1;
      c.push_back(h.substr(debut, h.find("</t", debut) - debut));
    }
    lues.push_back(c);
  }
  const tableau r = tablerangs(m, virgule);
  const tableau g = tabletotaux(m, virgule);
  ASSERT_EQ(lues.size(), 1u + 13 + 1 + 9 + 1 + 4);
  EXPECT_EQ(lues[0], r.entetes);
  for (std::size_t n = 0; n <= 12; ++n) {
    EXPECT_EQ(lues[1 + n], r.lignes[n]);
  }
  EXPECT_EQ(lues[14], g.entetes);
  for (std::size_t k = 0; k < g.lignes.size(); ++k) {
    EXPECT_EQ(lues[15 + k], g.lignes[k]);
  }
  const tableau d = tabletransitoire(m, virgule);
  EXPECT_EQ(lues[24], d.entetes);
  for (std::size_t k = 0; k < d.lignes.size(); ++k) {
    EXPECT_EQ(lues[25 + k], d.lignes[k]);
  }
  EXPECT_NE(h.find("<p>u : l'unité"), std::string::npos);
  // Every figure a number that a French spreadsheet reads: digits and one decimal comma.
  int nombres = 0;
  for (std::size_t i = 0; i < lues.size(); ++i) {
    if (i == 0 || i == 14 || i == 24) {
      continue; // the heads
    }
    for (std::size_t k = 1; k < lues[i].size(); ++k) {
      const std::string& c = lues[i][k];
      if (!c.empty() && c != absent) {
        EXPECT_TRUE(estnombre(c) && c.find('.') == std::string::npos && c.find_first_of("Ee") == std::string::npos) << c;
        ++nombres;
      }
    }
  }
  EXPECT_GT(nombres, 80);
}

TEST(FenetreMesuresLogique, ShowsCopiesAndSavesInTheProgramsConvention)
{
  banc b;
  b.synth.chargeforme(formesignal::carre);
  b.p.nombres = virgule; // as the desktop program sets it under a French locale
  fenetremesures& f = b.p.mesures;
  const mesures m = calculmesures(b.e);
  EXPECT_EQ(f.rangs().lignes, tablerangs(m, virgule).lignes);
  EXPECT_EQ(f.totaux().lignes, tabletotaux(m, virgule).lignes);
  EXPECT_EQ(f.legende(), legendeunite(m, virgule));
  EXPECT_EQ(f.html(), enhtml(m, virgule));
  EXPECT_EQ(f.texte(), entsv(m, virgule));
  EXPECT_NE(f.texte(), entsv(m, point));

  // "Enregistrer…": the box asked for a CSV, the file written with the spreadsheet's CSV.
  b.s.fichiers = {std::string("/tmp/dossier/mesures carre.csv")};
  f.enregistre();
  ASSERT_EQ(b.s.boitesfichier.size(), 1u);
  EXPECT_EQ(b.s.boitesfichier[0].titre, "Enregistrer les mesures");
  EXPECT_EQ(b.s.boitesfichier[0].defaut, "mesures.csv");
  EXPECT_EQ(b.s.boitesfichier[0].invite, "Tableur CSV (*.csv)");
  ASSERT_EQ(b.s.ecrits.size(), 1u);
  EXPECT_EQ(b.s.ecrits[0].first, "/tmp/dossier/mesures carre.csv");
  EXPECT_EQ(b.s.ecrits[0].second, encsv(m, virgule));
  EXPECT_TRUE(b.s.erreurs.empty());
  // Cancelled: nothing written, nothing said.
  f.enregistre();
  EXPECT_EQ(b.s.boitesfichier.size(), 2u);
  EXPECT_EQ(b.s.ecrits.size(), 1u);
  EXPECT_TRUE(b.s.erreurs.empty());
  // Refused by the system: said, in French.
  b.s.fichiers = {std::string("/protege/m.csv")};
  b.s.refusecriture = "dossier absent ou protégé en écriture";
  f.enregistre();
  EXPECT_EQ(b.s.ecrits.size(), 1u);
  ASSERT_EQ(b.s.erreurs.size(), 1u);
  EXPECT_EQ(b.s.erreurs[0], "Impossible d'enregistrer « /protege/m.csv » : dossier absent ou protégé en écriture.");
}
