#!/bin/sh
# Checks the desktop entry and the AppStream metainfo with their validators, and that the MIME
# database made with the setup files' type recognizes a setup file by its name and by its first
# line (the example given, under a name without extension).
# Usage: valide.sh FILE.desktop FILE.metainfo.xml MIME.xml SETUP-FILE
# Exits 77 (the test is then reported as skipped) when a validator is not installed.
set -u
bureau=$1
metainfo=$2
mime=$3
exemple=$4
type=application/x-harmonie-et-filtre
manque=""

if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$bureau" || exit 1
else
  manque="$manque desktop-file-validate (package desktop-file-utils)"
fi

if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$metainfo" || exit 1
else
  manque="$manque appstreamcli (package appstream)"
fi

if command -v update-mime-database >/dev/null 2>&1 && command -v gio >/dev/null 2>&1; then
  base=$(mktemp -d)
  trap 'rm -rf "$base"' EXIT
  mkdir -p "$base/mime/packages" "$base/essai"
  cp "$mime" "$base/mime/packages/"
  update-mime-database "$base/mime" || exit 1
  cp "$exemple" "$base/essai/premiere-ligne"
  printf 'pas des réglages\n' >"$base/essai/nom.harmonie"
  for f in premiere-ligne nom.harmonie; do
    trouve=$(XDG_DATA_DIRS="$base:/usr/share" gio info -a standard::content-type "$base/essai/$f" |
      sed -n 's/^ *standard::content-type: //p')
    if [ "$trouve" != "$type" ]; then
      echo "$f: type '$trouve', not $type" >&2
      exit 1
    fi
  done
else
  manque="$manque update-mime-database and gio (packages shared-mime-info, libglib2.0-bin)"
fi

if [ -n "$manque" ]; then
  echo "skipped, not installed:$manque"
  exit 77
fi
