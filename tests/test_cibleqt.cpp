#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QImage>
#include <QProcess>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include "graph/echelle.h"
#include "graph/projection.h"
#include "drawings/spectre.h"
#include "drawings/graphetemps.h"
#include "tests/support/enregistreur.h"
#include "tests/support/etats.h"
#include "ui/ciblepeintre.h"
#include "ui/copievectorielle.h"
#include "ui/couleurqt.h"
#include "ui/imageqt.h"

using namespace harmonie;

namespace {

QImage blanche(int W, int H, qreal dpr = 1)
{
  QImage img(static_cast<int>(W * dpr), static_cast<int>(H * dpr), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::white);
  return img;
}

// Is logical pixel (x, y) painted (not white)? At a ratio of 2 all four device pixels must agree.
bool peint(const QImage& img, int x, int y)
{
  const int r = static_cast<int>(img.devicePixelRatio());
  bool tous = true, aucun = true;
  for (int dy = 0; dy < r; ++dy) {
    for (int dx = 0; dx < r; ++dx) {
      const bool p = img.pixel(x * r + dx, y * r + dy) != qRgb(255, 255, 255);
      tous = tous && p;
      aucun = aucun && !p;
    }
  }
  EXPECT_TRUE(tous || aucun) << "logical pixel " << x << "," << y << " half painted";
  return tous;
}

QImage ligne(QPoint a, QPoint b, qreal dpr, stylecrayon style = stylecrayon::plein, int w = 1)
{
  QImage img = blanche(40, 20, dpr);
  {
    ciblepeintre c(&img);
    c.traitcrayon(style);
    c.epaisseurcrayon(w);
    c.deplace(a.x(), a.y());
    c.trace(b.x(), b.y());
  }
  return img;
}

} // namespace

TEST(CiblePeintre, LineToPaintsEveryPixelButTheEndInAllDirections)
{
  struct cas {
    QPoint a, b;
    QPoint premier, dernier, exclu; // first and last painted, the end point
  };
  const cas table[] = {
      {{2, 5}, {10, 5}, {2, 5}, {9, 5}, {10, 5}},
      {{10, 5}, {2, 5}, {10, 5}, {3, 5}, {2, 5}},
      {{4, 2}, {4, 12}, {4, 2}, {4, 11}, {4, 12}},
      {{4, 12}, {4, 2}, {4, 12}, {4, 3}, {4, 2}},
  };
  for (const qreal dpr : {1.0, 2.0}) {
    for (const cas& c : table) {
      const QImage img = ligne(c.a, c.b, dpr);
      EXPECT_TRUE(peint(img, c.premier.x(), c.premier.y())) << dpr;
      EXPECT_TRUE(peint(img, c.dernier.x(), c.dernier.y())) << dpr;
      EXPECT_FALSE(peint(img, c.exclu.x(), c.exclu.y())) << dpr;
      int n = 0;
      for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
          n += peint(img, x, y);
        }
      }
      EXPECT_EQ(n, 8 + 2 * (c.a.y() != c.b.y())) << dpr; // 8 or 10 pixels, no more
    }
  }
  // A one-pixel step paints its start only; a zero-length line paints nothing.
  EXPECT_TRUE(peint(ligne({3, 3}, {4, 3}, 1), 3, 3));
  EXPECT_FALSE(peint(ligne({3, 3}, {4, 3}, 1), 4, 3));
  EXPECT_FALSE(peint(ligne({3, 3}, {3, 3}, 1), 3, 3));
}

TEST(CiblePeintre, PolylineJoinsAndEnds)
{
  QImage img = blanche(20, 20);
  {
    ciblepeintre c(&img);
    c.deplace(2, 5);
    c.trace(6, 5);
    c.trace(6, 9);
  }
  for (int x = 2; x <= 6; ++x) {
    EXPECT_TRUE(peint(img, x, 5)) << x;
  }
  EXPECT_TRUE(peint(img, 6, 8));
  EXPECT_FALSE(peint(img, 6, 9));
  EXPECT_FALSE(peint(img, 7, 5));
}

