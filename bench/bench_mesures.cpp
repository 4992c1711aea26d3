// Cost of the "Mesures" window following one refresh: the measurements computed, their texts
// made and put in the window's tables. At the start state a refresh moves one slider step (rank 3
// between 0 and 5 %, so that texts change every time); the demanding state has twelve harmonics
// through a low-pass filter.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "bench/etatexigeant.h"
#include "commandline/sansfenetres.h"
#include "physics/mesures.h"
#include "ui/fenetremesuresqt.h"

using namespace harmonie;

namespace {

etatsynth etatdepart()
{
  etatsynth e;
  e.filtre = typefiltre::sans;
  return e;
}

etatsynth etatde(benchmark::State& etat) { return etat.range(0) == 0 ? etatdepart() : etatexigeant(); }

// The computation alone.
void BM_calculmesures(benchmark::State& etat)
{
  etatsynth e = etatde(etat);
  for (auto _ : etat) {
    e.amp[3] = e.amp[3] == 0 ? 5 : 0;
    benchmark::DoNotOptimize(calculmesures(e));
  }
}

// What the window does at each refresh while it is open.
void BM_mesures(benchmark::State& etat)
{
  etatsynth e = etatde(etat);
  servicesmuets s;
  const conventionnombres n = conventionnombres::francaise();
  fenetremesures logique(e, s, n);
  fenetremesuresqt f(logique);
  logique.montre();
  f.synchronise();
  for (auto _ : etat) {
    e.amp[3] = e.amp[3] == 0 ? 5 : 0;
    f.synchronise();
  }
}

} // namespace

// Argument: 0 the start state, 1 the demanding state.
BENCHMARK(BM_calculmesures)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_mesures)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
