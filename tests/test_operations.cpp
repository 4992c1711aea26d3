// What a refresh asks of its drawing target, the same in every build: for a table of setups,
// the operations the time graph, the spectrum and the Bode plot record are kept in
// tests/exports/operations.txt as a digest per picture, written by the desktop's build and read
// by the browser's (the suite runs in both). A difference in a mathematical function of the
// browser's library that moves one point of one curve by one pixel is caught here.
// After a deliberate change of the drawings, HF_OPERATIONS=ecrire writes the file anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "commandline/reglagesfichier.h"
#include "tests/support/banc.h"
#include "tests/support/reglagesauhasard.h"

namespace {

class empreinte {
public:
  void ajoute(long long v)
  {
    for (int k = 0; k < 8; ++k) {
      octet(static_cast<unsigned char>((static_cast<unsigned long long>(v) >> (8 * k)) & 0xFFu));
    }
  }
  void ajoute(const std::string& t)
  {
    ajoute(static_cast<long long>(t.size()));
    for (char ch : t) {
      octet(static_cast<unsigned char>(ch));
    }
  }
  std::string texte() const
  {
    std::ostringstream s;
    s << std::hex << valeur_;
    return s.str();
  }

private:
  void octet(unsigned char o) { valeur_ = (valeur_ ^ o) * 1099511628211ULL; }
  std::uint64_t valeur_ = 14695981039346656037ULL;
};

std::string empreintede(const enregistreur* e)
{
  if (e == nullptr) {
    return "aucune";
  }
  empreinte h;
  h.ajoute(e->W);
  h.ajoute(e->H);
  for (const trait& t : e->traits) {
    for (long long v : {t.x1, t.y1, t.x2, t.y2, static_cast<int>(t.crayon), static_cast<int>(t.style), t.epaisseur}) {
      h.ajoute(v);
    }
  }
  for (const textetrace& t : e->textes) {
    h.ajoute(t.x);
    h.ajoute(t.y);
    h.ajoute(t.texte);
    h.ajoute(t.police);
    for (long long v : {static_cast<long long>(t.brosse), static_cast<long long>(t.taille), static_cast<long long>(t.couleurtexte)}) {
      h.ajoute(v);
    }
  }
  for (const remplissage& r : e->remplissages) {
    for (long long v : {r.x1, r.y1, r.x2, r.y2, static_cast<int>(r.brosse)}) {
      h.ajoute(v);
    }
  }
  for (int c : e->coordonnees) {
    h.ajoute(c);
  }
  return h.texte();
}

// Each setup's three pictures, a line each: "setup picture digest".
std::string operations()
{
  std::mt19937 g(2026);
  std::ostringstream sortie;
  const int tailles[][2] = {{466, 283}, {1366, 700}, {200, 120}, {1920, 1080}};
  for (int k = 0; k < 40; ++k) {
    banc b;
    appliquereglages(b.p, auhasard(g));
    const auto& t = tailles[k % 4];
    for (fenetregraphe* f : {static_cast<fenetregraphe*>(&b.p.temps), static_cast<fenetregraphe*>(&b.p.spectres),
                             static_cast<fenetregraphe*>(&b.p.bode)}) {
      f->prendstaille(t[0], t[1]);
    }
    b.p.bode.montre();
    b.p.temps.surtaille();
    b.p.finaction();
    sortie << k << " graphe " << empreintede(b.imagegraphe.picture.get()) << "\n";
    sortie << k << " spectre " << empreintede(b.imagespectre.picture.get()) << "\n";
    sortie << k << " bode " << empreintede(b.imagebode.picture.get()) << "\n";
  }
  return sortie.str();
}

} // namespace

TEST(Operations, ARefreshAsksTheSameOfItsTargetInEveryBuild)
{
  const std::string chemin = HF_EXPORTS "/operations.txt";
  const std::string obtenues = operations();
  const char* mode = std::getenv("HF_OPERATIONS");
  if (mode != nullptr && std::string(mode) == "ecrire") {
    std::ofstream(chemin, std::ios::binary) << obtenues;
  }
  std::ifstream lu(chemin, std::ios::binary);
  ASSERT_TRUE(lu.good()) << chemin;
  std::stringstream gardees;
  gardees << lu.rdbuf();
  EXPECT_EQ(obtenues, gardees.str());
}