TEST(CiblePeintre, PenChangesApplyOnlyToLaterLines)
{
  struct cas {
    const char* nom;
    std::function<void(ciblepeintre&)> change;
  };
  const cas table[] = {
      {"colour", [](ciblepeintre& c) { c.couleurcrayon(teintes::bleu); }},
      {"width", [](ciblepeintre& c) { c.epaisseurcrayon(3); }},
      {"style", [](ciblepeintre& c) { c.traitcrayon(stylecrayon::pointille); }},
  };
  for (const cas& x : table) {
    QImage img = blanche(20, 20);
    {
      ciblepeintre c(&img);
      c.couleurcrayon(teintes::rouge);
      c.deplace(2, 5);
      c.trace(12, 5);
      x.change(c);
      c.deplace(2, 15);
      c.trace(12, 15);
    }
    for (int px = 2; px < 12; ++px) {
      EXPECT_EQ(img.pixel(px, 5), qRgb(255, 0, 0)) << x.nom << " " << px;
    }
    EXPECT_FALSE(peint(img, 5, 4)) << x.nom;
    EXPECT_FALSE(peint(img, 5, 6)) << x.nom;
  }
}

TEST(CiblePeintre, DottedAndWidePens)
{
  const QImage pointille = ligne({0, 3}, {30, 3}, 1, stylecrayon::pointille);
  for (int x = 0; x < 27; ++x) {
    EXPECT_EQ(peint(pointille, x, 3), x % 3 == 0) << x;
  }
  // A 3-pixel pen covers the column of the line and one on each side.
  const QImage large = ligne({10, 15}, {10, 4}, 1, stylecrayon::plein, 3);
  EXPECT_FALSE(peint(large, 8, 10));
  EXPECT_TRUE(peint(large, 9, 10));
  EXPECT_TRUE(peint(large, 10, 10));
  EXPECT_TRUE(peint(large, 11, 10));
  EXPECT_FALSE(peint(large, 12, 10));
}

TEST(CiblePeintre, OpaqueTextBoxAndIdenticalMetricsOnEveryTarget)
{
  QImage img = blanche(120, 40);
  int largeur = 0, hauteur = 0;
  {
    ciblepeintre c(&img);
    c.nompolice("Arial");
    c.taillepolice(10);
    c.couleurbrosse(teintes::rouge);
    c.couleurpolice(teintes::noir);
    largeur = c.largeurtexte("Tx 1");
    hauteur = c.hauteurtexte("Tx 1");
    c.ecrit(5, 6, "Tx 1");
  }
  EXPECT_GT(largeur, 10);
  EXPECT_EQ(hauteur, QFontMetrics(ciblepeintre::policede("Arial", 10)).height());
  EXPECT_EQ(img.pixel(5, 6), qRgb(255, 0, 0));
  EXPECT_EQ(img.pixel(5 + largeur - 1, 6 + hauteur - 1), qRgb(255, 0, 0));
  EXPECT_EQ(img.pixel(5 + largeur, 6), qRgb(255, 255, 255));
  EXPECT_EQ(img.pixel(5, 6 + hauteur), qRgb(255, 255, 255));
  EXPECT_EQ(img.pixel(4, 6), qRgb(255, 255, 255));

  // The SVG and PDF targets measure the same texts the same way.
  int svg = 0, pdf = 0;
  ensvg(100, 50, [&](cible& c) { c.nompolice("Arial"); c.taillepolice(10); svg = c.largeurtexte("Tx 1"); }, "");
  enpdf(100, 50, [&](cible& c) { c.nompolice("Arial"); c.taillepolice(10); pdf = c.largeurtexte("Tx 1"); }, "");
  EXPECT_EQ(svg, largeur);
  EXPECT_EQ(pdf, largeur);
}

