#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages that building, testing and running need and that
# are missing. Does nothing (and needs no network) when everything is already there.
set -euo pipefail

paquets=(
  g++ cmake make pkg-config libxcb1-dev
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-translations-l10n qt6-l10n-tools
  libgtest-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth xclip xdotool
  openbox x11-utils imagemagick locales python3
  poppler-utils
  clang libclang-rt-14-dev
  desktop-file-utils appstream shared-mime-info libglib2.0-bin
  dpkg-dev file
  pulseaudio pulseaudio-utils dbus-daemon
  emscripten googletest nodejs
  chromium chromium-driver python3-selenium
)

manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    manquants+=("$p")
  fi
done

if ((${#manquants[@]})); then
  echo "Installing missing packages: ${manquants[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
