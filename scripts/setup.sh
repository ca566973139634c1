#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs. "bash scripts/setup.sh run" (the default): what
# the two programs need to build and run, with their run-time helpers. "bash scripts/setup.sh test":
# that and the test toolchain. Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

RUN_PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config python3 tar
  # libraries
  libsdl2-dev libdav1d-dev libzstd-dev libmbedtls-dev libstb-dev libflac-dev
  libvorbis-dev libjansson-dev libpng-dev
  libimgui-dev libvulkan-dev glslang-tools libcurl4-openssl-dev libgl-dev libegl-dev
  # game update packages: the member list is read from the gzip stream
  zlib1g-dev
  # the launcher's embedded font
  fonts-dejavu-core
  # drivers for the software renderers (lavapipe, llvmpipe)
  mesa-vulkan-drivers libgl1-mesa-dri
  # the browser and file manager the launcher opens
  xdg-utils
)
# The desktop's file and folder dialog the programs call: one that is there already will do, else
# KDE's on a KDE desktop and GNOME's anywhere else.
if ! command -v zenity >/dev/null 2>&1 && ! command -v kdialog >/dev/null 2>&1; then
  case "${XDG_CURRENT_DESKTOP:-}" in
  *KDE*) RUN_PACKAGES+=(kdialog) ;;
  *) RUN_PACKAGES+=(zenity) ;;
  esac
fi

TEST_PACKAGES=(
  ccache
  # the Vulkan validation layer (the Vulkan renderer's tests run with it on)
  vulkan-validationlayers
  # test frameworks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # the SH-2 test programs: cross tools and the reference machine
  binutils-sh-elf gcc-sh4-linux-gnu qemu-user-static
  sox xorriso xvfb xauth
  # the window tests read the windows' class and icon with xprop
  x11-utils
  # the message box tests: SDL's own X11 box draws with the X server's core fonts, and falls back to
  # zenity's box when that one cannot be shown
  xfonts-base zenity
  # the intro movie tests: AV1 test clips and the reference decoder
  aom-tools dav1d
  # the update client's loopback test servers, certificates and the curl comparison
  openssl curl
  # the launcher's desktop entries are checked against the freedesktop rules
  desktop-file-utils
  # the pack-reader fuzzer (libFuzzer comes with clang)
  clang libclang-rt-14-dev
  # the layout check of the sources
  clang-format
  # host instruction counts beside the benchmarks' times (tests/bench/instruction_counts.py)
  valgrind
)

case "${1:-run}" in
run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
test) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
*)
  echo "usage: bash scripts/setup.sh [run|test]" >&2
  exit 2
  ;;
esac

# One query for every package: a run with nothing to install takes a few milliseconds. dpkg-query
# exits 1 when it has never heard of a package (as on a fresh machine), which is not a failure here.
installed=" $({ dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true; } |
  awk '$2 == "install" && $3 == "ok" && $4 == "installed" { sub(/:.*/, "", $1); printf "%s ", $1 }')"
missing=()
for p in "${PACKAGES[@]}"; do
  case "$installed" in
  *" $p "*) ;;
  *) missing+=("$p") ;;
  esac
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "[setup] installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
