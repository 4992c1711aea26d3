// Cost of one full refresh (retrace with a new value range) drawing both graphs on Qt images,
// with a demanding state: twelve harmonics, a filter, three harmonics and the ideal waveform
// shown, both spectra shown.
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "bench/etatexigeant.h"
#include "synth/retrace.h"
#include "synth/tracebode.h"
#include "ui/imageqt.h"
#ifdef HF_PLANCHER
#include <QImage>
#include <QPainter>

#include "tests/support/enregistreur.h"
#include "ui/couleurqt.h"
#endif

namespace {

class fenetre : public fenetregraphe {
public:
  fenetre(int l, int h) : fenetregraphe(l, h, true) {}
  image& Image1() override { return img_; }

private:
  imageqt img_;
};

etatsynth etatdessin(const fenetregraphe& graphe)
{
  etatsynth e = etatexigeant();
  e.spectreentree = true;
  e.spectresortie = true;
  e.voirvaleurs = true;
  e.demilargeur = demilargeurde(graphe);
  return e;
}

// Arguments: outer sizes of the time-graph window and of the spectrum window.
void BM_retrace(benchmark::State& etat)
{
  fenetre graphe(static_cast<int>(etat.range(0)), static_cast<int>(etat.range(1)));
  fenetre spectres(static_cast<int>(etat.range(2)), static_cast<int>(etat.range(3)));
  etatsynth e = etatdessin(graphe);
  const dimensions t = tailletemps(graphe);
  for (auto _ : etat) {
    retrace(e, {graphe, spectres}, true, t.W, t.H);
  }
}

// One drawing of the Bode plot on a Qt image. Arguments: the picture's size.
void BM_bode(benchmark::State& etat)
{
  etatsynth e = etatexigeant();
  imageqt img;
  const int W = static_cast<int>(etat.range(0));
  const int H = static_cast<int>(etat.range(1));
  for (auto _ : etat) {
    tracebode(e, img, W, H);
  }
}

#ifdef HF_PLANCHER
// The floor: the same two pictures drawn with QPainter alone, from the operations one refresh
// makes (recorded once), with no computation: fill, lines, texts.
void plancher(const enregistreur& r, QImage& img)
{
  img.fill(Qt::white);
  QPainter p(&img);
  for (const remplissage& f : r.remplissages) {
    p.fillRect(QRect(QPoint(f.x1, f.y1), QPoint(f.x2 - 1, f.y2 - 1)), versqt(f.brosse));
  }
  couleur crayon = 0xFFFFFFFF;
  for (const trait& t : r.traits) {
    if (t.crayon != crayon) {
      crayon = t.crayon;
      p.setPen(QPen(versqt(crayon), t.epaisseur, t.style == stylecrayon::psDot ? Qt::DotLine : Qt::SolidLine));
    }
    p.drawLine(t.x1, t.y1, t.x2, t.y2);
  }
  for (const textetrace& t : r.textes) {
    p.setPen(versqt(t.couleurtexte));
    p.drawText(t.x, t.y + 11, QString::fromStdString(t.texte));
  }
}

// Arguments: outer sizes of the time-graph window and of the spectrum window.
void BM_plancher(benchmark::State& etat)
{
  fenetreenregistreuse graphe(static_cast<int>(etat.range(0)), static_cast<int>(etat.range(1)));
  fenetreenregistreuse spectres(static_cast<int>(etat.range(2)), static_cast<int>(etat.range(3)));
  etatsynth e = etatdessin(graphe);
  const dimensions t = tailletemps(graphe);
  retrace(e, {graphe, spectres}, true, t.W, t.H);
  const dimensions s = taillespectre(spectres);
  QImage a(t.W, t.H, QImage::Format_ARGB32_Premultiplied), b(s.W, s.H, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : etat) {
    plancher(*graphe.img.picture, a);
    plancher(*spectres.img.picture, b);
  }
}
#endif

} // namespace

#ifdef HF_PLANCHER
// The same sizes as BM_retrace, the start sizes first: the ratio refresh / floor from one run.
BENCHMARK(BM_plancher)
    ->Args({466, 283, 565, 288})
    ->Args({1920, 1080, 1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
#endif

// 600 x 400, and full HD (the picture of a 1920 x 1080 window).
BENCHMARK(BM_bode)
    ->Args({600, 400})
    ->Args({1890, 970})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Start sizes (time graph drawn at 436 x 173, spectrum at 515 x 188) and full HD (1890 x 970,
// 1870 x 980).
BENCHMARK(BM_retrace)
    ->Args({466, 283, 565, 288})
    ->Args({1920, 1080, 1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
