#!/usr/bin/env bash
# Checks the Debian package from end to end: builds the program in Release (build-deb/), makes the
# .deb with cpack, installs it with apt-get, starts the installed program with its menu entry's
# command on a virtual screen, waits for the synthesizer window, ends the program and removes the
# package. Needs root or sudo. Any failure ends the script with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."

paquet=harmonie-et-filtre
entree=/usr/share/applications/fr.harmonieetfiltre.harmonie.desktop
titre="Synthese de signaux périodiques et filtrage"

scripts/paquets.sh
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DHF_BENCH=OFF \
  -DHF_WERROR=ON >/dev/null
cmake --build build-deb -j2
rm -f build-deb/${paquet}_*.deb
(cd build-deb && cpack -G DEB >/dev/null)
debs=(build-deb/"${paquet}"_*.deb)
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

journal=$(mktemp)
export commande titre journal
if ! xvfb-run -a -s "-screen 0 1366x900x24" bash -c "$(declare -f essaie); essaie"; then
  echo "--- the program said:" >&2
  cat "$journal" >&2
  rm -f "$journal"
  exit 1
fi
rm -f "$journal"
echo "$(basename "$deb"): installed, started from its menu entry ($commande), window \"$titre\" shown"
