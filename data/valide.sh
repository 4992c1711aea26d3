#!/bin/sh
# Checks the desktop entry and the AppStream metainfo with their validators.
# Usage: valide.sh FILE.desktop FILE.metainfo.xml
# Exits 77 (the test is then reported as skipped) when a validator is not installed.
set -u
bureau=$1
metainfo=$2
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

if [ -n "$manque" ]; then
  echo "skipped, not installed:$manque"
  exit 77
fi
