// The filter switched on with the signal: the closed form against an integration of the filter's
// differential equation from rest, its start, its decay, and its time constants.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "physics/formes.h"
#include "physics/transitoire.h"

using namespace harmonie;

namespace {

constexpr double pi = std::numbers::pi;

reglages avecpreset(formesignal f)
{
  reglages r;
  const preset& p = presetde(f);
  r.forme = f;
  r.moyenne = p.moyennenulle ? 0 : p.moyenne;
  for (int n = 1; n <= nbrangs; ++n) {
    r.amp[rg(n)] = p.amplitudes[static_cast<std::size_t>(n - 1)];
    r.phase[rg(n)] = degres(p.phases[static_cast<std::size_t>(n - 1)]);
  }
  return r;
}

// The switched-on input, written here from the settings.
double entree(const reglages& r, double t)
{
  double x = r.moyenne / 100.0 * r.ampmax;
  for (int n = 1; n <= nbrangs; ++n) {
    x += r.amp[rg(n)] / 100.0 * r.ampmax * std::sin(2 * pi * n * r.frequence * t + r.phase[rg(n)] * pi / 180);
  }
  return x;
}

// The filter's differential equation integrated from rest by Runge-Kutta (4th order): the state
// q of q'' + 2m w0 q' + w0^2 q = w0^2 x, and the output b0 q + b1 q' / w0 + b2 q'' / w0^2 read
// from it (no jump to work out: q and q' are continuous).
struct integration {
  const reglages& r;
  double w0, m, b0, b1, b2;
  double q = 0, v = 0, t = 0;

  explicit integration(const reglages& rr) : r(rr), w0(2 * pi * rr.f0), m(rr.amort), b0(0), b1(0), b2(0)
  {
    switch (r.filtre) {
    case typefiltre::passebas: b0 = 1; break;
    case typefiltre::passehaut: b2 = 1; break;
    case typefiltre::passebande: b1 = 2 * m; break;
    case typefiltre::coupebande: b0 = b2 = 1; break;
    case typefiltre::sans: break;
    }
  }
  double acceleration(double tt, double qq, double vv) const { return w0 * w0 * (entree(r, tt) - qq) - 2 * m * w0 * vv; }
  void pas(double h)
  {
    const double k1q = v, k1v = acceleration(t, q, v);
    const double k2q = v + h / 2 * k1v, k2v = acceleration(t + h / 2, q + h / 2 * k1q, v + h / 2 * k1v);
    const double k3q = v + h / 2 * k2v, k3v = acceleration(t + h / 2, q + h / 2 * k2q, v + h / 2 * k2v);
    const double k4q = v + h * k3v, k4v = acceleration(t + h, q + h * k3q, v + h * k3v);
    q += h / 6 * (k1q + 2 * k2q + 2 * k3q + k4q);
    v += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
    t += h;
  }
  double sortie() const { return b0 * q + b1 * v / w0 + b2 * acceleration(t, q, v) / (w0 * w0); }
};

} // namespace

TEST(Transitoire, ClosedFormFollowsTheDifferentialEquation)
{
  const typefiltre types[] = {typefiltre::passebas, typefiltre::passehaut, typefiltre::passebande, typefiltre::coupebande};
  const formesignal formes[] = {formesignal::carre, formesignal::triangle, formesignal::redressement, formesignal::monoalternance};
  for (const formesignal f : formes) {
    for (const typefiltre type : types) {
      for (const double m : {0.05, 0.5, 1.0, 3.0}) {
        for (const double rapport : {0.3, 1.0, 4.0}) {
          reglages r = avecpreset(f);
          r.frequence = 50;
          r.filtre = type;
          r.amort = m;
          r.f0 = rapport * r.frequence;
          SCOPED_TRACE(testing::Message() << "preset " << static_cast<int>(f) << ", filter " << static_cast<int>(type)
                                          << ", m " << m << ", f0 / f " << rapport);
          const transitoire tr(r);
          integration ode(r);
          const double periode = 1.0 / r.frequence;
          const int pas = 8000; // a period
          double crete = 0, ecart = 0;
          for (int k = 1; k <= 3 * pas; ++k) {
            ode.pas(periode / pas);
            crete = std::max(crete, std::abs(ode.sortie()));
            ecart = std::max(ecart, std::abs(ode.sortie() - tr.sortie(ode.t)));
          }
          EXPECT_LT(ecart, 1e-6 * crete);
          // At the switching on: the rest state, or the input's jump where the filter passes it.
          const bool passe = type == typefiltre::passehaut || type == typefiltre::coupebande;
          EXPECT_NEAR(tr.sortie(0), passe ? entree(r, 0) : 0.0, 1e-12 * (1 + crete));
          EXPECT_EQ(tr.sortie(-1e-9), 0.0);
          // Dead after 40 time constants: the steady output.
          const double tard = 40 * tr.constantelente();
          EXPECT_LT(std::abs(tr.sortie(tard) - tr.permanente(tard)), 1e-9 * crete);
        }
      }
    }
  }
}

