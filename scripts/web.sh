#!/usr/bin/env bash
# Builds the browser's edition with Debian's emscripten into build-web/site/: open
# build-web/site/index.html in any browser (double-click), or serve the folder as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/paquets.sh
# Debian keeps emscripten's JavaScript modules in /usr/share/nodejs, where a node installed from
# elsewhere does not look by itself.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
cmake --build build-web -j2 --target harmonieweb pageweb
echo "The page: $PWD/build-web/site/index.html"
