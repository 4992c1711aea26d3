#!/usr/bin/env bash
# Screenshots of the windows, taken on a virtual screen: the square preset through a low-pass
# filter (set from the command line), its ideal waveform and harmonic 1 shown, both spectra with
# their values, the dialog, the measurements, the filter response of each filter type.
# Needs xvfb, xdotool and imagemagick; writes docs/*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/harmonie ] || { echo "build first: scripts/run.sh or scripts/test.sh" >&2; exit 1; }

# In French, as our users see it (the locale made for the tests when the system lacks it).
if [ -e build/locales/fr_FR.UTF-8/LC_NUMERIC ]; then
  export LOCPATH=$PWD/build/locales
fi
export LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8

plan=$(mktemp)
trap 'rm -f "$plan"' EXIT
export HF_PLAN=$plan
xvfb-run -a -s "-screen 0 1366x900x24" bash -c '
  set -euo pipefail
  # Where a named part of a window is (its title matching $1), as the program wrote it: x y w h.
  place() {
    for essai in $(seq 50); do
      ligne=$(awk -F"\t" -v f="$1" -v n="$2" "\$1 ~ f && \$2 == n { print \$3, \$4, \$5, \$6; exit }" "$HF_PLAN")
      [ -n "$ligne" ] && { echo "$ligne"; return; }
      sleep 0.1
    done
    echo "no $2 in $1" >&2; return 1
  }
  centre() { read -r x y w h <<< "$(place "$1" "$2")"; echo $(( x + w / 2 )) $(( y + h / 2 )); }
  clic() { xdotool mousemove --window "$synth" $(centre "^Synthese" "$1") click 1; sleep 0.4; }
  raccourci() { xdotool windowfocus --sync "$synth" key --clearmodifiers "$1"; sleep 0.8; }
  build/harmonie --preset C --filtre B --f0 150 --m 0,3 & pid=$!
  synth=$(xdotool search --sync --name "Synthese de signaux")
  sleep 1
  clic lampesignalideal
  clic voir1               # harmonic 1 shown alone
  clic lampespectreentree
  clic lampespectresortie
  spectre=$(xdotool search --sync --onlyvisible --name "Spectre\(s\)" | head -1)
  graphe=$(xdotool search --name "Graphes temporels" | head -1)
  xdotool windowmove "$spectre" 800 300; sleep 0.5
  xdotool mousemove --window "$spectre" $(centre "^Spectre" valeurs) click 1; sleep 0.4
  import -window "$synth" docs/fenetre-synthese.png
  import -window "$graphe" docs/fenetre-graphes.png
  import -window "$spectre" docs/fenetre-spectres.png
  import -window root docs/ecran.png
  clic parametres
  sleep 0.5
  dialogue=$(xdotool search --name "^Parametres$" | head -1)
  import -window "$dialogue" docs/fenetre-parametres.png
  raccourci ctrl+m                                                           # "Mesures"
  mesures=$(xdotool search --sync --onlyvisible --name "^Mesures$" | head -1)
  import -window "$mesures" docs/fenetre-mesures.png
  kill $pid
  wait $pid || true
  # The filter response of each filter type, the square wave on it.
  for filtre in S:sans B:passe-bas H:passe-haut P:passe-bande C:coupe-bande; do
    : > "$HF_PLAN"
    build/harmonie --preset C --filtre "${filtre%%:*}" --f0 300 --m 0,2 & pid=$!
    synth=$(xdotool search --sync --name "Synthese de signaux")
    sleep 1
    raccourci ctrl+r                                                         # "Réponse du filtre"
    bode=$(xdotool search --sync --onlyvisible --name "^Réponse du filtre$" | head -1)
    import -window "$bode" "docs/bode-${filtre#*:}.png"
    kill $pid
    wait $pid || true
  done
'
echo "written: docs/fenetre-*.png docs/bode-*.png docs/ecran.png"
