#!/usr/bin/env bash
# Installs the Debian packages the editor and its tests need, skipping what is already there.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev librtmidi-dev libjack-jackd2-dev jackd2
      libgtest-dev libgmock-dev libbenchmark-dev clang lld
      xvfb xauth x11-utils x11-apps imagemagick ccache fonts-dejavu-core fonts-liberation)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
