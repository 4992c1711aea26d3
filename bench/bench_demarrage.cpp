// Start-up time: from the start of the program's process to the end of the first painting of
// its time graph (the program, run with HF_DEMARRAGE=quitte, ends right after it). Run on the
// display the environment gives (offscreen when there is none).
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

void BM_demarrage(benchmark::State& etat)
{
  setenv("HF_DEMARRAGE", "quitte", 1);
  if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  char programme[] = HF_PROGRAMME;
  char* arguments[] = {programme, nullptr};
  for (auto _ : etat) {
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, programme, nullptr, nullptr, arguments, environ) != 0) {
      etat.SkipWithError("le programme ne démarre pas");
      break;
    }
    int statut = 0;
    waitpid(pid, &statut, 0);
    const auto fin = std::chrono::steady_clock::now();
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
      etat.SkipWithError("le programme ne s'est pas terminé normalement");
      break;
    }
    etat.SetIterationTime(std::chrono::duration<double>(fin - debut).count());
  }
}

} // namespace

BENCHMARK(BM_demarrage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