TEST(Transitoire, TimeConstantsAndPseudoPeriod)
{
  struct cas {
    double m;
    double lente, rapide, pseudoperiode; // worked out by hand for f0 = 100 Hz
  };
  const cas table[] = {
      {0.5, 0.0031830988618379067, 0.0031830988618379067, 0.011547005383792514},
      {1.0, 0.0015915494309189533, 0.0015915494309189533, 0},
      {3.0, 0.00927622987354239, 0.00027306671197132974, 0},
  };
  for (const cas& c : table) {
    reglages r;
    r.filtre = typefiltre::passebas;
    r.f0 = 100;
    r.amort = c.m;
    const transitoire tr(r);
    EXPECT_NEAR(tr.constantelente(), c.lente, 1e-15) << c.m;
    EXPECT_NEAR(tr.constanterapide(), c.rapide, 1e-15) << c.m;
    EXPECT_NEAR(tr.pseudoperiode(), c.pseudoperiode, 1e-15) << c.m;
  }
  // Without a filter: the input itself, nothing free.
  reglages sans = avecpreset(formesignal::carre);
  const transitoire tr(sans);
  EXPECT_FALSE(tr.filtre());
  EXPECT_EQ(tr.sortie(0.0013), tr.entree(0.0013));
  EXPECT_EQ(tr.libre(0.0013), 0.0);
}

TEST(Transitoire, DampingNearOneIsContinuous)
{
  // Just below, at and just above critical damping the free response is the same curve.
  reglages r = avecpreset(formesignal::carre);
  r.filtre = typefiltre::passehaut;
  r.f0 = 300;
  double valeurs[3][5];
  const double ms[] = {1 - 1e-9, 1.0, 1 + 1e-9};
  for (int i = 0; i < 3; ++i) {
    r.amort = ms[i];
    const transitoire tr(r);
    for (int k = 0; k < 5; ++k) {
      valeurs[i][k] = tr.libre(k * 0.0007);
    }
  }
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(valeurs[0][k], valeurs[1][k], 1e-6 * (1 + std::abs(valeurs[1][k]))) << k;
    EXPECT_NEAR(valeurs[2][k], valeurs[1][k], 1e-6 * (1 + std::abs(valeurs[1][k]))) << k;
  }
}

TEST(Transitoire, SettlingTimeAtFivePercent)
{
  const typefiltre types[] = {typefiltre::passebas, typefiltre::passehaut, typefiltre::passebande, typefiltre::coupebande};
  for (const typefiltre type : types) {
    for (const double m : {0.05, 0.5, 1.0, 3.0}) {
      for (const double rapport : {0.3, 1.0, 4.0}) {
        reglages r = avecpreset(formesignal::triangle);
        r.frequence = 50;
        r.filtre = type;
        r.amort = m;
        r.f0 = rapport * r.frequence;
        SCOPED_TRACE(testing::Message() << "filter " << static_cast<int>(type) << ", m " << m << ", f0 / f " << rapport);
        const transitoire tr(r);
        const double periode = 1.0 / r.frequence;
        // The steady output's peak-to-peak amplitude, sampled over a period.
        double bas = 1e300, haut = -1e300;
        for (int k = 0; k < 100000; ++k) {
          const double y = tr.permanente(k * periode / 100000);
          bas = std::min(bas, y);
          haut = std::max(haut, y);
        }
        const double seuil = (haut - bas) / 20;
        // The last instant outside the band, by a fine scan of the free response.
        const double pas = std::min(periode, tr.pseudoperiode() > 0 ? tr.pseudoperiode() : periode) / 2000;
        double dernier = 0;
        for (double t = 0; t < 40 * tr.constantelente(); t += pas) {
          if (std::abs(tr.libre(t)) > seuil) {
            dernier = t;
          }
        }
        const std::optional<double> e = tr.etablissement(haut - bas);
        ASSERT_TRUE(e.has_value());
        EXPECT_NEAR(*e, dernier, periode / 1000);
      }
    }
  }
  // A filter that lets the switched-on triangle through almost at once (it starts at 0): settled
  // from the start. Nothing without a filter, or when the steady output does not vary.
  reglages r = avecpreset(formesignal::triangle);
  r.filtre = typefiltre::passebas;
  r.f0 = 1e5;
  r.amort = 0.7;
  EXPECT_EQ(transitoire(r).etablissement(1.0), 0.0);
  EXPECT_EQ(transitoire(r).etablissement(0.0), std::nullopt);
  r.filtre = typefiltre::sans;
  EXPECT_EQ(transitoire(r).etablissement(1.0), std::nullopt);
}
