#include "ui/placement.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace harmonie {

namespace {

// Wished places of the frames' top-left, from the top-left of the screen's available area.
const QPoint voulusynth(3, 300);
const QPoint voulugraphe(545, 2);
const QPoint vouluspectres(3, 7);

std::int64_t aire(const QRect& r) { return r.isEmpty() ? 0 : std::int64_t{r.width()} * r.height(); }

// The first coordinate in [debut, fin - longueur] nearest to c, or debut when the length does not fit.
int borne(int c, int debut, int fin, int longueur)
{
  return std::clamp(c, debut, std::max(debut, fin - longueur));
}

} // namespace

QRect cadreen(QPoint coin, const QMargins& cadre, QSize client)
{
  return {coin, client.grownBy(cadre)};
}

QPoint placement(const QRect& zone, const QMargins& cadre, QSize client, QPoint voulu,
                 const std::vector<QRect>& evite)
{
  const QSize taille = client.grownBy(cadre);
  // The places worth trying: the wish, the zone's edges, and flush against each side of every
  // rectangle to avoid, in every combination.
  std::vector<int> xs{voulu.x(), zone.left(), zone.left() + zone.width() - taille.width()};
  std::vector<int> ys{voulu.y(), zone.top(), zone.top() + zone.height() - taille.height()};
  for (const QRect& r : evite) {
    xs.push_back(r.left() - taille.width());
    xs.push_back(r.left() + r.width());
    ys.push_back(r.top() - taille.height());
    ys.push_back(r.top() + r.height());
  }
  struct prix {
    std::vector<std::int64_t> recouvrements;
    std::int64_t distance;
    bool operator<(const prix& o) const
    {
      return recouvrements != o.recouvrements ? recouvrements < o.recouvrements : distance < o.distance;
    }
  };
  QPoint meilleur;
  prix moindre{};
  bool premier = true;
  for (int x : xs) {
    for (int y : ys) {
      const QPoint p(borne(x, zone.left(), zone.left() + zone.width(), taille.width()),
                     borne(y, zone.top(), zone.top() + zone.height(), taille.height()));
      const QRect r(p, taille);
      prix c{{}, 0};
      for (const QRect& e : evite) {
        c.recouvrements.push_back(aire(r.intersected(e)));
      }
      const std::int64_t dx = p.x() - voulu.x();
      const std::int64_t dy = p.y() - voulu.y();
      c.distance = dx * dx + dy * dy;
      if (premier || c < moindre) {
        meilleur = p;
        moindre = std::move(c);
        premier = false;
      }
    }
  }
  return meilleur;
}

QPoint placesynth(const QRect& zone, const QMargins& cadre, QSize client)
{
  return placement(zone, cadre, client, zone.topLeft() + voulusynth, {});
}

QPoint placespectres(const QRect& zone, const QMargins& cadre, QSize client, const QRect& graphe,
                     const QRect& synth)
{
  // Moved up, if need be, to stand above the synthesizer window; where there is no room above
  // it, clear of its title bar (so that it can still be moved), then covering as little of it
  // as can be.
  QPoint voulu = zone.topLeft() + vouluspectres;
  voulu.setY(std::min(voulu.y(), synth.top() - client.grownBy(cadre).height()));
  const QRect titre(synth.left(), synth.top(), synth.width(), cadre.top());
  return placement(zone, cadre, client, voulu, {graphe, titre, synth});
}

QPoint placegraphe(const QRect& zone, const QMargins& cadre, QSize client, const QRect& synth,
                   const QRect& spectres)
{
  return placement(zone, cadre, client, zone.topLeft() + voulugraphe, {synth, spectres});
}

QPoint placeparametres(const QRect& zone, const QMargins& cadre, QSize client, const QRect& synth,
                       const std::vector<QRect>& graphes)
{
  return placeoutil(zone, cadre, client, synth, graphes);
}