// Texts drawn again and again, in fonts whose name or size change between them and on images of
// two pixel ratios, are the pixels of a plain QPainter text: the layouts kept from one drawing to
// the next (and from one font, ratio or substitution to the other) never show.
TEST(CiblePeintre, KeptTextLayoutsDrawLikePlainTexts)
{
  struct police {
    const char* nom;
    int taille;
  };
  const std::vector<police> polices{{"Arial", 8},          {"Courier New", 8}, {"Courier New", 14},
                                    {"Police d'essai", 10}, {"Arial", 14},      {"Arial", 8}};
  const std::vector<std::string> textes{"1E-3", "Entrée", "t (s)", "-0.25", "1E-3"};
  // The painter's target and a window's picture on whole pixels (texts by Qt), each keeping its
  // layouts in one memory through every drawing, as a window's image does.
  for (const bool trame : {false, true}) {
    memoiretextes memoire;
    for (qreal dpr : {1.0, 2.0, 1.0}) {
      for (int tour = 0; tour < 3; ++tour) {
        SCOPED_TRACE(testing::Message() << (trame ? "whole pixels" : "painter") << ", ratio " << dpr << ", tour " << tour);
        if (tour == 2) {
          // A substitution made once texts of that name were kept: the new glyphs are drawn.
          QFont::insertSubstitution(QStringLiteral("Police d'essai"), QStringLiteral("Liberation Mono"));
        }
        QImage obtenue = blanche(400, 200, dpr).convertToFormat(QImage::Format_RGB32);
        QImage attendue = blanche(400, 200, dpr).convertToFormat(QImage::Format_RGB32);
        std::vector<int> largeurs;
        {
          std::optional<ciblepeintre> peintre;
          std::optional<bitmaptrame> pixels;
          if (trame) {
            pixels.emplace(obtenue, memoire);
          } else {
            peintre.emplace(&obtenue, &memoire);
          }
          cible& c = trame ? static_cast<cible&>(*pixels) : static_cast<cible&>(*peintre);
          QPainter p(&attendue);
          c.couleurbrosse(teintes::jaune);
          c.couleurpolice(teintes::bleu);
          int y = 0;
          for (const police& f : polices) {
            c.nompolice(f.nom);
            c.taillepolice(f.taille);
            const QFont q = ciblepeintre::policede(f.nom, f.taille);
            const QFontMetrics m(q);
            p.setFont(q);
            p.setPen(QColor(0, 0, 255));
            int x = 0;
            for (const std::string& t : textes) {
              const QString s = QString::fromStdString(t);
              EXPECT_EQ(c.largeurtexte(t), m.horizontalAdvance(s)) << f.nom << " " << f.taille << " " << t;
              c.ecrit(x, y, t);
              const QRect boite(x, y, m.horizontalAdvance(s), m.height());
              p.fillRect(boite, QColor(255, 255, 0));
              if (trame) {
                p.setClipRect(boite); // nothing painted outside the box on whole pixels
              }
              p.drawText(QPointF(x, y + m.ascent()), s);
              p.setClipping(false);
              x += m.horizontalAdvance(s) + 3;
            }
            y += m.height() + 2;
          }
          if (trame) {
            obtenue = pixels->termine();
          }
        }
        EXPECT_EQ(obtenue, attendue);
      }
      QFont::removeSubstitutions(QStringLiteral("Police d'essai"));
    }
  }
}

TEST(CiblePeintre, FontSizesInPointsAt96Dpi)
{
  EXPECT_EQ(pixelsdepoints(8), 11);
  EXPECT_EQ(pixelsdepoints(10), 13);
  EXPECT_EQ(pixelsdepoints(12), 16);
  EXPECT_EQ(pixelsdepoints(0), 1);
  EXPECT_EQ(ciblepeintre::policede("Arial", 8).pixelSize(), 11);
}

TEST(ImageQt, TimeGraphPixels)
{
  for (const qreal dpr : {1.0, 2.0}) {
    etatsynth e = etatdemarre();
    e.voirsortie = false;
    recalcule(e);
    imageqt img;
    img.ratio(dpr);
    int nouvelles = 0;
    img.nouvelleimage = [&] { ++nouvelles; };
    dessinefenetre(graphetemps{}, e, img, 436, 173);
    ASSERT_EQ(nouvelles, 1);
    const QImage& p = img.rendu();
    EXPECT_EQ(p.deviceIndependentSize().toSize(), QSize(436, 173));
    EXPECT_EQ(p.devicePixelRatio(), dpr);
    const int r = static_cast<int>(dpr);
    EXPECT_EQ(p.pixel(2 * r, 2 * r), qRgb(0, 0, 0)); // black background
    const int zero = projection::lineaire(10, 173 - 10, e.ymax, e.ymin).pixel(0);
    EXPECT_EQ(p.pixel(200 * r, zero * r), qRgb(255, 255, 0)); // the flat synthesized curve
    EXPECT_EQ(p.pixel(200 * r, (zero - 1) * r), qRgb(0, 0, 0));
  }
}

