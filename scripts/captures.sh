#!/usr/bin/env bash
# Screenshots of the four windows, taken on a virtual screen after a few clicks:
# the square preset with its ideal waveform, both spectra with their values, the dialog.
# Needs xvfb, xdotool and imagemagick; writes docs/*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/harmonie ] || { echo "build first: scripts/run.sh or scripts/test.sh" >&2; exit 1; }

xvfb-run -a -s "-screen 0 1366x900x24" bash -c '
  build/harmonie & pid=$!
  synth=$(xdotool search --sync --name "Synthese de signaux")
  sleep 1
  clic() { xdotool mousemove "$1" "$2" click 1; sleep 0.4; }
  clic 139 316     # preset "Carré"
  clic 412 348     # "voir signal"
  clic 119 400     # harmonic 1 shown alone
  clic 548 360     # low-pass filter
  clic 579 520     # f0 typed: 150 Hz
  xdotool key ctrl+a type 150; xdotool key Return; sleep 0.4
  clic 715 631     # damping about 0.3
  spectre=$(xdotool search --name "Spectre\(s\)" | head -1 || true)
  clic 540 707     # input spectrum
  clic 548 731     # output spectrum
  spectre=$(xdotool search --sync --onlyvisible --name "Spectre\(s\)" | head -1)
  graphe=$(xdotool search --name "Graphes temporels" | head -1)
  xdotool windowmove "$spectre" 800 300; sleep 0.5
  clic 976 328     # "Valeurs"
  import -window "$synth" docs/fenetre-synthese.png
  import -window "$graphe" docs/fenetre-graphes.png
  import -window "$spectre" docs/fenetre-spectres.png
  import -window root docs/ecran.png
  clic 459 376     # "Parametres"
  sleep 0.5
  dialogue=$(xdotool search --name "^Parametres$" | head -1)
  import -window "$dialogue" docs/fenetre-parametres.png
  kill $pid
'
echo "written: docs/fenetre-*.png docs/ecran.png"
