// The open setup file: when the state counts as changed, the window's title, "Nouveau", a file
// refused leaving everything as it was; the recent list; reading files from disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>

#include "commandline/reglagesouverts.h"
#include "tests/support/banc.h"

using namespace harmonie;

namespace {

const std::string base = "Synthèse";

std::string ecrisfichier(const std::filesystem::path& chemin, const std::string& texte)
{
  std::ofstream(chemin, std::ios::binary) << texte;
  return chemin.string();
}

} // namespace

TEST(ReglagesOuverts, TheMarkFollowsWhetherTheStateDiffersFromTheFile)
{
  banc b;
  reglagesouverts d(b.p);
  EXPECT_FALSE(d.modifie());
  EXPECT_EQ(d.titre(base), base);
  // Without a file, the start state is the lesson not yet saved: changed, it is marked, with a
  // name; back at the start, not.
  b.synth.rangs[3].amplitude.positionne(40);
  EXPECT_TRUE(d.modifie());
  EXPECT_EQ(d.titre(base), base + " — Sans titre *");
  b.synth.rangs[3].amplitude.positionne(0);
  EXPECT_FALSE(d.modifie());
  EXPECT_EQ(d.titre(base), base);
  b.synth.rangs[3].amplitude.positionne(40);

  const std::string texte = d.texte();
  d.enregistre("/cours/leçon.harmonie", texte);
  EXPECT_EQ(d.chemin(), "/cours/leçon.harmonie");
  EXPECT_FALSE(d.modifie());
  EXPECT_EQ(d.titre(base), base + " — leçon.harmonie");
  // Any setting a file holds marks it: a slider, the filter, a colour of the dialog.
  const std::vector<std::pair<const char*, std::function<void()>>> changements{
      {"slider", [&] { b.synth.rangs[5].amplitude.positionne(12); }},
      {"filter", [&] { b.synth.lampefiltre(typefiltre::passehaut).clic(); }},
      {"colour", [&] { b.p.parametres.couleurde(2) = couleur{0x123456}; }},
  };
  for (const auto& [quoi, change] : changements) {
    ASSERT_EQ(ouvrereglages(b.p, texte), std::nullopt);
    ASSERT_FALSE(d.modifie()) << quoi;
    change();
    EXPECT_TRUE(d.modifie()) << quoi;
    EXPECT_EQ(d.titre(base), base + " — leçon.harmonie *") << quoi;
  }
  // Back to what the file holds: no longer changed.
  b.synth.lampefiltre(typefiltre::sans).clic();
  b.synth.rangs[5].amplitude.positionne(0);
  b.p.parametres.couleurde(2) = std::get<reglageslus>(lisreglages(texte)).couleurs[2];
  EXPECT_FALSE(d.modifie()) << d.texte();
}

TEST(ReglagesOuverts, OpeningAppliesTheFileOrLeavesEverythingAsItWas)
{
  banc b;
  reglagesouverts d(b.p);
  b.synth.boutonforme(formesignal::carre).clic();
  const std::string carre = d.texte();
  d.enregistre("carre.harmonie", carre);
  b.synth.rangs[2].amplitude.positionne(77);
  const std::string avant = d.texte();

  // Refused: the state, the file open and its mark unchanged.
  const std::string fin = std::string(finreglages) + "\n";
  const auto faute = d.ouvre("abime.harmonie", std::string(signaturereglages) + "\nversion = 1\nfrequence = 0\n" + fin);
  ASSERT_TRUE(faute.has_value());
  EXPECT_EQ(faute->ligne, 3);
  EXPECT_EQ(d.texte(), avant);
  EXPECT_EQ(d.chemin(), "carre.harmonie");
  EXPECT_TRUE(d.modifie());

  // A file with keys left out opens unchanged, its missing keys at their start values.
  ASSERT_EQ(d.ouvre("court.harmonie", std::string(signaturereglages) + "\nversion = 1\nforme = T\n" + fin), std::nullopt);
  EXPECT_EQ(d.chemin(), "court.harmonie");
  EXPECT_FALSE(d.modifie());
  EXPECT_EQ(b.e.forme, formesignal::triangle);

  // "Nouveau": the program's start state, no file, unchanged.
  b.synth.rangs[2].amplitude.positionne(77);
  d.nouveau();
  EXPECT_FALSE(d.chemin().has_value());
  banc depart;
  EXPECT_EQ(d.texte(), ecritreglages(depart.p));
  EXPECT_FALSE(d.modifie());
  EXPECT_EQ(d.titre(base), base);
}

