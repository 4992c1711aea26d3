// Cost of the pictures: one full refresh (retrace with a new value range) drawing both graphs on
// Qt images with a demanding state (twelve harmonics, a filter, three harmonics and the ideal
// waveform shown, both spectra shown), the bare QPainter drawing of the same pictures, and whole
// user actions in the desktop program with every window open.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <vector>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "bench/etatexigeant.h"
#include "commandline/sansfenetres.h"
#include "physics/filtres.h"
#include "physics/mesures.h"
#include "windows/programme.h"
#include "drawings/bode.h"
#include "ui/applicationqt.h"
#include "ui/imageqt.h"
#ifdef HF_PLANCHER
#include <QImage>
#include <QPainter>

#include "tests/support/enregistreur.h"
#include "ui/couleurqt.h"
#endif

using namespace harmonie;

namespace {

// The program without widgets, its time-graph and spectrum windows at given outer sizes,
// drawing a demanding state with both spectra and their values on images of the given kind at
// every refresh.
template <class Image>
struct deuxfenetres {
  deuxfenetres(int lt, int ht, int ls, int hs)
  {
    e = etatexigeant();
    temps.prendstaille(lt, ht);
    spectres.prendstaille(ls, hs);
    e.spectreentree = true;
    e.spectresortie = true;
    e.voirvaleurs = true;
  }
  servicesmuets s;
  Image it, is, ib;
  programme p{s, {it, is, ib}};
  etatsynth& e = p.etat;
  fenetretemps& temps = p.temps;
  fenetrespectres& spectres = p.spectres;
};

// What changes before each refresh: the amplitude of rank 3 (a slider step: the sines of the
// curves are those of the previous refresh), f0 (the output's phases change: its sines are
// computed anew), the frequency (every sine computed anew).
enum class modification { amplitude, f0, frequence };

// One step of a change.
void change(etatsynth& e, modification quoi, long long pas)
{
  switch (quoi) {
  case modification::amplitude:
    e.amp[3] = static_cast<double>(pas % 2 == 0 ? 33 : 34);
    break;
  case modification::f0:
    e.f0 = 350 + static_cast<double>(pas % 1000000) * 1e-4;
    break;
  case modification::frequence:
    e.frequence = 100 + static_cast<int>(pas % 100000);
    break;
  }
}

// Arguments: outer sizes of the time-graph window and of the spectrum window, the change, and
// whether the time graph shows the signal switched on (over its 10 periods) instead of the steady
// state.
void BM_retrace(benchmark::State& etat)
{
  deuxfenetres<imageqt> f(static_cast<int>(etat.range(0)), static_cast<int>(etat.range(1)),
                          static_cast<int>(etat.range(2)), static_cast<int>(etat.range(3)));
  const auto quoi = static_cast<modification>(etat.range(4));
  etatsynth& e = f.e;
  e.voirtransitoire = etat.range(5) != 0;
  long long pas = 0;
  for (auto _ : etat) {
    change(e, quoi, ++pas);
    f.temps.retrace(true);
  }
}

// One drawing of the Bode plot on a Qt image. Arguments: the picture's size.
void BM_bode(benchmark::State& etat)
{
  etatsynth e = etatexigeant();
  imageqt img;
  const int W = static_cast<int>(etat.range(0));
  const int H = static_cast<int>(etat.range(1));
  const dessin bode = dessinbode(conventionnombres::francaise());
  for (auto _ : etat) {
    dessinefenetre(bode, e, img, W, H);
  }
}

#ifdef HF_PLANCHER
// The floor: the same two pictures drawn with QPainter alone, from the operations one refresh
// makes (recorded once), with no computation: the background, the curves and lines (joined lines
// of one pen as one polyline), the texts.
void plancher(const enregistreur& r, QImage& img)
{
  const bool fond = !r.remplissages.empty() && r.remplissages.front().x1 <= 0 && r.remplissages.front().y1 <= 0 &&
                    r.remplissages.front().x2 >= img.width() && r.remplissages.front().y2 >= img.height();
  if (!fond) {
    img.fill(Qt::white);
  }
  QPainter p(&img);
  for (const remplissage& f : r.remplissages) {
    p.fillRect(QRect(QPoint(f.x1, f.y1), QPoint(f.x2 - 1, f.y2 - 1)), versqt(f.brosse));
  }
  QPolygon ligne;
  for (std::size_t i = 0; i < r.traits.size(); ++i) {
    const trait& t = r.traits[i];
    if (ligne.isEmpty()) {
      ligne << QPoint(t.x1, t.y1);
    }
    ligne << QPoint(t.x2, t.y2);
    const bool suite = i + 1 < r.traits.size() && r.traits[i + 1].x1 == t.x2 && r.traits[i + 1].y1 == t.y2 &&
                       r.traits[i + 1].crayon == t.crayon && r.traits[i + 1].style == t.style &&
                       r.traits[i + 1].epaisseur == t.epaisseur;
    if (!suite) {
      p.setPen(QPen(versqt(t.crayon), t.epaisseur, t.style == stylecrayon::pointille ? Qt::DotLine : Qt::SolidLine));
      p.drawPolyline(ligne);
      ligne.clear();
    }
  }
  p.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  for (const textetrace& t : r.textes) {
    p.setPen(versqt(t.couleurtexte));
    p.drawText(t.x, t.y + 11, QString::fromStdString(t.texte));
  }
}

// The two pictures of a refresh as recorded once, and the images the floor draws them on.
struct plancherenregistre {
  plancherenregistre(int lt, int ht, int ls, int hs, bool transitoire) : f(lt, ht, ls, hs)
  {
    f.e.voirtransitoire = transitoire;
    f.temps.retrace(true);
    const dimensions t = tailleimage(f.temps);
    const dimensions s = taillespectre(f.spectres);
    a = QImage(t.W, t.H, QImage::Format_ARGB32_Premultiplied);
    b = QImage(s.W, s.H, QImage::Format_ARGB32_Premultiplied);
  }
  void dessine()
  {
    plancher(*f.it.picture, a);
    plancher(*f.is.picture, b);
  }
  deuxfenetres<imageenregistreuse> f;
  QImage a, b;
};

// Arguments: outer sizes of the time-graph window and of the spectrum window, and whether the
// time graph shows the signal switched on (the floor of BM_retrace's cases with the same last
// argument).
void BM_plancher(benchmark::State& etat)
{
  plancherenregistre p(static_cast<int>(etat.range(0)), static_cast<int>(etat.range(1)),
                       static_cast<int>(etat.range(2)), static_cast<int>(etat.range(3)), etat.range(4) != 0);
  for (auto _ : etat) {
    p.dessine();
  }
}

// A refresh against its floors, in turn within each iteration, so that the machine's slow spells
// weigh on both alike: the counters are the refresh's time over the steady pictures' floor
// (rapport_stable) and over the floor of the same pictures (rapport_propre, the switched-on ones
// for a switched-on case). Arguments: those of BM_retrace.
void BM_rapport(benchmark::State& etat)
{
  const int lt = static_cast<int>(etat.range(0)), ht = static_cast<int>(etat.range(1));
  const int ls = static_cast<int>(etat.range(2)), hs = static_cast<int>(etat.range(3));
  const bool transitoire = etat.range(5) != 0;
  deuxfenetres<imageqt> f(lt, ht, ls, hs);
  f.e.voirtransitoire = transitoire;
  const auto quoi = static_cast<modification>(etat.range(4));
  plancherenregistre stable(lt, ht, ls, hs, false), propre(lt, ht, ls, hs, transitoire);
  using horloge = std::chrono::steady_clock;
  horloge::duration rafraichi{}, plancherstable{}, plancherpropre{};
  long long pas = 0;
  for (auto _ : etat) {
    change(f.e, quoi, ++pas);
    const auto t0 = horloge::now();
    f.temps.retrace(true);
    const auto t1 = horloge::now();
    stable.dessine();
    const auto t2 = horloge::now();
    propre.dessine();
    const auto t3 = horloge::now();
    rafraichi += t1 - t0;
    plancherstable += t2 - t1;
    plancherpropre += t3 - t2;
  }
  const auto secondes = [](horloge::duration d) { return std::chrono::duration<double>(d).count(); };
  etat.counters["rapport_stable"] = secondes(rafraichi) / secondes(plancherstable);
  etat.counters["rapport_propre"] = secondes(rafraichi) / secondes(plancherpropre);
}
#endif

// The desktop program with every window open: both spectra, the output curve (on from the
// start), "Mesures" and "Réponse du filtre"; the graph windows at the given outer size (0: the
// sizes they open with).
struct toutouvert {
  applicationqt a;