QPoint placeoutil(const QRect& zone, const QMargins& cadre, QSize client, const QRect& synth,
                  const std::vector<QRect>& autres)
{
  std::vector<QRect> evite{synth};
  evite.insert(evite.end(), autres.begin(), autres.end());
  return placement(zone, cadre, client, QPoint(synth.left() + synth.width(), synth.top()), evite);
}

disposition dispositiondepart(const QRect& zone, const QMargins& cadre, const fenetres& tailles)
{
  disposition d;
  d.synth = placesynth(zone, cadre, tailles.synth);
  const QRect synth = cadreen(d.synth, cadre, tailles.synth);
  // The spectrum opens later: the time graph keeps clear of the synthesizer window first, then
  // of the spectrum's own place; the spectrum keeps clear of the time graph when it opens.
  const QPoint spectresvoulu =
      placement(zone, cadre, tailles.spectres, zone.topLeft() + vouluspectres, {});
  d.graphe = placegraphe(zone, cadre, tailles.graphe, synth,
                         cadreen(spectresvoulu, cadre, tailles.spectres));
  const QRect graphe = cadreen(d.graphe, cadre, tailles.graphe);
  d.spectres = placespectres(zone, cadre, tailles.spectres, graphe, synth);
  d.parametres = placeparametres(zone, cadre, tailles.parametres, synth,
                                 {graphe, cadreen(d.spectres, cadre, tailles.spectres)});
  return d;
}

rectangle rectanglede(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QRect rectde(const rectangle& r) { return {r.x, r.y, r.largeur, r.hauteur}; }

bool placelibreparmi(const QRect& zone, const QMargins& cadre, QSize client, QSize minimum, QPoint voulu,
                     const std::vector<QRect>& evite, std::size_t garde, QRect& place)
{
  const fenetreapaver f{{minimum.width(), minimum.height()},
                        {client.width(), client.height()},
                        {cadre.left(), cadre.top(), cadre.right(), cadre.bottom()},
                        {}};
  std::vector<rectangle> rectangles;
  for (const QRect& r : evite) {
    rectangles.push_back(rectanglede(r));
  }
  // The last windows of the list matter least: given up first when there is no room.
  for (std::size_t n = rectangles.size(); n >= std::min(garde, rectangles.size()) && n > 0; --n) {
    rectangle r;
    if (placelibre(rectanglede(zone), f, {rectangles.begin(), rectangles.begin() + static_cast<std::ptrdiff_t>(n)},
                   voulu.x(), voulu.y(), r)) {
      place = rectde(r);
      return true;
    }
  }
  return false;
}

QRect placeouverture(const QRect& zone, const QMargins& cadre, QSize client, QSize minimum, const QRect& synth,
                     const std::vector<QRect>& autres, std::size_t graphes)
{
  std::vector<QRect> evite{synth};
  evite.insert(evite.end(), autres.begin(), autres.end());
  QRect r;
  if (placelibreparmi(zone, cadre, client, minimum, QPoint(synth.left() + synth.width(), synth.top()), evite,
                      1 + std::min(graphes, autres.size()), r)) {
    return r;
  }
  // No room: at its minimum size, to cover as little as can be.
  const QSize taille = minimum.boundedTo(client).boundedTo(zone.size().shrunkBy(cadre));
  return cadreen(placeoutil(zone, cadre, taille, synth, autres), cadre, taille);
}

QRect ouverturespectres(const QRect& zone, const QMargins& cadre, QSize client, QSize minimum, const QRect& graphe,
                        const QRect& synth, const std::vector<QRect>& autres)
{
  std::vector<QRect> evite{synth, graphe};
  evite.insert(evite.end(), autres.begin(), autres.end());
  // At its size, or a tenth smaller at most: its buttons and picture as they are made.
  const QSize presque = (client * 9 / 10).expandedTo(minimum).boundedTo(client);
  QRect r;
  if (placelibreparmi(zone, cadre, client, presque, zone.topLeft() + vouluspectres, evite, 2, r)) {
    return r;
  }
  return cadreen(placespectres(zone, cadre, client, graphe, synth), cadre, client);
}

} // namespace harmonie
