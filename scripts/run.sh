#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/paquets.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target harmonie

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
harmonie et filtre is a desktop program and no display was found (DISPLAY and WAYLAND_DISPLAY
are not set). Run it from a graphical session, or on a virtual screen:

  xvfb-run -a -s "-screen 0 1366x900x24" build/harmonie

The program is built: build/harmonie
MSG
  exit 1
fi
exec build/harmonie "$@"
