// Cost of the computation behind every refresh: filter output then value range.
#include <benchmark/benchmark.h>

#include "synth/extremes.h"
#include "synth/filtres.h"

namespace {
etatsynth etatexigeant()
{
  etatsynth e;
  e.typesignal = 'C';
  e.typefiltre = 'B';
  e.f0 = 350;
  e.amort = 0.3;
  e.voirsortie = true;
  e.voirsignal = true;
  for (std::size_t n = 1; n <= 12; ++n) {
    e.amp[n] = 100.0 / static_cast<double>(n);
    e.phase[n] = n % 2 ? 0 : 90;
  }
  e.voirharmo[1] = e.voirharmo[3] = e.voirharmo[5] = true;
  e.positionmoy = [] { return 25; };
  e.valmoy = 0.25;
  return e;
}
} // namespace

static void BM_calculsortie_calculextremes(benchmark::State& etat)
{
  etatsynth e = etatexigeant();
  for (auto _ : etat) {
    calculsortie(e);
    calculextremes(e);
    benchmark::DoNotOptimize(e.ymax);
  }
}
BENCHMARK(BM_calculsortie_calculextremes);

BENCHMARK_MAIN();