TEST(ImageQt, AtAFractionalRatioThePainterDrawsItAll)
{
  // 1.5 device pixels a pixel has no whole-pixel picture: the painter scales the drawing.
  etatsynth e = etatdemarre();
  e.voirsortie = false;
  recalcule(e);
  imageqt img;
  img.ratio(1.5);
  dessinefenetre(graphetemps{}, e, img, 436, 173);
  const QImage& p = img.rendu();
  EXPECT_EQ(p.size(), QSize(654, 260));
  EXPECT_EQ(p.pixel(3, 3), qRgb(0, 0, 0));
  const int zero = projection::lineaire(10, 173 - 10, e.ymax, e.ymin).pixel(0);
  int jaunes = 0;
  for (int y = static_cast<int>((zero - 1) * 1.5); y <= static_cast<int>((zero + 1) * 1.5); ++y) {
    jaunes += p.pixel(300, y) == qRgb(255, 255, 0);
  }
  EXPECT_GE(jaunes, 1); // the flat synthesized curve
}

TEST(ImageQt, EveryDrawingStartsFromAWhiteImage)
{
  // The buffer of a replaced picture is reused: the next drawing must not see what it held, and a
  // copy of the old picture kept elsewhere must stay as it was.
  etatsynth e = etatdemarre();
  imageqt img;
  dessinefenetre(graphetemps{}, e, img, 300, 200);
  dessinefenetre(graphetemps{}, e, img, 300, 200);
  const QImage ancienne = img.rendu();
  e.fondnoir = false;
  dessinefenetre(graphetemps{}, e, img, 300, 200);
  EXPECT_EQ(img.rendu().pixel(2, 2), qRgb(255, 255, 255));
  EXPECT_EQ(ancienne.pixel(2, 2), qRgb(0, 0, 0));
  dessinefenetre(graphetemps{}, e, img, 301, 200); // another size: a new buffer
  EXPECT_EQ(img.rendu().size(), QSize(301, 200));
  EXPECT_EQ(img.rendu().pixel(2, 2), qRgb(255, 255, 255));
}

TEST(ImageQt, WhiteIsLaidUnlessTheFirstFillCoversEverything)
{
  struct cas {
    const char* nom;
    std::optional<QRect> remplissage; // x1, y1 to x2, y2 (excluded) as a QRect's corners
    QPoint dedans, dehors; // a pixel filled red, a pixel left white
  };
  const cas table[] = {
      {"no fill", std::nullopt, {-1, -1}, {2, 2}},
      {"a square inside", QRect(QPoint(10, 10), QPoint(20, 20)), {19, 19}, {20, 20}},
      {"the whole width, half the height", QRect(QPoint(0, 0), QPoint(50, 20)), {49, 19}, {2, 20}},
      {"the whole height, half the width", QRect(QPoint(0, 0), QPoint(25, 40)), {24, 39}, {25, 2}},
      {"everything and more", QRect(QPoint(-5, -5), QPoint(60, 45)), {49, 39}, {-1, -1}},
  };
  // On whole pixels (ratios 1 and 2) and by the painter (1.5).
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    imageqt img;
    img.ratio(ratio);
    const auto appareil = [ratio](QPoint p) { return QPoint(static_cast<int>((p.x() + 0.5) * ratio), static_cast<int>((p.y() + 0.5) * ratio)); };
    for (const cas& c : table) {
      // Two black pictures: the next bitmap reuses the first one's buffer.
      dessinefenetre(graphetemps{}, etatdemarre(), img, 50, 40);
      dessinefenetre(graphetemps{}, etatdemarre(), img, 50, 40);
      auto b = img.nouvellebitmap(50, 40);
      b->couleurbrosse(teintes::rouge);
      if (c.remplissage) {
        b->remplit(c.remplissage->left(), c.remplissage->top(), c.remplissage->right(), c.remplissage->bottom());
      }
      img.assigne(std::move(b));
      const QImage& p = img.rendu();
      if (c.dedans.x() >= 0) {
        EXPECT_EQ(p.pixel(appareil(c.dedans)), qRgb(255, 0, 0)) << c.nom << " at " << ratio;
      }
      if (c.dehors.x() >= 0) {
        EXPECT_EQ(p.pixel(appareil(c.dehors)), qRgb(255, 255, 255)) << c.nom << " at " << ratio;
      }
    }
  }
}

