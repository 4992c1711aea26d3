/*
 * Turns pen moves, texts and filled rectangles into QPainter calls. Consecutive traces wait in one
 * pending polyline, and dessinelignes flushes it before anything that would change its look or lie
 * over it: a pen change, a move to another point, a text, a rectangle, a background or the end of
 * drawing. Text widths and glyphs come from a layout memory keyed by font; the current font's part
 * is held as a pointer and dropped when the font changes. When the painter could not begin,
 * drawing calls paint nothing but texts can still be measured.
 */
#include "ui/ciblepeintre.h"

#include <QPen>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "ui/couleurqt.h"
#include "ui/outilsqt.h"

namespace harmonie {

namespace {


// The pixel before b on the line from a to b: where a trace to b stops painting.
QPoint avantdernier(QPoint a, QPoint b)
{
  const auto [x, y] = pixelavant(a.x(), a.y(), b.x(), b.y());
  return {x, y};
}

} // namespace

std::unordered_map<std::string, memoiretextes::mise>& memoiretextes::textes(const QFont& police)
{
  auto& t = polices_[police.key() + QLatin1Char('|') + QFontInfo(police).family()];
  // The size is tested only when a target asks for its font's layouts, so a drawing in progress
  // can go past 4096. Clearing ends references to the entries, while pointers to the map itself
  // stay good.
  if (t.size() > 4096) {
    t.clear();
  }
  return t;
}

memoiretextes::mise& memoiretextes::misede(std::unordered_map<std::string, mise>& textes, const QFontMetrics& metriques,
                                           const std::string& texte)
{
  auto trouve = textes.find(texte);
  if (trouve == textes.end()) {
    trouve = textes.emplace(texte, mise{metriques.horizontalAdvance(qt(texte)), false, std::nullopt}).first;
  }
  return trouve->second;
}

void memoiretextes::dessine(QPainter& p, mise& m, const QFont& police, QPointF coin, int ascent, const std::string& texte)
{
  // The first call finds vu false and draws plainly, the second builds the static text, later ones
  // reuse it.
  if (!m.texte && m.vu) {
    QStaticText st(qt(texte));
    // Without this, a label that looks like markup would be laid out as rich text.
    st.setTextFormat(Qt::PlainText);
    st.setPerformanceHint(QStaticText::AggressiveCaching);
    st.prepare(QTransform(), police);
    m.texte = std::move(st);
  }
  if (m.texte) {
    p.drawStaticText(coin, *m.texte);
  } else {
    m.vu = true;
    // drawText wants the baseline where drawStaticText wants the top: with y 20 and an ascent of
    // 9, the baseline is at 29.
    p.drawText(coin + QPointF(0, ascent), qt(texte));
  }
}

// A memory passed in must outlive this object, which keeps only a reference to it.
ciblepeintre::ciblepeintre(QPaintDevice* appareil, memoiretextes* memoire)
    : memoire_(memoire != nullptr ? *memoire : propre_), crayon_(versqt(crayoninitial)), brosse_(versqt(brosseinitiale)),
      nompolice_(policenominitial), taillepolice_(policetailleinitiale),
      police_(policede(nompolice_, taillepolice_)), couleurtexte_(versqt(policecouleurinitiale))
{
  actif_ = p_.begin(appareil);
  p_.setRenderHint(QPainter::Antialiasing, false);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
}

ciblepeintre::~ciblepeintre() { finit(); }

void ciblepeintre::finit()
{
  if (actif_) {
    dessinelignes();
    p_.end();
    actif_ = false;
  }
}

void ciblepeintre::peintfond(const QColor& c)
{
  dessinelignes();
  if (actif_) {
    const QPaintDevice* d = p_.device();
    // The device counts its own pixels, the painter logical ones: 800 device pixels at ratio 2 are
    // filled as 400.
    p_.fillRect(QRectF(0, 0, d->width() / d->devicePixelRatioF(), d->height() / d->devicePixelRatioF()), c);
  }
}

QFont ciblepeintre::policede(const std::string& nom, int points)
{
  QFont f(qt(nom));
  f.setPixelSize(pixelsdepoints(points));
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

void ciblepeintre::couleurcrayon(couleur c)
{
  const QColor q = versqt(c);
  // The flush must come before the assignment, as dessinelignes reads the pen fields when it
  // draws.
  if (q != crayon_) {
    dessinelignes();
    crayon_ = q;
  }
}

void ciblepeintre::traitcrayon(stylecrayon s)
{
  if (s != style_) {
    dessinelignes();
    style_ = s;
  }
}

void ciblepeintre::epaisseurcrayon(int w)
{
  // The width also divides the dash lengths, so it must not be 0.
  w = w < 1 ? 1 : w;
  if (w != epaisseur_) {
    dessinelignes();
    epaisseur_ = w;
  }
}

void ciblepeintre::couleurbrosse(couleur c) { brosse_ = versqt(c); }

void ciblepeintre::nompolice(const std::string& nom)
{
  if (nom != nompolice_) {
    nompolice_ = nom;
    police_ = policede(nompolice_, taillepolice_);
    metriques_.reset();
    mises_ = nullptr;
  }
}

void ciblepeintre::taillepolice(int points)
{
  if (points != taillepolice_) {
    taillepolice_ = points;
    police_ = policede(nompolice_, taillepolice_);
    metriques_.reset();
    mises_ = nullptr;
  }
}

void ciblepeintre::couleurpolice(couleur c) { couleurtexte_ = versqt(c); }

void ciblepeintre::deplace(int x, int y)
{
  if (QPoint(x, y) != position_) {
    dessinelignes();
  }
  position_ = QPoint(x, y);
}

void ciblepeintre::trace(int x, int y)
{
  const QPoint fin(x, y);
  // Skipping a repeated point keeps zero-length segments out, so the last segment has a direction
  // and the first a length to divide by.
  if (fin != position_) {
    if (lignes_.isEmpty()) {
      lignes_ << position_;
    }
    lignes_ << fin;
  }
  position_ = fin;
}

void ciblepeintre::dessinelignes()
{
  if (lignes_.size() < 2 || !actif_) {
    lignes_.clear();
    return;
  }
  QPen stylo(crayon_);
  stylo.setWidth(epaisseur_);
  stylo.setJoinStyle(Qt::MiterJoin);
  if (epaisseur_ == 1 && style_ == stylecrayon::plein) {
    const qsizetype n = lignes_.size();
    // From (0,0) to (5,0) the last point becomes (4,0). From (0,0) to (1,0) it falls back on the
    // start and is removed, and the lone pixel left is filled as a rectangle, since a polyline of
    // one point draws nothing.
    const QPoint dernier = avantdernier(lignes_[n - 2], lignes_[n - 1]);
    if (dernier == lignes_[n - 2]) {
      lignes_.removeLast();
    } else {
      lignes_[n - 1] = dernier;
    }
    stylo.setCapStyle(Qt::SquareCap);
  } else {
    stylo.setCapStyle(Qt::FlatCap);
    // Qt counts a pattern in pen widths, the drawing in pixels.
    if (const std::span<const int> m = motif(style_); !m.empty()) {
      QList<qreal> tirets;
      for (const int l : m) {
        tirets << static_cast<qreal>(l) / epaisseur_;
      }
      stylo.setDashPattern(tirets);
    }
  }
  if (lignes_.size() == 1) {
    p_.fillRect(QRect(lignes_[0], QSize(1, 1)), crayon_);
  } else {
    QPolygonF centres(lignes_.size());
    for (qsizetype i = 0; i < lignes_.size(); ++i) {
      centres[i] = QPointF(lignes_[i].x() + 0.5, lignes_[i].y() + 0.5);
    }
    if (style_ != stylecrayon::plein) {
      // Start the pattern at the first pixel's edge, so that the first dot covers that pixel.
      const QPointF d = centres[1] - centres[0];
      const qreal longueur = std::hypot(d.x(), d.y());
      // From (0,0) to (4,0) the start centre (0.5,0.5) moves back to (0,0.5).
      centres[0] -= d * (0.5 / longueur);
    }
    p_.setPen(stylo);
    p_.drawPolyline(centres);
  }
  lignes_.clear();
}

const QFontMetrics& ciblepeintre::metriques()
{
  if (!metriques_) {
    metriques_.emplace(police_);
  }
  return *metriques_;
}

memoiretextes::mise& ciblepeintre::misede(const std::string& texte)
{
  if (mises_ == nullptr) {
    mises_ = &memoire_.textes(police_);
  }
  return memoiretextes::misede(*mises_, metriques(), texte);
}

void ciblepeintre::ecrit(int x, int y, const std::string& texte)
{
  dessinelignes();
  if (!actif_) {
    return;
  }
  memoiretextes::mise& m = misede(texte);
  p_.fillRect(QRect(x, y, m.largeur, metriques().height()), brosse_);
  p_.setFont(police_);
  p_.setPen(couleurtexte_);
  memoiretextes::dessine(p_, m, police_, QPointF(x, y), metriques().ascent(), texte);
}

int ciblepeintre::largeurtexte(const std::string& texte)
{
  // Without a device (the painter could not start) there is nothing to keep layouts for.
  return actif_ ? misede(texte).largeur : metriques().horizontalAdvance(qt(texte));
}

int ciblepeintre::hauteurtexte(const std::string&) { return metriques().height(); }

void ciblepeintre::remplit(int x1, int y1, int x2, int y2)
{
  dessinelignes();
  if (actif_) {
    // x2 and y2 are excluded: 10,10 to 20,15 fills 10 by 5 pixels.
    p_.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), brosse_);
  }
}

} // namespace harmonie
