#pragma once
// The filter switched on with the signal: the signal is 0 before t = 0 (its mean value included)
// and the filter at rest then. The output is the steady output the other graphs show plus the
// filter's free response, which dies away in a time set by f0 and m; both in closed form.
//
// With p = s / w0 (w0 = 2 pi f0) the filter is N(p) / (1 + 2mp + p^2), N = b0 + b1 p + b2 p^2:
// low-pass 1, high-pass p^2, band-pass 2mp, band-stop 1 + p^2. Switched on from rest, the output
// starts at y(0+) = b2 x(0+) and y'(0+) = b2 x'(0+) + w0 (b1 - 2m b2) x(0+) (the high-pass and
// the band-stop pass the input's jump), and from there
//   y(t) = ys(t) + exp(-a t) (A C(t) + B S(t)),   a = m w0,
// ys being the steady output, A = y(0+) - ys(0), B = y'(0+) - ys'(0) + a A, and C, S the free
// motions of the second-order system: cos(bt) and sin(bt) / b with b = w0 sqrt(1 - m^2) when m < 1,
// 1 and t when m = 1, cosh and sinh(ct) / c with c = w0 sqrt(m^2 - 1) when m > 1.
#include <optional>
#include <vector>

#include "physics/etat.h"

namespace harmonie {

class transitoire {
public:
  explicit transitoire(const reglages& r);
  // The same from the output spectrum already computed for these settings.
  transitoire(const reglages& r, const spectresortie& s);

  // The switched-on input and the output at t (both 0 before t = 0), the steady output, and the
  // free response (their difference after t = 0).
  double entree(double t) const;
  double sortie(double t) const;
  double permanente(double t) const;
  double libre(double t) const;

  // The free motions at t, each with its decay: exp(-at) C(t) and exp(-at) S(t) (0 before t = 0
  // and without a filter). They hang on f0 and m alone, not on the signal: libre(t) is
  // A x the first + B x the second, which a series of instants may keep.
  struct mouvements {
    double c = 0, s = 0;
  };
  mouvements libres(double t) const;
  // The same at every instant of ts, into ms (resized), bit for bit.
  void libres(const std::vector<double>& ts, std::vector<mouvements>& ms) const;
  double libre(const mouvements& m) const { return debut_ * m.c + pente_ * m.s; }

  // The output at 0+, y(0+) = b2 x(0+): 0 for the low- and band-pass, the input's jump for the
  // others; exactly, not as the steady and free parts' sum at 0.
  double depart() const { return depart_; }
  // Whether a filter is on (without one the output is the input, with no free response).
  bool filtre() const { return filtre_; }
  // The time constants of the free response's envelope: 1 / (m w0) when m <= 1 (the second
  // equal to the first); the slow and the fast one, 1 / (a -+ c), when m > 1. 0 without a filter.
  double constantelente() const { return lente_; }
  double constanterapide() const { return rapide_; }
  // The pseudo-period 2 pi / b of the free oscillation when m < 1, else 0.
  double pseudoperiode() const { return pseudoperiode_; }
  // The settling time at 5 %: the last instant at which the output differs from the steady
  // output by more than a twentieth of `reference` (the steady output's peak-to-peak amplitude,
  // see mesures), to better than a millionth of the signal's period; 0 when it never does.
  // Nothing without a filter or for a reference of 0.
  std::optional<double> etablissement(double reference) const;

private:
  // A bound of |libre| from t on, reached or nearly by the free response's peaks.
  double borne(double t) const;

  struct raie {
    double amplitude, pulsation, phase; // the input's rank: amplitude sin(pulsation t + phase)
    double gain, dephasage; // the filter there
  };
  std::array<raie, nbrangs + 1> raies_{}; // rank 0: the mean value, pulsation 0, phase pi / 2
  bool filtre_ = false;
  double a_ = 0; // m w0
  double w0_ = 0;
  double m_ = 0;
  double debut_ = 0; // A
  double depart_ = 0; // y(0+)
  double pente_ = 0; // B
  double lente_ = 0, rapide_ = 0, pseudoperiode_ = 0;
  double periode_ = 0; // the signal's
};

} // namespace harmonie
