/*
 * Measures texts and writes them straight into a picture's own pixels. Each measure or drawing
 * first makes its font current, and a text's layout is then found in the memory given to the
 * constructor; ecris draws it with one painter kept open between texts, until termine() or a
 * change of picture ends it.
 */
#include "ui/textesqt.h"


#include "ui/couleurqt.h"

namespace harmonie {

void textesqt::choisit(const policetrame& p)
{
  if (police_ && police_->nom == p.nom && police_->points == p.points) {
    return;
  }
  police_ = p;
  qpolice_ = ciblepeintre::policede(p.nom, p.points);
  metriques_.emplace(qpolice_);
  // The layouts belong to one font: this pointer must change together with police_ and metriques_.
  mises_ = &memoire_.textes(qpolice_);
}

memoiretextes::mise& textesqt::misede(const std::string& texte) { return memoiretextes::misede(*mises_, *metriques_, texte); }

int textesqt::largeur(const policetrame& p, const std::string& texte)
{
  choisit(p);
  return misede(texte).largeur;
}

int textesqt::hauteur(const policetrame& p)
{
  choisit(p);
  return metriques_->height();
}

QImage& textesqt::vuesur(pixels& image, int k)
{
  if (vuede_ != image.octets() || vue_.width() != image.largeur() || vue_.height() != image.hauteur() ||
      vue_.devicePixelRatio() != k) {
    // The painter still draws on vue_, so it must end before that image is replaced.
    termine();
    const QImage::Format format =
        image.ordre() == ordrepixels::argb32 ? QImage::Format_RGB32 : QImage::Format_RGBX8888;
    // No copy is made: the view writes into the picture's memory, four bytes a pixel.
    vue_ = QImage(image.octets(), image.largeur(), image.hauteur(), image.largeur() * 4, format);
    vue_.setDevicePixelRatio(k);
    vuede_ = image.octets();
  }
  return vue_;
}

void textesqt::ecris(pixels& image, const boitetexte& boite, int k, const policetrame& p, couleur c, couleur,
                     const std::string& texte)
{
  if (texte.empty() || image.largeur() == 0 || image.hauteur() == 0 || boite.largeur <= 0 || boite.hauteur <= 0) {
    return;
  }
  choisit(p);
  memoiretextes::mise& m = misede(texte);
  QImage& vue = vuesur(image, k);
  if (!peintre_) {
    peintre_.emplace(&vue);
    peintre_->setRenderHint(QPainter::TextAntialiasing, true);
  }
  QPainter& peintre = *peintre_;
  // The box in the drawing's pixels; the glyphs stay inside it (a parenthesis reaches below
  // the font's height on a dense screen).
  const QPointF coin(static_cast<double>(boite.x) / k, static_cast<double>(boite.y) / k);
  // With k = 2, a box at x = 31 and 101 wide clips from 15.5 over 50.5, hence the doubles.
  peintre.setClipRect(QRectF(coin, QSizeF(static_cast<double>(boite.largeur) / k, static_cast<double>(boite.hauteur) / k)));
  peintre.setFont(qpolice_);
  peintre.setPen(versqt(c));
  memoiretextes::dessine(peintre, m, qpolice_, coin, metriques_->ascent(), texte);
}

void textesqt::termine() { peintre_.reset(); }

} // namespace harmonie
