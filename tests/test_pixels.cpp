// The pictures pixel for pixel: the time graph, the spectrum and the Bode plot of a table of
// states, compared with the pictures kept in tests/pixels. A faster drawing must give exactly
// these pixels. After a deliberate change of the drawings, HF_PIXELS=ecrire writes them anew.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/posteqt.h"
#include "ui/servicesqt.h"

using namespace harmonie;

namespace {

// Runs a table of scenarios through the application's windows and checks the painted graphs
// against stored PNG files. For each row the test builds a fresh posteqt, resizes the graph
// windows if asked, lets the row's function work the controls, then calls fin() and reads three
// images. The row's name is part of each picture's file name, so names must stay distinct, and
// renaming a row calls for new pictures. Depending on an environment variable, the same loop
// either compares or rewrites the pictures.
struct cas {
  std::string nom;
  qreal ratio;
  int largeur, hauteur; // outer size of the three graph windows (0: as they open)
  std::function<void(posteqt&)> faire;
};

// Called first by every row except "depart", which clicks only the input spectrum's lamp.
void spectres(posteqt& x)
{
  x.p.synthese.lampespectreentree.clic();
  x.p.synthese.lampespectresortie.clic();
  x.p.spectres.basculevaleurs(); // values written
}

std::vector<cas> tablecas()
{
  return {
      {"depart", 1, 0, 0, [](posteqt& x) { x.p.synthese.lampespectreentree.clic(); }},
      {"carre-passebas", 1, 0, 0,
       [](posteqt& x) {
         spectres(x);
         x.p.synthese.boutonforme(formesignal::carre).clic();
         x.p.synthese.lampefiltre(typefiltre::passebas).clic();
         x.p.synthese.rangs[1].voir.clic();
         x.p.synthese.rangs[3].voir.clic();
       }},
      {"triangle-passehaut-rms", 1, 0, 0,
       [](posteqt& x) {
         spectres(x);
         x.p.synthese.boutonforme(formesignal::triangle).clic();
         x.p.synthese.lampefiltre(typefiltre::passehaut).clic();
         x.p.synthese.molettef0.tourne(30);
         x.p.parametres.surechellespectre(echellespectre::efficace);
       }},
      {"redresse-passebande", 1, 0, 0,
       [](posteqt& x) {
         spectres(x);
         x.p.synthese.boutonforme(formesignal::redressement).clic();
         x.p.synthese.lampefiltre(typefiltre::passebande).clic();
         x.p.synthese.barreamortissement.positionne(8);
         x.p.synthese.curseurmoyenne.positionne(-35);
         x.p.parametres.surechellespectre(echellespectre::amplitude);
       }},
      {"coupebande-fondblanc-quadrillage", 1, 0, 0,
       [](posteqt& x) {
         spectres(x);
         x.p.parametres.surquadrillage(true);
         x.p.parametres.surtypegrille(true);
         x.p.parametres.surfondnoir(false);
         x.p.synthese.boutonforme(formesignal::monoalternance).clic();
         x.p.synthese.lampefiltre(typefiltre::coupebande).clic();
         x.p.temps.doubletemps();
       }},
      {"libre-pleinecran", 1, 1920, 1080,
       [](posteqt& x) {
         spectres(x);
         for (std::size_t n = 1; n <= 12; ++n) {
           // Integer division gives falling amplitudes: 100, 50, 33, 25, 20, 16 and so on down to
           // 8 at rank 12.
           x.p.synthese.rangs[n].amplitude.positionne(static_cast<int>(100 / n));
           // The phase notch cycles 1, 2, 3, 0 over the ranks.
           x.p.synthese.rangs[n].phase.placecran(static_cast<int>(n % 4));
         }
         x.p.synthese.rangs[2].voir.clic();
         x.p.synthese.rangs[5].voir.clic();
         x.p.synthese.lampefiltre(typefiltre::passebas).clic();
         x.p.synthese.molettef0.tourne(25);
       }},
      {"extremes", 1, 700, 420,
       [](posteqt& x) {
         spectres(x);
         x.p.synthese.boutonforme(formesignal::bialternance).clic();
         x.p.parametres.charge();
         x.p.parametres.champfrequence.ecrit("999999");
         // 1e300 is still a finite double, but far outside the range of an int, so this row
         // strains the conversion of values to pixels.
         x.p.parametres.champvaleur100.texte = "1e300";
         x.p.parametres.valide();
         x.p.synthese.curseurmoyenne.positionne(400);
         x.p.synthese.lampefiltre(typefiltre::passebas).clic();
         x.p.synthese.barreamortissement.positionne(0);
       }},
      {"carre-ecrandouble", 2, 0, 0,
       [](posteqt& x) {
         spectres(x);
         x.p.synthese.boutonforme(formesignal::carre).clic();
         x.p.synthese.lampefiltre(typefiltre::passebande).clic();
       }},
  };
}

QString fichier(const std::string& cas, const char* image)
{
  // HF_PIXELS here is a macro that must expand to a string literal, since it is joined to the
  // pattern at compile time; the environment variable of the same name is separate. "depart" and
  // "bode" give depart-bode.png in that directory.
  return QStringLiteral(HF_PIXELS "/%1-%2.png").arg(QString::fromStdString(cas), QLatin1String(image));
}

} // namespace

TEST(Pixels, EveryPictureIsTheOneKept)
{
  installepolices();
  // Only this exact value writes; unset or anything else compares.
  const bool ecrire = qgetenv("HF_PIXELS") == "ecrire";
  for (const cas& c : tablecas()) {
    SCOPED_TRACE(c.nom);
    posteqt x(nullptr, c.ratio);
    x.bode.montre();
    // Only the width is tested, so a row that sets it must give a height too.
    if (c.largeur > 0) {
      for (fenetregraphe* f : {static_cast<fenetregraphe*>(&x.p.temps),
                               static_cast<fenetregraphe*>(&x.p.spectres), static_cast<fenetregraphe*>(&x.bode)}) {
        f->prendstaille(c.largeur, c.hauteur);
      }
      x.p.temps.surtaille();
    }
    c.faire(x);
    x.fin();
    // Same order as x.images: time graph, spectrum, Bode plot.
    const char* noms[] = {"graphe", "spectre", "bode"};
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(noms[i]);
      const QImage image = x.images[i].rendu().convertToFormat(QImage::Format_ARGB32);
      ASSERT_FALSE(image.isNull());
      if (ecrire) {
        EXPECT_TRUE(image.save(fichier(c.nom, noms[i])));
        // A writing run compares nothing and fails only on a null image or a failed save.
        continue;
      }
      QImage gardee(fichier(c.nom, noms[i]));
      ASSERT_FALSE(gardee.isNull()) << fichier(c.nom, noms[i]).toStdString();
      gardee = gardee.convertToFormat(QImage::Format_ARGB32);
      // Equal sizes are required before the loops, which read both images at the same coordinates.
      // A failed ASSERT leaves the whole test, so later rows do not run.
      ASSERT_EQ(image.size(), gardee.size());
      int differents = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int xx = 0; xx < image.width(); ++xx) {
          // No tolerance: a difference of one level in one channel, alpha included, counts the
          // pixel.
          differents += image.pixel(xx, y) != gardee.pixel(xx, y);
        }
      }
      EXPECT_EQ(differents, 0);
      if (differents != 0) {
        image.save(QStringLiteral("/tmp/pixels-%1-%2.png").arg(QString::fromStdString(c.nom), QLatin1String(noms[i])));
      }
    }
  }
}