  // peint: the windows are also painted after each action (Qt's repaint of every widget that
  // changed: instruments, tables, the pictures shown), as the screen's next frame would.
  toutouvert(int largeur, int hauteur, bool peint) : peint_(peint)
  {
    a.montre();
    a.logique.synthese.lampespectreentree.clic();
    a.logique.synthese.lampespectresortie.clic();
    a.montremesures();
    a.montrebode();
    a.actualisetout();
    if (largeur > 0) {
      for (fenetregrapheqt* w : {a.graphe.get(), a.spectres.get(), a.bode.get()}) {
        w->resize(largeur - fenetregrapheqt::cadrelargeur, hauteur - fenetregrapheqt::cadrehauteur);
      }
    }
    QApplication::processEvents();
    a.actualisetout();
  }
  // One click on a preset button, as the window reports it.
  void prereglage(int k)
  {
    a.logique.synthese.boutonforme(static_cast<formesignal>(k - 1)).clic();
    fin();
  }
  // What the windows do after every action.
  void fin()
  {
    a.actualisetout();
    if (peint_) {
      QApplication::processEvents();
    }
  }

private:
  bool peint_;
};

// "S" -> "C" -> "R": three preset loads. Arguments: the graph windows' outer size, painted.
void BM_prereglage(benchmark::State& etat)
{
  toutouvert t(static_cast<int>(etat.range(0)), static_cast<int>(etat.range(1)), etat.range(2) != 0);
  for (auto _ : etat) {
    t.prereglage(1);
    t.prereglage(2);
    t.prereglage(6);
  }
  etat.counters["chargement"] = benchmark::Counter(3, benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

// 100 steps of the fundamental's slider, each one action; the counters are the output spectra
// and the measurements computed per step (one each). Arguments: the graph windows' size, painted.
void BM_balayage(benchmark::State& etat)
{
  toutouvert t(static_cast<int>(etat.range(0)), static_cast<int>(etat.range(1)), etat.range(2) != 0);
  curseur& c = t.a.logique.synthese.rangs[1].amplitude;
  const unsigned long spectres = spectressortiecalcules(), mesures = mesurescalculees();
  long long pas = 0;
  for (auto _ : etat) {
    for (int i = 0; i < 100; ++i) {
      c.positionne(c.position() == 100 ? 0 : c.position() + 1);
      t.fin();
    }
    pas += 100;
  }
  const auto parpas = [pas](unsigned long n) { return pas > 0 ? static_cast<double>(n) / static_cast<double>(pas) : 0.0; };
  etat.counters["spectres_par_pas"] = parpas(spectressortiecalcules() - spectres);
  etat.counters["mesures_par_pas"] = parpas(mesurescalculees() - mesures);
}

// The fastest repetition: this shared machine has slow spells of its own, which the median of a
// few repetitions may catch for one case and not for the next.
double plusrapide(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

} // namespace

#ifdef HF_PLANCHER
// The same sizes as BM_retrace, the start sizes first: the ratio refresh / floor from one run.
BENCHMARK(BM_plancher)
    ->ArgsProduct({{466}, {283}, {565}, {288}, {0, 1}})
    ->ArgsProduct({{1920}, {1080}, {1920}, {1080}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", plusrapide)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_rapport)
    ->ArgsProduct({{466}, {283}, {565}, {288}, {0, 1, 2}, {0, 1}})
    ->ArgsProduct({{1920}, {1080}, {1920}, {1080}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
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
// 1870 x 980), each after the three changes.
BENCHMARK(BM_retrace)
    ->ArgsProduct({{466}, {283}, {565}, {288}, {0, 1, 2}, {0, 1}})
    ->ArgsProduct({{1920}, {1080}, {1920}, {1080}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", plusrapide)
    ->ReportAggregatesOnly(true);

// The cases of the whole actions: start sizes (the windows as they open) then full HD, each with
// the drawings alone, then with the windows painted.
void casactions(benchmark::internal::Benchmark* b)
{
  b->Args({0, 0, 0})
      ->Args({0, 0, 1})
      ->Args({1920, 1080, 0})
      ->Args({1920, 1080, 1})
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_prereglage)->Apply(casactions);
BENCHMARK(BM_balayage)->Apply(casactions);

int main(int argc, char** argv)
{
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QApplication app(argc, argv);
  installepolices();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
