/*
 * Logs drawing calls so that a test can inspect a picture without rendering it. Each line, text or
 * fill is stored with the pen, brush or font settings in force at that moment, and one shared
 * counter numbers them across the three lists. Raw coordinates also go to a common list, which the
 * invariant checks read. The image class hands out such recorders and keeps the last one given
 * back.
 */
#include "tests/support/enregistreur.h"

using namespace harmonie;

void enregistreur::deplace(int x, int y)
{
  coordonnees.insert(coordonnees.end(), {x, y});
  x_ = x;
  y_ = y;
}

void enregistreur::trace(int x, int y)
{
  coordonnees.insert(coordonnees.end(), {x, y});
  // Starts from the stored pen position, so x_ and y_ may change only after this push.
  traits.push_back({x_, y_, x, y, crayon_, style_, epaisseur_, ++operations_});
  x_ = x;
  y_ = y;
}

void enregistreur::ecrit(int x, int y, const std::string& texte)
{
  coordonnees.insert(coordonnees.end(), {x, y});
  textes.push_back({x, y, texte, brosse_, police_, taille_, couleurtexte_, largeurtexte(texte), hauteurtexte(texte), ++operations_});
}

namespace {
int alataille(int v, int points, bool proportionnel)
{
  // Adding 7 before dividing by 8 rounds up: a height of 13 at 10 points gives 137 / 8 = 17.
  return proportionnel ? (v * points + 7) / 8 : v;
}
} // namespace

int enregistreur::largeurtexte(const std::string& texte)
{
  int l = 0;
  for (const char c : texte) {
    const auto i = largeurs.find(c);
    l += i != largeurs.end() ? i->second : largeurcaractere;
  }
  // Scaled once on the sum: two 6-wide characters at 10 points give 15, not twice 8.
  return alataille(l, taille_, proportionnel);
}

int enregistreur::hauteurtexte(const std::string&) { return alataille(hauteurligne, taille_, proportionnel); }

void enregistreur::remplit(int x1, int y1, int x2, int y2)
{
  coordonnees.insert(coordonnees.end(), {x1, y1, x2, y2});
  remplissages.push_back({x1, y1, x2, y2, brosse_, ++operations_});
}

std::vector<std::string> enregistreur::chaines() const
{
  std::vector<std::string> r;
  for (const textetrace& t : textes) {
    r.push_back(t.texte);
  }
  return r;
}

// The pointer aims into textes, so a later ecrit may invalidate it.
const textetrace* enregistreur::texte(const std::string& t) const
{
  for (const textetrace& x : textes) {
    if (x.texte == t) {
      return &x;
    }
  }
  return nullptr;
}

std::vector<trait> enregistreur::traitsde(couleur c) const
{
  std::vector<trait> r;
  for (const trait& t : traits) {
    if (t.crayon == c) {
      r.push_back(t);
    }
  }
  return r;
}

std::unique_ptr<cible> imageenregistreuse::nouvellebitmap(int W, int H)
{
  ++bitmapsouvertes;
  auto r = std::make_unique<enregistreur>(W, H);
  r->proportionnel = proportionnel;
  return r;
}

void imageenregistreuse::assigne(std::unique_ptr<cible> bitmap) noexcept
{
  --bitmapsouvertes;
  ++assignations;
  // Its own bitmaps are recorders; anything else leaves no picture.
  if (auto* r = dynamic_cast<enregistreur*>(bitmap.get()); r != nullptr) {
    // Ownership passes to picture, whose previous recorder is destroyed.
    bitmap.release();
    picture.reset(r);
  } else {
    picture.reset();
  }
}
