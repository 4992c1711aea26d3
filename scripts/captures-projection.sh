#!/usr/bin/env bash
# Screenshots of the projected class, on virtual screens of 1366 x 768 and 1024 x 768 under the
# openbox window manager (the windows' places are the window manager's frames): the square preset
# through a low-pass filter at 150 Hz, m = 0,3, both spectra shown, started with --projection.
# Needs xvfb, openbox, xdotool and imagemagick; writes docs/projection.png and
# docs/projection-1024.png.
#   scripts/captures-projection.sh       in French, as our users see it
#   scripts/captures-projection.sh en    the English program, docs/projection-en.png, docs/projection-1024-en.png
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/harmonie ] || { echo "build first: scripts/run.sh or scripts/test.sh" >&2; exit 1; }

if [ "${1:-fr}" = en ]; then
  export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8
  suffixe=-en titre="^Periodic signal synthesis" spectre="^Spectra$"
else
  # The locale made for the tests when the system lacks it.
  if [ -e build/locales/fr_FR.UTF-8/LC_NUMERIC ]; then
    export LOCPATH=$PWD/build/locales
  fi
  export LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8
  suffixe= titre="^Synthese de signaux" spectre="^Spectre\(s\)$"
fi

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
# The lesson: the command line writes it, both spectra switched on.
build/harmonie --preset C --filtre B --f0 150 --m 0,3 --enregistre "$dossier/classe.harmonie" 2>/dev/null
sed -i 's/^spectreentree = non/spectreentree = oui/; s/^spectresortie = non/spectresortie = oui/' \
  "$dossier/classe.harmonie"

capture() { # WIDTH HEIGHT FILE
  exec 3> >(cat > "$dossier/affichage")
  Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp -br -noreset 2>/dev/null & xvfb=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$dossier/affichage" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$dossier/affichage")"
  openbox --sm-disable >/dev/null 2>&1 & wm=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
  XDG_CONFIG_HOME=$dossier build/harmonie "$dossier/classe.harmonie" --projection 2>/dev/null & pid=$!
  xdotool search --sync --onlyvisible --name "$titre" >/dev/null
  xdotool search --sync --onlyvisible --name "$spectre" >/dev/null
  sleep 3 # framed, laid out for the projection, drawn at their sizes
  xdotool mousemove "$(( $1 - 1 ))" "$(( $2 - 1 ))" # the pointer off the windows
  import -window root "$3"
  kill "$pid" "$wm" "$xvfb"
  wait "$pid" "$wm" "$xvfb" 2>/dev/null || true
  rm -f "$dossier/affichage"
}
capture 1366 768 "docs/projection$suffixe.png"
capture 1024 768 "docs/projection-1024$suffixe.png"
echo "written: docs/projection$suffixe.png docs/projection-1024$suffixe.png"
