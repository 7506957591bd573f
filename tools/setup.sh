#!/usr/bin/env bash
# Installs every Debian package Timberflow needs to build, test and play.
# Idempotent: quiet when everything is already present.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  # engine and game libraries
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libepoxy-dev
  libglm-dev libbullet-dev nlohmann-json3-dev libcli11-dev libspdlog-dev libfmt-dev libstb-dev
  libfontconfig-dev libgtest-dev libgmock-dev libbenchmark-dev
  # fonts for every display language
  fonts-wqy-microhei fonts-tlwg-loma-ttf fontconfig
  # headless GL for end-to-end tests and screenshots
  libegl1 libegl-mesa0 libgl1-mesa-dri xvfb xauth
  # content generators (sprites, sounds)
  python3 python3-pil python3-numpy vorbis-tools fonts-dejavu-core
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${#missing[@]} package(s): ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "setup: need root (or sudo) to install: ${missing[*]}" >&2; exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get update -qq >/dev/null || ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
  echo "setup: could not install the packages above; install them with apt-get and run again" >&2
  exit 1
fi
echo "setup: done"
