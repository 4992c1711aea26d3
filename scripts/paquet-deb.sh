#!/usr/bin/env bash
# Checks the Debian package from end to end: builds the program in Release (build-deb/), or takes the
# build folder given (CI gives build/, whose program its tests have just passed), makes the
# .deb with cpack, installs it with apt-get, starts the installed program with its menu entry's
# command on a virtual screen, waits for the synthesizer window, ends the program; then checks that
# the desktop knows a setup file's type and opens it in the program (as a double-click in a file
# manager does, through gio), and removes the package. Needs root or sudo. Any failure ends the script with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."

paquet=harmonie-et-filtre
entree=/usr/share/applications/fr.harmonieetfiltre.harmonie.desktop
titre="Synthese de signaux périodiques et filtrage"

scripts/paquets.sh
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

construction=${1:-}
if [ -z "$construction" ]; then
  construction=build-deb
  cmake -S . -B "$construction" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DHF_BENCH=OFF \
    -DHF_WERROR=ON >/dev/null
elif [ ! -f "$construction/CMakeCache.txt" ]; then
  echo "no configured build in $construction" >&2
  exit 2
fi
cmake --build "$construction" -j2 --target harmonie
rm -f "$construction"/${paquet}_*.deb
(cd "$construction" && cpack -G DEB >/dev/null)
debs=("$construction"/"${paquet}"_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "cpack made no single ${paquet}_*.deb" >&2
  exit 1
fi
deb=$PWD/${debs[0]}
dpkg-deb --field "$deb" Package Version Architecture Section Depends

retire() {
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq "$paquet" >/dev/null || true
}
trap retire EXIT
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null

# The menu entry's command, without the field codes (%f, %U...) a launcher would expand.
commande=$(sed -n 's/^Exec=//p' "$entree" | sed 's/ *%[a-zA-Z]//g')
if [ -z "$commande" ]; then
  echo "no Exec line in $entree" >&2
  exit 1
fi
programme=$(command -v "${commande%% *}" || true)
if [ "$programme" != /usr/bin/harmonie ]; then
  echo "the entry's command '$commande' runs '$programme', not the installed /usr/bin/harmonie" >&2
  exit 1
fi

# On the virtual screen: start the program, wait for its window, check it still runs, end it.
essaie() {
  $commande >"$journal" 2>&1 &
  local pid=$!
  if ! timeout 20 xdotool search --sync --name "^$titre\$" >/dev/null; then
    echo "no window \"$titre\" within 20 s" >&2
    kill "$pid" 2>/dev/null || true
    return 1
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended by itself" >&2
    return 1
  fi
  kill "$pid"
  wait "$pid" || true
}

# A setup file: its type is the program's, the program is the one that opens it, and opening it
# as a file manager does starts the program on it (its name in the window's title).
dossier=$(mktemp -d)
fichier="$dossier/leçon.harmonie"
harmonie --preset C --enregistre "$fichier" 2>/dev/null
type=$(gio info -a standard::content-type "$fichier" | sed -n 's/^ *standard::content-type: //p')
if [ "$type" != application/x-harmonie-et-filtre ]; then
  echo "the setup file's type is '$type', not application/x-harmonie-et-filtre" >&2
  exit 1
fi
applications=$(gio mime application/x-harmonie-et-filtre)
if ! grep -q "^Default application.*: fr.harmonieetfiltre.harmonie.desktop$" <<<"$applications"; then
  echo "the program does not open its setup files:" >&2
  echo "$applications" >&2
  exit 1
fi
ouvre() {
  gio open "$fichier" >"$journal" 2>&1
  if ! timeout 20 xdotool search --sync --name "^$titre — leçon.harmonie\$" >/dev/null; then
    echo "no window \"$titre — leçon.harmonie\" within 20 s" >&2
    return 1
  fi
  pkill -x harmonie || true
}

journal=$(mktemp)
export commande titre journal fichier
if ! xvfb-run -a -s "-screen 0 1366x900x24" bash -c "$(declare -f essaie ouvre); essaie && ouvre"; then
  echo "--- the program said:" >&2
  cat "$journal" >&2
  rm -f "$journal"
  exit 1
fi
rm -f "$journal"
rm -rf "$dossier"
echo "$(basename "$deb"): installed, started from its menu entry ($commande), window \"$titre\" shown;"
echo "a setup file is of type $type, and opening it starts the program on it"
