#!/usr/bin/env bash
# Screenshots of the windows, taken on a virtual screen: the square preset through a low-pass
# filter (set from the command line), its ideal waveform and harmonic 1 shown, both spectra with
# their values, the dialog, the measurements, the filter response of each filter type.
# Needs xvfb, xdotool and imagemagick; writes docs/*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/harmonie ] || { echo "build first: scripts/run.sh or scripts/test.sh" >&2; exit 1; }

xvfb-run -a -s "-screen 0 1366x900x24" bash -c '
  build/harmonie --preset C --filtre B --f0 150 --m 0,3 & pid=$!
  synth=$(xdotool search --sync --name "Synthese de signaux")
  sleep 1
  # Points of the controls area, below the menu bar.
  menus=$(( $(xwininfo -id "$synth" | sed -n "s/^ *Height: *//p") - 465 ))
  clic() { xdotool mousemove --window "$synth" "$1" $(( $2 + menus )) click 1; sleep 0.4; }
  clic 409 48      # "voir signal"
  clic 116 100     # harmonic 1 shown alone
  clic 537 407     # input spectrum
  clic 545 431     # output spectrum
  spectre=$(xdotool search --sync --onlyvisible --name "Spectre\(s\)" | head -1)
  graphe=$(xdotool search --name "Graphes temporels" | head -1)
  xdotool windowmove "$spectre" 800 300; sleep 0.5
  xdotool mousemove --window "$spectre" 180 30 click 1; sleep 0.4   # "Valeurs"
  import -window "$synth" docs/fenetre-synthese.png
  import -window "$graphe" docs/fenetre-graphes.png
  import -window "$spectre" docs/fenetre-spectres.png
  import -window root docs/ecran.png
  clic 456 76      # "Parametres"
  sleep 0.5
  dialogue=$(xdotool search --name "^Parametres$" | head -1)
  import -window "$dialogue" docs/fenetre-parametres.png
  xdotool mousemove --window "$synth" 30 $(( menus / 2 )) click 1; sleep 0.5   # "Outils"
  xdotool key m; sleep 0.8                                                   # "Mesures"
  mesures=$(xdotool search --sync --onlyvisible --name "^Mesures$" | head -1)
  import -window "$mesures" docs/fenetre-mesures.png
  kill $pid
  # The filter response of each filter type, the square wave on it.
  for filtre in S:sans B:passe-bas H:passe-haut P:passe-bande C:coupe-bande; do
    build/harmonie --preset C --filtre "${filtre%%:*}" --f0 300 --m 0,2 & pid=$!
    synth=$(xdotool search --sync --name "Synthese de signaux")
    sleep 1
    menus=$(( $(xwininfo -id "$synth" | sed -n "s/^ *Height: *//p") - 465 ))
    xdotool mousemove --window "$synth" 30 $(( menus / 2 )) click 1; sleep 0.5   # "Outils"
    xdotool key r; sleep 0.8                                                   # "Réponse du filtre"
    bode=$(xdotool search --sync --onlyvisible --name "^Réponse du filtre$" | head -1)
    import -window "$bode" "docs/bode-${filtre#*:}.png"
    kill $pid
    wait $pid || true
  done
'
echo "written: docs/fenetre-*.png docs/bode-*.png docs/ecran.png"
