#include "ui/disposeqt.h"

namespace harmonie {

rectangle rectanglede(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QRect rectde(const rectangle& r) { return {r.x, r.y, r.largeur, r.hauteur}; }

fenetreapaver apaver(const fenetrecadree& f)
{
  const QWidget& w = *f.fenetre;
  const QSize minimum = QSize(largeurplancher, hauteurplancher).boundedTo(w.size()).expandedTo(w.minimumSize());
  const QMargins& c = f.cadre;
  return {{minimum.width(), minimum.height()},
          {w.width(), w.height()},
          {c.left(), c.top(), c.right(), c.bottom()},
          rectanglede(QRect(w.pos(), w.size().grownBy(c)))};
}

void disposeouvertes(const QRect& zone, const std::vector<fenetrecadree>& fenetres)
{
  std::vector<fenetrecadree> ouvertes;
  std::vector<fenetreapaver> apaverles;
  for (const fenetrecadree& f : fenetres) {
    if (f.fenetre->isVisible() && !f.fenetre->isMinimized()) {
      ouvertes.push_back(f);
      apaverles.push_back(apaver(f));
    }
  }
  const std::vector<rectangle> cadres = pave(rectanglede(zone), apaverles);
  for (std::size_t i = 0; i < ouvertes.size(); ++i) {
    const QRect r = rectde(cadres[i]);
    QWidget& w = *ouvertes[i].fenetre;
    w.resize(r.size().shrunkBy(ouvertes[i].cadre));
    w.move(r.topLeft()); // a window's place is its frame's top-left
  }
}

} // namespace harmonie
