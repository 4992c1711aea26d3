#include "physics/transitoire.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/filtres.h"
#include "physics/sinus.h"

namespace harmonie {

namespace {

constexpr double pi = std::numbers::pi;

// The numerator's coefficients of s / w0: b0 + b1 s/w0 + b2 (s/w0)^2 (the table's middle one is
// that of 2m s/w0).
numerateur numerateurde(typefiltre t, double m)
{
  const numerateur& n = descriptionde(t).num;
  return {n.b0, 2 * m * n.b1, n.b2};
}

} // namespace

transitoire::transitoire(const reglages& r) : transitoire(r, calculespectresortie(r)) {}

transitoire::transitoire(const reglages& r, const spectresortie& s)
{
  // The mean value as a sine of pulsation 0 and phase pi / 2: one formula for every rank.
  raies_[0] = {valeurmoyenne(r), 0, pi / 2, s[0].gain, s[0].dephasage};
  for (int n = 1; n <= nbrangs; ++n) {
    const raiesortie& l = s[rg(n)];
    raies_[rg(n)] = {r.amp[rg(n)] / 100 * r.ampmax, 2 * pi * n * r.frequence, r.phase[rg(n)] * pi / 180, l.gain,
                     l.dephasage};
  }
  periode_ = 1.0 / r.frequence;
  filtre_ = filtrant(r.filtre);
  if (!filtre_) {
    return;
  }
  m_ = r.amort;
  w0_ = 2 * pi * r.f0;
  a_ = m_ * w0_;
  // The input and the steady output, and their slopes, at 0+.
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (const raie& l : raies_) {
    x0 += l.amplitude * sinus(l.phase);
    x1 += l.amplitude * l.pulsation * cosinus(l.phase);
    y0 += l.amplitude * l.gain * sinus(l.phase + l.dephasage);
    y1 += l.amplitude * l.gain * l.pulsation * cosinus(l.phase + l.dephasage);
  }
  const numerateur b = numerateurde(r.filtre, m_);
  depart_ = b.b2 * x0;
  debut_ = depart_ - y0;
  pente_ = b.b2 * x1 + w0_ * (b.b1 - 2 * m_ * b.b2) * x0 - y1 + a_ * debut_;
  if (m_ > 1) {
    const double racine = std::sqrt(m_ * m_ - 1);
    // 1 / (a - c) without the cancellation of a - c for a large m: (m + sqrt(m^2 - 1)) / w0.
    lente_ = (m_ + racine) / w0_;
    rapide_ = 1 / (w0_ * (m_ + racine));
  } else {
    lente_ = rapide_ = 1 / a_;
    pseudoperiode_ = m_ < 1 ? 2 * pi / (w0_ * std::sqrt(1 - m_ * m_)) : 0;
  }
}

double transitoire::entree(double t) const
{
  if (t < 0) {
    return 0;
  }
  double x = 0;
  for (const raie& l : raies_) {
    x += l.amplitude * sinus(l.pulsation * t + l.phase);
  }
  return x;
}

double transitoire::permanente(double t) const
{
  double y = 0;
  for (const raie& l : raies_) {
    y += l.amplitude * l.gain * sinus(l.pulsation * t + l.phase + l.dephasage);
  }
  return y;
}

double transitoire::libre(double t) const { return libre(libres(t)); }

transitoire::mouvements transitoire::libres(double t) const
{
  if (t < 0 || !filtre_) {
    return {};
  }
  if (m_ < 1) {
    const double b = w0_ * std::sqrt(1 - m_ * m_);
    const double enveloppe = std::exp(-a_ * t);
    return {enveloppe * cosinus(b * t), enveloppe * sinus(b * t) / b};
  }
  if (m_ == 1) {
    const double enveloppe = std::exp(-a_ * t);
    return {enveloppe, enveloppe * t};
  }
  // exp(-at) cosh(ct) and exp(-at) sinh(ct) / c from the two decaying exponentials, the slow
  // one exp(-t / lente) and the fast one: no overflow, and sinh(ct) / c stays exact as c -> 0.
  const double c = w0_ * std::sqrt(m_ * m_ - 1);
  const double lent = std::exp(-t / lente_);
  const double ecart = -std::expm1(-2 * c * t); // 1 - exp(-2ct)
  const double ch = lent * (1 - ecart / 2);
  const double sh = lent * ecart / (2 * c);
  return {ch, sh};
}

void transitoire::libres(const std::vector<double>& ts, std::vector<mouvements>& ms) const
{
  ms.resize(ts.size());
  if (!filtre_ || m_ >= 1) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
      ms[i] = libres(ts[i]);
    }
    return;
  }
  // The oscillating motions: the sines and cosines of every instant at once.
  const double b = w0_ * std::sqrt(1 - m_ * m_);
  std::vector<double> s(ts.size()), c(ts.size());
  for (std::size_t i = 0; i < ts.size(); ++i) {
    s[i] = b * ts[i];
  }
  sinuscosinus(s.data(), s.data(), c.data(), s.size());
  for (std::size_t i = 0; i < ts.size(); ++i) {
    if (ts[i] < 0) {
      ms[i] = {};
      continue;
    }
    const double enveloppe = std::exp(-a_ * ts[i]);
    ms[i] = {enveloppe * c[i], enveloppe * s[i] / b};
  }
}

