#!/usr/bin/env bash
# Screenshots of the windows, taken on a virtual screen: the square preset through a low-pass
# filter (set from the command line), its ideal waveform and harmonic 1 shown, both spectra with
# their values, the dialog, the measurements, the filter response of each filter type.
# Needs xvfb, xdotool and imagemagick; writes docs/*.png.
#   scripts/captures.sh         in French, as our users see it
#   scripts/captures.sh en      the English program, docs/*-en.png
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/harmonie ] || { echo "build first: scripts/run.sh or scripts/test.sh" >&2; exit 1; }

if [ "${1:-fr}" = en ]; then
  export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 SUFFIXE=-en
  export T_SYNTH="Periodic signal synthesis" T_SPECTRE="^Spectra$" T_GRAPHE="^Time graphs$"
  export T_PARAM="^Settings$" T_MESURES="^Measurements$" T_BODE="^Filter response$"
else
  # The locale made for the tests when the system lacks it.
  if [ -e build/locales/fr_FR.UTF-8/LC_NUMERIC ]; then
    export LOCPATH=$PWD/build/locales
  fi
  export LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 SUFFIXE=
  export T_SYNTH="Synthese de signaux" T_SPECTRE="Spectre\(s\)" T_GRAPHE="Graphes temporels"
  export T_PARAM="^Parametres$" T_MESURES="^Mesures$" T_BODE="^Réponse du filtre$"
fi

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
  clic() { xdotool mousemove --window "$synth" $(centre "^$T_SYNTH" "$1") click 1; sleep 0.4; }
  raccourci() { xdotool windowfocus --sync "$synth" key --clearmodifiers "$1"; sleep 0.8; }
  build/harmonie --preset C --filtre B --f0 150 --m 0,3 & pid=$!
  synth=$(xdotool search --sync --name "$T_SYNTH")
  sleep 1
  clic lampesignalideal
  clic voir1               # harmonic 1 shown alone
  clic lampespectreentree
  clic lampespectresortie
  spectre=$(xdotool search --sync --onlyvisible --name "$T_SPECTRE" | head -1)
  graphe=$(xdotool search --name "$T_GRAPHE" | head -1)
  xdotool windowmove "$spectre" 800 300; sleep 0.5
  xdotool mousemove --window "$spectre" $(centre "$T_SPECTRE" valeurs) click 1; sleep 0.4
  import -window "$synth" docs/fenetre-synthese$SUFFIXE.png
  import -window "$graphe" docs/fenetre-graphes$SUFFIXE.png
  import -window "$spectre" docs/fenetre-spectres$SUFFIXE.png
  import -window root docs/ecran$SUFFIXE.png
  clic parametres
  sleep 0.5
  dialogue=$(xdotool search --name "$T_PARAM" | head -1)
  import -window "$dialogue" docs/fenetre-parametres$SUFFIXE.png
  raccourci ctrl+m                                                           # "Mesures"
  mesures=$(xdotool search --sync --onlyvisible --name "$T_MESURES" | head -1)
  import -window "$mesures" docs/fenetre-mesures$SUFFIXE.png
  kill $pid
  wait $pid || true
  # The filter response of each filter type, the square wave on it.
  for filtre in S:sans B:passe-bas H:passe-haut P:passe-bande C:coupe-bande; do
    : > "$HF_PLAN"
    build/harmonie --preset C --filtre "${filtre%%:*}" --f0 300 --m 0,2 & pid=$!
    synth=$(xdotool search --sync --name "$T_SYNTH")
    sleep 1
    raccourci ctrl+r                                                         # "Réponse du filtre"
    bode=$(xdotool search --sync --onlyvisible --name "$T_BODE" | head -1)
    import -window "$bode" "docs/bode-${filtre#*:}$SUFFIXE.png"
    kill $pid
    wait $pid || true
  done
'
echo "written: docs/fenetre-*$SUFFIXE.png docs/bode-*$SUFFIXE.png docs/ecran$SUFFIXE.png"
