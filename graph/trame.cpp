#include "graph/trame.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace harmonie {

namespace {

constexpr std::uint32_t opaque = 0xFF000000u;

// Products of two coordinate differences need up to 65 bits.
__extension__ using entierlarge = __int128;

// a * b / den rounded to the nearest whole number, a half towards +infinity; den > 0.
long long arrondi(long long a, long long b, long long den)
{
  const auto etage = [den](auto num) {
    auto q = num / den;
    auto r = num % den;
    if (r < 0) {
      --q;
      r += den;
    }
    return static_cast<long long>(2 * r >= den ? q + 1 : q);
  };
  // Most products fit in 62 bits, where the division is a machine instruction.
  constexpr long long borne = 1LL << 31;
  if (a > -borne && a < borne && b > -borne && b < borne && den < (1LL << 61)) {
    return etage(a * b);
  }
  return etage(static_cast<entierlarge>(a) * b);
}

} // namespace

pixels::pixels(int largeur, int hauteur, couleur fond)
    : largeur_(std::max(0, largeur)), hauteur_(std::max(0, hauteur)),
      propres_(static_cast<std::size_t>(largeur_) * static_cast<std::size_t>(hauteur_), valeur(fond)),
      valeurs_(propres_.data())
{
}

pixels::pixels(std::uint32_t* memoire, int largeur, int hauteur, ordrepixels ordre)
    : largeur_(memoire != nullptr ? std::max(0, largeur) : 0), hauteur_(memoire != nullptr ? std::max(0, hauteur) : 0),
      ordre_(ordre), valeurs_(memoire)
{
}

couleur pixels::a(int x, int y) const
{
  const std::uint32_t v = valeurs_[static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur_) + static_cast<std::size_t>(x)];
  if (ordre_ == ordrepixels::rgba) {
    return v & ~opaque;
  }
  return rgb((v >> 16) & 0xFFu, (v >> 8) & 0xFFu, v & 0xFFu);
}

void pixels::remplit(int x1, int y1, int x2, int y2, couleur c)
{
  x1 = std::clamp(x1, 0, largeur_);
  x2 = std::clamp(x2, 0, largeur_);
  y1 = std::clamp(y1, 0, hauteur_);
  y2 = std::clamp(y2, 0, hauteur_);
  if (x1 >= x2 || y1 >= y2) {
    return;
  }
  // The first row filled value by value, the others copied from it (the library's copy moves
  // many values at once: a full-screen background costs a fraction of a millisecond).
  const auto ligne = [this](int y) { return valeurs_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur_); };
  std::uint32_t* premiere = ligne(y1) + x1;
  const auto n = static_cast<std::size_t>(x2 - x1);
  std::fill(premiere, premiere + n, valeur(c));
  for (int y = y1 + 1; y < y2; ++y) {
    std::memcpy(ligne(y) + x1, premiere, n * sizeof(std::uint32_t));
  }
}

void cibletrame::traitcrayon(stylecrayon s)
{
  if (s != style_) {
    pas_ = 0;
  }
  style_ = s;
}

void cibletrame::deplace(int x, int y)
{
  x_ = x;
  y_ = y;
  pas_ = 0;
}

void cibletrame::point(long long x, long long y, bool enx, long long travers)
{
  // Across the line, only the part inside the picture.
  const long long centre = enx ? y : x;
  const long long de = std::max(centre - (epaisseur_ - 1) / 2, 0LL);
  const long long a = std::min(centre + epaisseur_ / 2, travers - 1);
  for (long long c = de; c <= a; ++c) {
    const auto px = static_cast<int>(enx ? x : c);
    const auto py = static_cast<int>(enx ? c : y);
    if (k_ == 1) {
      image_.peint(px, py, crayon_);
    } else {
      image_.remplit(px * k_, py * k_, (px + 1) * k_, (py + 1) * k_, crayon_);
    }
  }
}

int cibletrame::enappareil(int v) const
{
  return static_cast<int>(std::clamp(static_cast<long long>(v) * k_, -(1LL << 30), 1LL << 30));
}

void cibletrame::remplit(int x1, int y1, int x2, int y2)
{
  image_.remplit(enappareil(x1), enappareil(y1), enappareil(x2), enappareil(y2), brosse_);
}

void cibletrame::trace(int x, int y)
{
  const long long dx = static_cast<long long>(x) - x_;
  const long long dy = static_cast<long long>(y) - y_;
  const bool enx = std::llabs(dx) >= std::llabs(dy);
  const long long n = enx ? std::llabs(dx) : std::llabs(dy);
  const long long debut = enx ? x_ : y_;
  const long long autre = enx ? y_ : x_;
  const long long pente = enx ? dy : dx;
  const long long s = (enx ? dx : dy) > 0 ? 1 : -1;
  // Only the steps inside the picture along the longer axis are walked: a line of a billion
  // pixels costs no more than one across the picture.
  const long long taille = (enx ? image_.largeur() : image_.hauteur()) / k_ + 1;
  const long long travers = (enx ? image_.hauteur() : image_.largeur()) / k_ + 1;
  const long long premier = std::max(0LL, s > 0 ? -debut : debut - taille + 1);
  const long long dernier = std::min(n, s > 0 ? taille - debut : debut + 1);
  if (premier < dernier) {
    // arrondi(k, pente, n) from one step to the next without a division: with D = 2n it is
    // floor((2 k pente + n) / D), kept as a quotient and a remainder in [0, D).
    const long long D = 2 * n;
    long long q = arrondi(premier, pente, n);
    long long r = static_cast<long long>(2 * static_cast<entierlarge>(premier) * pente + n - static_cast<entierlarge>(q) * D);
    long long qpas = (2 * pente) / D;
    long long rpas = (2 * pente) % D;
    if (rpas < 0) {
      --qpas;
      rpas += D;
    }
    // A thin solid line on a picture of one pixel per pixel (the curves' usual case) is painted
    // pixel by pixel here, the widening and the dots left out.
    const bool fin = k_ == 1 && epaisseur_ == 1 && style_ == stylecrayon::plein;
    const std::uint32_t valeur = image_.valeurde(crayon_);
    // The pattern's dashes and dots, counted in steps since the last move.
    const std::span<const int> m0 = motif(style_);
    for (long long k = premier; k < dernier; ++k) {
      const long long m = debut + s * k;
      const long long o = autre + q;
      if (fin) {
        if (o >= 0 && o < travers) {
          image_.peintvaleur(static_cast<int>(enx ? m : o), static_cast<int>(enx ? o : m), valeur);
        }
      } else if (peint(m0, pas_ + k)) {
        point(enx ? m : o, enx ? o : m, enx, travers);
      }
      // The carry without a branch: along a slope it comes at no foreseeable step.
      q += qpas;
      r += rpas;
      const long long retenue = r >= D ? 1 : 0;
      q += retenue;
      r -= retenue * D;
    }
  }
  pas_ += n;
  x_ = x;
  y_ = y;
}

void cibletrame::ecrit(int x, int y, const std::string& texte)
{
  const int droite = static_cast<int>(std::min<long long>(static_cast<long long>(x) + textes_.largeur(police_, texte), INT_MAX));
  const int bas = static_cast<int>(std::min<long long>(static_cast<long long>(y) + textes_.hauteur(police_), INT_MAX));
  remplit(x, y, droite, bas);
  const boitetexte boite{enappareil(x), enappareil(y), enappareil(droite) - enappareil(x), enappareil(bas) - enappareil(y)};
  textes_.ecris(image_, boite, k_, police_, couleurtexte_, brosse_, texte);
}

} // namespace harmonie