double transitoire::borne(double t) const
{
  if (m_ < 1) {
    // |A cos bt + (B / b) sin bt| <= sqrt(A^2 + (B / b)^2), reached once every half pseudo-period.
    const double b = w0_ * std::sqrt(1 - m_ * m_);
    return std::exp(-a_ * t) * std::hypot(debut_, pente_ / b);
  }
  // exp(-at) cosh(ct) <= exp(-t / lente), exp(-at) sinh(ct) / c <= exp(-t / lente) min(t, 1 / 2c).
  const double s = m_ > 1 ? std::min(t, 1 / (2 * w0_ * std::sqrt(m_ * m_ - 1))) : t;
  return std::exp(-t / lente_) * (std::abs(debut_) + std::abs(pente_) * s);
}

std::optional<double> transitoire::etablissement(double reference) const
{
  if (!filtre_ || !(reference > 0) || !std::isfinite(reference)) {
    return std::nullopt;
  }
  const double seuil = reference / 20;
  const auto dehors = [this, seuil](double t) { return std::abs(libre(t)) > seuil; };
  // An instant past which the free response stays within the band.
  double fin = 0;
  if (m_ < 1) {
    fin = std::max(0.0, std::log(borne(0) / seuil) * lente_);
  } else {
    fin = lente_;
    for (int k = 0; k < 200 && borne(fin) > seuil; ++k) {
      fin *= 2;
    }
  }
  if (!std::isfinite(fin)) {
    return std::nullopt;
  }
  // Back from there by small steps to the last instant outside the band, then halved down to
  // where it leaves the band.
  const double echelle = m_ < 1 ? std::min(pseudoperiode_, periode_) : std::min(rapide_, periode_);
  const double pas = std::max(echelle / 1000, fin / 2e6);
  double t = fin;
  while (t > 0 && !dehors(t)) {
    t -= pas;
  }
  if (t <= 0 && !dehors(0)) {
    return 0.0;
  }
  t = std::max(t, 0.0);
  double apres = std::min(t + pas, fin);
  for (int k = 0; k < 60 && apres - t > periode_ * 1e-7; ++k) {
    const double milieu = (t + apres) / 2;
    (dehors(milieu) ? t : apres) = milieu;
  }
  return apres;
}

double transitoire::sortie(double t) const
{
  if (t < 0) {
    return 0;
  }
  if (!filtre_) {
    return entree(t);
  }
  return t == 0 ? depart_ : permanente(t) + libre(t);
}

} // namespace harmonie
