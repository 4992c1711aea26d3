/*
 * Looks for a free position for a box by trying growing shifts around the wanted one, within the
 * W_ by H_ area and clear of the boxes in prises_.
 */
#include "graph/placetextes.h"

#include <algorithm>

namespace harmonie {

bool touche(const boite& a, const boite& b, int ecart)
{
  return a.x1 < b.x2 + ecart && b.x1 < a.x2 + ecart && a.y1 < b.y2 + ecart && b.y1 < a.y2 + ecart;
}

boite placetextes::dedans(boite b) const
{
  // For a box wider than the area the outer max wins: its left edge lands on 0 and libre then
  // refuses it.
  const int dx = std::max(-b.x1, std::min(0, W_ - b.x2));
  const int dy = std::max(-b.y1, std::min(0, H_ - b.y2));
  return {b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy};
}

bool placetextes::isolee(const boite& b) const
{
  return std::none_of(prises_.begin(), prises_.end(), [&](const boite& p) { return touche(b, p, ecart_); });
}

bool placetextes::libre(const boite& b) const
{
  return b.x1 >= 0 && b.y1 >= 0 && b.x2 <= W_ && b.y2 <= H_ && isolee(b);
}

std::optional<boite> placetextes::aupres(const boite& b, bool vertical, std::optional<int> jeu) const
{
  const int limite = jeu.value_or((b.y2 - b.y1) / 2);
  for (int d = 0; d <= limite; ++d) {
    // On equal distances the shift towards smaller coordinates wins.
    for (const int s : {-d, d}) {
      const boite x = dedans(vertical ? boite{b.x1, b.y1 + s, b.x2, b.y2 + s} : boite{b.x1 + s, b.y1, b.x2 + s, b.y2});
      if (libre(x)) {
        return x;
      }
    }
  }
  return std::nullopt;
}

} // namespace harmonie
