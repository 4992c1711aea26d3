/*
 * Runs a drawing routine on an SVG generator, a PDF writer or an image and returns the resulting
 * bytes. In each function the target lives in an inner block, so that its destructor draws the
 * pending lines and ends the painter before the result is read or encoded.
 */
#include "ui/copievectorielle.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "ui/ciblepeintre.h"

namespace harmonie {

QByteArray ensvg(int W, int H, const routinedessin& d, const QString& titre)
{
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&tampon);
  svg.setSize(QSize(W, H));
  svg.setViewBox(QRect(0, 0, W, H));
  svg.setResolution(96);
  svg.setTitle(titre);
  {
    ciblepeintre toile(&svg);
    d(toile);
  }
  return octets;
}

QByteArray enpdf(int W, int H, const routinedessin& d, const QString& titre)
{
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&tampon);
    pdf.setResolution(96);
    pdf.setTitle(titre);
    pdf.setCreator(QStringLiteral("harmonie et filtre"));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(QPageSize(QSizeF(W / 96.0, H / 96.0), QPageSize::Inch, QString(),
                              QPageSize::ExactMatch));
    // Declared after the writer, the target is destroyed first, as a painter must end before its
    // device goes.
    ciblepeintre toile(&pdf);
    d(toile);
  }
  return octets;
}

QByteArray enpng(int W, int H, const routinedessin& d)
{
  QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, which would show wherever nothing is drawn.
  img.fill(Qt::transparent);
  {
    ciblepeintre toile(&img);
    d(toile);
  }
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  img.save(&tampon, "PNG");
  return octets;
}

} // namespace harmonie
