#!/usr/bin/env bash
# Builds everything and runs every test.
#   scripts/test.sh                 the normal build (build/) and every test, then the
#                                   toolkit-free tests compiled to WebAssembly (build-web/)
#   scripts/test.sh --sanitizers    the same tests built with AddressSanitizer and
#                                   UndefinedBehaviorSanitizer (build-san/); any report fails
#   scripts/test.sh --clang         everything built by Clang in Release (-O3) with AddressSanitizer
#                                   and UndefinedBehaviorSanitizer (build-clang/), every test but the
#                                   end-to-end ones (the program's windows, which the normal build's
#                                   run checks): the optimizer's code and the sanitizers in one run;
#                                   any report fails
#   scripts/test.sh --fuzz [SECS]   each libFuzzer target for SECS seconds (60) from the seed
#                                   corpus in fuzz/corpus (clang, build-fuzz/); a crash, a hang,
#                                   a leak or a sanitizer report fails
# Every build here treats warnings as errors (HF_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-normal}
scripts/paquets.sh

case "$mode" in
normal)
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHF_WERROR=ON >/dev/null
  cmake --build build -j2
  ctest --test-dir build --output-on-failure -j2
  # Once more in the French locale of our users (decimal comma), made without root if missing.
  locales=build/locales
  if [ ! -e "$locales/fr_FR.UTF-8/LC_NUMERIC" ]; then
    mkdir -p "$locales"
    localedef -i fr_FR -f UTF-8 "$locales/fr_FR.UTF-8"
  fi
  echo "The same tests in the locale fr_FR.UTF-8:"
  LOCPATH=$PWD/$locales LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 HF_LOCALE_VIRGULE=exigee \
    ctest --test-dir build --output-on-failure -j2
  # The toolkit-free suite compiled to WebAssembly by Debian's emscripten, run under node: the
  # browser's build passes the same assertions. Debian keeps emscripten's JavaScript modules in
  # /usr/share/nodejs, where a node installed from elsewhere does not look by itself.
  echo "The toolkit-free tests compiled to WebAssembly, under node:"
  export NODE_PATH=/usr/share/nodejs
  # The page's pictures are checked against the desktop's by build/tests/pixelsbureau.
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DHF_WERROR=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" -DHF_PIXELSBUREAU="$PWD/build/tests/pixelsbureau" >/dev/null
  cmake --build build-web -j2
  ctest --test-dir build-web --output-on-failure
  ;;
--sanitizers)
  cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHF_SANITIZE=ON -DHF_BENCH=OFF \
    -DHF_WERROR=ON >/dev/null
  cmake --build build-san -j2
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # The end-to-end checks are left to the normal pass: on a real X server the system's own
  # keyboard library trips the strict string checks at start-up, before any code of ours runs.
  ctest --test-dir build-san --output-on-failure -j2 -E '^bout_en_bout[.]'
  ;;
--clang)
  CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DHF_SANITIZE=ON -DHF_BENCH=OFF \
    -DHF_WERROR=ON >/dev/null
  cmake --build build-clang -j2
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir build-clang --output-on-failure -j2 -E '^bout_en_bout[.]'
  ;;
--fuzz)
  secondes=${2:-60}
  CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHF_FUZZ=ON -DHF_UI=OFF \
    -DBUILD_TESTING=OFF -DHF_BENCH=OFF -DHF_WERROR=ON >/dev/null
  cmake --build build-fuzz -j2
  travail=$(mktemp -d)
  trap 'rm -rf "$travail"' EXIT
  cibles=0
  for source in fuzz/fuzz_*.cpp; do
    cible=$(basename "$source" .cpp)
    cible=${cible#fuzz_}
    cibles=$((cibles + 1))
    mkdir -p "$travail/$cible"
    echo "fuzz_$cible: $secondes s"
    if ! build-fuzz/fuzz/fuzz_$cible -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$travail/$cible" "fuzz/corpus/$cible" >"$travail/$cible.log" 2>&1; then
      tail -n 60 "$travail/$cible.log"
      echo "fuzz_$cible FAILED"
      exit 1
    fi
    grep -E "^stat::number_of_executed_units" "$travail/$cible.log" | sed "s/^/  fuzz_$cible /"
  done
  echo "fuzzing: $cibles targets passed"
  ;;
*)
  echo "usage: scripts/test.sh [--sanitizers | --clang | --fuzz [seconds]]" >&2
  exit 2
  ;;
esac