TEST(ImageQt, ABufferIsReusedOnlyAtTheSameRatio)
{
  // 200 x 100 at ratio 1 and 100 x 50 at ratio 2 take the same pixels: the second is a new
  // image at its own ratio all the same.
  imageqt img;
  dessinefenetre(graphetemps{}, etatdemarre(), img, 200, 100);
  dessinefenetre(graphetemps{}, etatdemarre(), img, 200, 100);
  img.ratio(2);
  dessinefenetre(graphetemps{}, etatdemarre(), img, 100, 50);
  EXPECT_EQ(img.rendu().devicePixelRatio(), 2);
  EXPECT_EQ(img.rendu().size(), QSize(200, 100));
  EXPECT_EQ(img.rendu().deviceIndependentSize(), QSizeF(100, 50));
}

TEST(ImageQt, OnlyItsOwnBitmapsBecomeThePicture)
{
  imageqt img;
  dessinefenetre(graphetemps{}, etatdemarre(), img, 50, 40);
  const qint64 avant = img.rendu().cacheKey();
  int nouvelles = 0;
  img.nouvelleimage = [&] { ++nouvelles; };
  img.assigne(std::make_unique<enregistreur>(50, 40));
  img.assigne(nullptr);
  EXPECT_EQ(img.rendu().cacheKey(), avant);
  EXPECT_EQ(nouvelles, 0);
  img.assigne(img.nouvellebitmap(30, 20));
  EXPECT_EQ(img.rendu().size(), QSize(30, 20));
  EXPECT_EQ(nouvelles, 1);
}

TEST(ImageQt, DottedGridOnTheSpectrum)
{
  etatsynth e = etatdemarre();
  e.spectreentree = true;
  e.fondnoir = false;
  e.pargraph.quadrillage = true;
  calculsortie(e);
  imageqt img;
  dessinefenetre(tracespectre, e, img, 515, 188);
  const QImage& p = img.rendu();
  // Vertical grid line of rank 5, below the texts: silver one pixel in three.
  const int x = projection::lineaire(15, 500, -1, 12).pixel(5);
  int argent = 0;
  for (int y = 100; y < 130; ++y) {
    argent += p.pixel(x, y) == qRgb(192, 192, 192);
  }
  EXPECT_EQ(argent, 10);
}

TEST(CopieVectorielle, SvgPdfAndPngOfTheTimeGraph)
{
  etatsynth e = etatdemarre();
  e.amp[1] = 100;
  recalcule(e);
  const routinedessin d = [&](cible& c) { dessinecopie(graphetemps{}, e, c, 567, 416); };

  const QByteArray svg = ensvg(567, 416, d, "Graphes temporels");
  QXmlStreamReader xml(svg);
  QStringList textes;
  QString largeur;
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement) {
      if (xml.name() == QLatin1String("svg")) {
        largeur = xml.attributes().value("viewBox").toString();
      }
      if (xml.name() == QLatin1String("text")) {
        textes << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(largeur, "0 0 567 416");
  EXPECT_TRUE(textes.contains("t (s)"));
  EXPECT_TRUE(textes.contains("1E-3"));
  EXPECT_TRUE(textes.contains("-0.6"));

  const QByteArray pdf = enpdf(567, 416, d, "Graphes temporels");
  ASSERT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  EXPECT_TRUE(pdf.contains("/FontFile2")); // fonts embedded
  QTemporaryFile fichier;
  ASSERT_TRUE(fichier.open());
  fichier.write(pdf);
  fichier.flush();
  QProcess pdfinfo, pdftotext;
  pdfinfo.start("pdfinfo", {fichier.fileName()});
  ASSERT_TRUE(pdfinfo.waitForFinished(20000));
  // 567 x 416 px at 96 dpi; the PDF page box is kept in whole points.
  EXPECT_TRUE(pdfinfo.readAllStandardOutput().contains("425 x 312 pts"));
  pdftotext.start("pdftotext", {"-layout", fichier.fileName(), "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(20000));
  const QByteArray texte = pdftotext.readAllStandardOutput();
  EXPECT_TRUE(texte.contains("t (s)")) << texte.toStdString();
  EXPECT_TRUE(texte.contains("1E-3"));

  const QImage png = QImage::fromData(enpng(567, 416, d), "PNG");
  EXPECT_EQ(png.size(), QSize(567, 416));
  EXPECT_EQ(qAlpha(png.pixel(2, 2)), 0); // no background
}
