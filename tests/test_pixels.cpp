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

struct cas {
  std::string nom;
  qreal ratio;
  int largeur, hauteur; // outer size of the three graph windows (0: as they open)
  std::function<void(posteqt&)> faire;
};

void spectres(posteqt& x)
{
  x.p.fensynth.VrCheckLed[20].clic();
  x.p.fensynth.VrCheckLed[21].clic();
  x.p.fenspectres.XiButton2Click(); // values written
}

std::vector<cas> tablecas()
{
  return {
      {"depart", 1, 0, 0, [](posteqt& x) { x.p.fensynth.VrCheckLed[20].clic(); }},
      {"carre-passebas", 1, 0, 0,
       [](posteqt& x) {
         spectres(x);
         x.p.fensynth.VrPowerButton[2].clic();
         x.p.fensynth.VrCheckLed[15].clic();
         x.p.fensynth.VrCheckLed[1].clic();
         x.p.fensynth.VrCheckLed[3].clic();
       }},
      {"triangle-passehaut-rms", 1, 0, 0,
       [](posteqt& x) {
         spectres(x);
         x.p.fensynth.VrPowerButton[3].clic();
         x.p.fensynth.VrCheckLed[16].clic();
         x.p.fensynth.VrWheel1.tourne(30);
         x.p.Form2.RadioButtonClick(3);
       }},
      {"redresse-passebande", 1, 0, 0,
       [](posteqt& x) {
         spectres(x);
         x.p.fensynth.VrPowerButton[6].clic();
         x.p.fensynth.VrCheckLed[17].clic();
         x.p.fensynth.VrTrackBar1.positionne(8);
         x.p.fensynth.VrSlidermoy.positionne(-35);
         x.p.Form2.RadioButtonClick(2);
       }},
      {"coupebande-fondblanc-quadrillage", 1, 0, 0,
       [](posteqt& x) {
         spectres(x);
         x.p.Form2.choixquadClick(true);
         x.p.Form2.RadioGroup1Click(1);
         x.p.Form2.CheckBox1Click(false);
         x.p.fensynth.VrPowerButton[4].clic();
         x.p.fensynth.VrCheckLed[18].clic();
         x.p.fengraphe.XiButton3Click();
       }},
      {"libre-pleinecran", 1, 1920, 1080,
       [](posteqt& x) {
         spectres(x);
         for (std::size_t n = 1; n <= 12; ++n) {
           x.p.fensynth.Vramp[n].positionne(static_cast<int>(100 / n));
           x.p.fensynth.VrSwitch[n].placecran(static_cast<int>(n % 4));
         }
         x.p.fensynth.VrCheckLed[2].clic();
         x.p.fensynth.VrCheckLed[5].clic();
         x.p.fensynth.VrCheckLed[15].clic();
         x.p.fensynth.VrWheel1.tourne(25);
       }},
      {"extremes", 1, 700, 420,
       [](posteqt& x) {
         spectres(x);
         x.p.fensynth.VrPowerButton[5].clic();
         x.p.Form2.initparamsignal();
         x.p.Form2.VrNumEdit1.ecrit("999999");
         x.p.Form2.VrStrEdit1.texte = "1e300";
         x.p.Form2.OKbuttClick();
         x.p.fensynth.VrSlidermoy.positionne(400);
         x.p.fensynth.VrCheckLed[15].clic();
         x.p.fensynth.VrTrackBar1.positionne(0);
       }},
      {"carre-ecrandouble", 2, 0, 0,
       [](posteqt& x) {
         spectres(x);
         x.p.fensynth.VrPowerButton[2].clic();
         x.p.fensynth.VrCheckLed[17].clic();
       }},
  };
}

QString fichier(const std::string& cas, const char* image)
{
  return QStringLiteral(HF_PIXELS "/%1-%2.png").arg(QString::fromStdString(cas), QLatin1String(image));
}

} // namespace

TEST(Pixels, EveryPictureIsTheOneKept)
{
  installepolices();
  const bool ecrire = qgetenv("HF_PIXELS") == "ecrire";
  for (const cas& c : tablecas()) {
    SCOPED_TRACE(c.nom);
    posteqt x(nullptr, c.ratio);
    x.bode.montre();
    if (c.largeur > 0) {
      for (fenetregraphe* f : {static_cast<fenetregraphe*>(&x.p.fengraphe),
                               static_cast<fenetregraphe*>(&x.p.fenspectres), static_cast<fenetregraphe*>(&x.bode)}) {
        f->setSize(c.largeur, c.hauteur);
      }
      x.p.fengraphe.FormResize();
    }
    c.faire(x);
    x.fin();
    const char* noms[] = {"graphe", "spectre", "bode"};
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(noms[i]);
      const QImage image = x.images[i].picture().convertToFormat(QImage::Format_ARGB32);
      ASSERT_FALSE(image.isNull());
      if (ecrire) {
        EXPECT_TRUE(image.save(fichier(c.nom, noms[i])));
        continue;
      }
      QImage gardee(fichier(c.nom, noms[i]));
      ASSERT_FALSE(gardee.isNull()) << fichier(c.nom, noms[i]).toStdString();
      gardee = gardee.convertToFormat(QImage::Format_ARGB32);
      ASSERT_EQ(image.size(), gardee.size());
      int differents = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int xx = 0; xx < image.width(); ++xx) {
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
