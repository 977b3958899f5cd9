#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when any is missing.
# scripts/deps.sh fuzz: also what the fuzz targets need (clang and its libFuzzer runtime).
# scripts/deps.sh package: also lintian, which scripts/package.sh runs on the package.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-image-formats-plugins
  libpng-dev libjpeg62-turbo-dev libgif-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libjpeg-turbo-progs
  fonts-noto-cjk fonts-ipafont-gothic qt6-translations-l10n
  qt6-multimedia-dev libfluidsynth-dev timgm6mb-soundfont
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly gstreamer1.0-libav
  pulseaudio pulseaudio-utils libpulse-dev
  help2man dpkg-dev appstream desktop-file-utils shared-mime-info libglib2.0-bin bash-completion
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi
if [ "${1:-}" = package ]; then
  packages+=(lintian)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