TEST(ReglagesOuverts, TheRecentListAndTheFileNames)
{
  std::vector<std::string> r;
  for (int i = 1; i <= 10; ++i) {
    r = ajouterecent(r, "/f" + std::to_string(i));
    EXPECT_EQ(r.size(), std::min<std::size_t>(static_cast<std::size_t>(i), nbrecentsmax)) << i;
  }
  ASSERT_EQ(r.size(), nbrecentsmax);
  EXPECT_EQ(r.front(), "/f10");
  EXPECT_EQ(r.back(), "/f3"); // the oldest dropped
  r = ajouterecent(r, "/f5"); // opened again: first, once
  EXPECT_EQ(r.front(), "/f5");
  EXPECT_EQ(std::count(r.begin(), r.end(), "/f5"), 1);
  EXPECT_EQ(r.size(), nbrecentsmax);
  r = retirerecent(r, "/f7");
  EXPECT_EQ(std::count(r.begin(), r.end(), "/f7"), 0);
  EXPECT_EQ(r.size(), nbrecentsmax - 1);

  const std::pair<const char*, const char*> extensions[] = {
      {"leçon", "leçon.harmonie"},         {"/a/b/leçon", "/a/b/leçon.harmonie"},
      {"leçon.harmonie", "leçon.harmonie"}, {"leçon.txt", "leçon.txt"},
      {"/a.b/leçon", "/a.b/leçon.harmonie"}, {".cache", ".cache.harmonie"},
  };
  for (const auto& [donne, attendu] : extensions) {
    EXPECT_EQ(avecextension(donne), attendu) << donne;
  }
  EXPECT_EQ(nomfichier("/a/b/c.harmonie"), "c.harmonie");
  EXPECT_EQ(nomfichier("c.harmonie"), "c.harmonie");
}

TEST(ReglagesOuverts, FilesFromDiskReadOrRefusedWithTheReason)
{
  const auto dossier = std::filesystem::temp_directory_path() / ("reglagesouverts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  banc b;
  const std::string bon = ecrisfichier(dossier / "bon.harmonie", ecritreglages(b.p));
  ASSERT_TRUE(std::holds_alternative<reglageslus>(chargereglages(bon)));

  struct cas {
    std::string chemin;
    std::string message;
  };
  const std::string enorme = ecrisfichier(dossier / "enorme.harmonie",
                                          std::string(signaturereglages) + "\n" + std::string(10 << 20, '#'));
  const cas table[] = {
      {(dossier / "absent.harmonie").string(), "Fichier introuvable."},
      {dossier.string(), "C'est un dossier, pas un fichier."},
      {enorme, "Fichier refusé : plus de"},
      {ecrisfichier(dossier / "etranger.harmonie", "<html></html>\n"), "Ligne 1 : ce n'est pas un fichier de réglages"},
  };
  for (const cas& c : table) {
    const auto lu = chargereglages(c.chemin);
    ASSERT_TRUE(std::holds_alternative<std::string>(lu)) << c.chemin;
    const std::string& m = std::get<std::string>(lu);
    EXPECT_EQ(m.rfind("Impossible d'ouvrir « " + c.chemin + " ». ", 0), 0u) << m;
    EXPECT_NE(m.find(c.message), std::string::npos) << m;
  }
  // At most one byte past the largest file is read.
  std::string raison;
  EXPECT_EQ(lisfichier(enorme, raison)->size(), taillereglagesmax + 1);
  std::filesystem::remove_all(dossier);
}
