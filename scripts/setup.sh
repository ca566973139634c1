#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, run and test.
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ ccache pkg-config
  # libraries
  libsdl2-dev libdav1d-dev libzstd-dev libmbedtls-dev libstb-dev libflac-dev
  libvorbis-dev libjansson-dev libpng-dev
  libimgui-dev libvulkan-dev glslang-tools libcurl4-openssl-dev libgl-dev libegl-dev
  # game update packages: the member list is read from the gzip stream
  zlib1g-dev
  # drivers for the software renderers (lavapipe, llvmpipe)
  mesa-vulkan-drivers libgl1-mesa-dri
  # the Vulkan validation layer (the Vulkan renderer's tests run with it on)
  vulkan-validationlayers
  # tests
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  binutils-sh-elf gcc-sh4-linux-gnu qemu-user-static
  sox xorriso xvfb xauth
  # the HD font tests (DejaVu)
  fonts-dejavu-core
  # the intro movie tests: AV1 test clips and the reference decoder
  aom-tools dav1d
  # the update client's loopback test servers, certificates and the curl comparison
  python3 openssl curl
  # the launcher's desktop entries are checked against the freedesktop rules
  desktop-file-utils tar
  # the pack-reader fuzzer (libFuzzer comes with clang)
  clang libclang-rt-14-dev
  # the layout check of the sources
  clang-format
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "[setup] installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
