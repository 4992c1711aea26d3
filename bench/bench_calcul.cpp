// Cost of the computation behind every refresh: filter output then value range.
#include <benchmark/benchmark.h>

#include "bench/etatexigeant.h"
#include "drawings/plagetemps.h"
#include "physics/filtres.h"

using namespace harmonie;


static void BM_calculsortie_calculextremes(benchmark::State& etat)
{
  etatsynth e = etatexigeant();
  memoiresinus sinus;
  for (auto _ : etat) {
    calculsortie(e);
    calculextremes(e, sinus);
    benchmark::DoNotOptimize(e.ymax);
  }
}
BENCHMARK(BM_calculsortie_calculextremes);

BENCHMARK_MAIN();
