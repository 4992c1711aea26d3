#include "physics/sinus.h"

#include <cmath>
#include <cstdint>

namespace harmonie {

namespace {

#if defined(__GNUC__)
// The blocks pass between functions of this file only, all inlined: no calling convention is
// involved, whatever the compilers say of AVX-sized vectors passed by value.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

// The same bits seen as another type (std::bit_cast, which the browser's library lacks).
template <class A, class D>
[[gnu::always_inline]] inline A bitsde(const D& d)
{
  return __builtin_bit_cast(A, d);
}

// Four values side by side: the compiler makes of them what the processor has (two SSE2 halves,
// one AVX register, or one at a time), with the same bits whatever it chose.
using bloc = double __attribute__((vector_size(64)));
using bits = std::uint64_t __attribute__((vector_size(64)));
constexpr std::size_t largeur = 8;

// pi / 2 = p1 + p2 + p3 + p4 to about 150 bits. p1, p2 and p3 have at most 29 significant bits:
// k p1, k p2 and k p3 are exact for every whole k below 2^24.
constexpr double p1 = 0x1.921fb54p+0;
constexpr double p2 = 0x1.10b4612p-30;
constexpr double p3 = -0x1.676733bp-60;
constexpr double p4 = 0x1.701b839a25205p-92;
constexpr double deuxsurpi = 0x1.45f306dc9c883p-1;
// v + 1.5 x 2^52 - 1.5 x 2^52 is v rounded to a whole number (|v| < 2^51), whose last bits are
// then the low bits of the sum's own.
constexpr double arrondi = 0x1.8p52;

// The Taylor coefficients (-1)^n / (2n + 1)! and (-1)^n / (2n)!: on |r| <= pi / 4 the first term
// left out is below a unit in the last place (r^17 / 17!, r^18 / 18!).
constexpr double s3 = -0x1.5555555555555p-3, s5 = 0x1.1111111111111p-7, s7 = -0x1.a01a01a01a01ap-13,
                 s9 = 0x1.71de3a556c734p-19, s11 = -0x1.ae64567f544e4p-26, s13 = 0x1.6124613a86d09p-33,
                 s15 = -0x1.ae7f3e733b81fp-41;
constexpr double c2 = -0x1p-1, c4 = 0x1.5555555555555p-5, c6 = -0x1.6c16c16c16c17p-10,
                 c8 = 0x1.a01a01a01a01ap-16, c10 = -0x1.27e4fb7789f5cp-22, c12 = 0x1.1eed8eff8d898p-29,
                 c14 = -0x1.93974a8c07c9dp-37, c16 = 0x1.ae7f3e733b81fp-45;

// The same operations on one value (V = double, B = its bits) and on a block: the same bits.
template <class V, class B>
struct reduits {
  V sin, cos; // of r, x = r + k pi / 2
  B quadrant; // k modulo 4
};

template <class V, class B>
[[gnu::always_inline]] inline reduits<V, B> reduis(V x)
{
  const V decale = x * deuxsurpi + arrondi;
  const V k = decale - arrondi;
  // |x - k p1| lies within a factor of 2 of k p1 (k != 0) or is x: exact.
  const V a = x - k * p1;
  const V b = k * p2;
  // Then k p2, k p3 (both exact) and k p4. Where the subtractions nearly cancel (x near a
  // multiple of pi / 2, r tiny) their operands are within a factor of 2 of each other and the
  // differences are exact; elsewhere each loses half a unit of r's last place at most.
  const V r = ((a - b) - k * p3) - k * p4;
  const V z = r * r;
  reduits<V, B> f;
  f.sin = r + r * (z * (s3 + z * (s5 + z * (s7 + z * (s9 + z * (s11 + z * (s13 + z * s15)))))));
  f.cos = 1 + z * (c2 + z * (c4 + z * (c6 + z * (c8 + z * (c10 + z * (c12 + z * (c14 + z * c16)))))));
  f.quadrant = bitsde<B>(decale) & 3;
  return f;
}

// sin(x) from sin and cos of r by the quadrant q: sin r, cos r, -sin r, -cos r.
template <class V, class B>
[[gnu::always_inline]] inline V choisis(const reduits<V, B>& f, B q)
{
  const B impair = -(q & 1);
  const B signe = (q & 2) << 62;
  const B v = ((bitsde<B>(f.sin) & ~impair) | (bitsde<B>(f.cos) & impair)) ^ signe;
  return bitsde<V>(v);
}

// The sine of a zero is that zero, its sign kept (the sums above lose it).
[[gnu::always_inline]] inline bloc gardezero(bloc x, bloc s)
{
  const bits zero = bitsde<bits>(x == 0);
  return bitsde<bloc>((bitsde<bits>(x) & zero) | (bitsde<bits>(s) & ~zero));
}
[[gnu::always_inline]] inline double gardezero(double x, double s) { return x == 0 ? x : s; }

// Arguments the kernel does not take (too large, infinite, NaN) go to the C library.
[[gnu::always_inline]] inline bool horslimite(const bloc& x)
{
  bool hors = false;
  for (std::size_t i = 0; i < largeur; ++i) {
    hors = hors || !(std::fabs(x[i]) < limitesinus);
  }
  return hors;
}

[[gnu::always_inline]] inline void corrige(const bloc& x, bloc* s, bloc* c)
{
  for (std::size_t i = 0; i < largeur; ++i) {
    if (!(std::fabs(x[i]) < limitesinus)) {
      if (s != nullptr) {
        (*s)[i] = std::sin(x[i]);
      }
      if (c != nullptr) {
        (*c)[i] = std::cos(x[i]);
      }
    }
  }
}

[[gnu::always_inline]] inline bloc charge(const double* x, std::size_t n)
{
  bloc b{};
  for (std::size_t i = 0; i < n; ++i) {
    b[i] = x[i];
  }
  return b;
}

[[gnu::always_inline]] inline void range(const bloc& b, double* y, std::size_t n)
{
  for (std::size_t i = 0; i < n; ++i) {
    y[i] = b[i];
  }
}

// One block of up to four arguments: sines into s, cosines into c (either may be null).
[[gnu::always_inline]] inline void calcule(const double* x, double* s, double* c, std::size_t n)
{
  const bloc v = charge(x, n);
  const reduits<bloc, bits> f = reduis<bloc, bits>(v);
  bloc sv = gardezero(v, choisis(f, f.quadrant));
  bloc cv = choisis(f, f.quadrant + 1);
  if (horslimite(v)) {
    corrige(v, &sv, &cv);
  }
  if (s != nullptr) {
    range(sv, s, n);
  }
  if (c != nullptr) {
    range(cv, c, n);
  }
}

} // namespace

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__EMSCRIPTEN__)
// Eight at a time in one register where the processor has AVX-512, four where it has AVX2, two
// and two elsewhere. GCC only: Clang 14 compiles the whole function for the first target alone,
// whose instructions a processor without AVX-512 refuses.
#define HF_VARIANTES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define HF_VARIANTES
#endif

HF_VARIANTES void sinuscosinus(const double* x, double* s, double* c, std::size_t n)
{
  std::size_t i = 0;
  for (; i + largeur <= n; i += largeur) {
    calcule(x + i, s == nullptr ? nullptr : s + i, c == nullptr ? nullptr : c + i, largeur);
  }
  if (i < n) {
    calcule(x + i, s == nullptr ? nullptr : s + i, c == nullptr ? nullptr : c + i, n - i);
  }
}

void sinus(const double* x, double* y, std::size_t n) { sinuscosinus(x, y, nullptr, n); }

double sinus(double x)
{
  if (!(std::fabs(x) < limitesinus)) {
    return std::sin(x);
  }
  const auto f = reduis<double, std::uint64_t>(x);
  return gardezero(x, choisis(f, f.quadrant));
}

double cosinus(double x)
{
  if (!(std::fabs(x) < limitesinus)) {
    return std::cos(x);
  }
  const auto f = reduis<double, std::uint64_t>(x);
  return choisis(f, f.quadrant + 1);
}

} // namespace harmonie
