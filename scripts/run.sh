#!/usr/bin/env bash
# Installs what the programs need, builds both into one folder (build-game/program: brimvale,
# BVLauncher, the icon and the read-me, as the launcher's install copies them) and runs the game.
# Arguments go to the game (e.g. --disc game.cue); "--launcher" as the first argument starts the
# launcher (installer and updater) from that folder instead, with the rest as its arguments.
# The game runs in the folder this was started from: its saves/ and capturas/ folders go there, and a
# relative --disc path is taken from there.
set -euo pipefail
HERE=$PWD
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
bash scripts/setup.sh run
BUILD=${BV_BUILD_DIR:-build-game}
case "$BUILD" in /*) ;; *) BUILD="$ROOT/$BUILD" ;; esac
# Configured when the build folder is new or a CMake file changed since; otherwise the build alone
# (which has nothing to do when nothing changed) keeps a second start to about a second.
if [ ! -f "$BUILD/build.ninja" ] ||
  [ -n "$(find . \( -path ./.git -o -path "./build*" -o -path "$BUILD" \) -prune -o \
    \( -name CMakeLists.txt -o -name '*.cmake' \) -newer "$BUILD/build.ninja" -print -quit)" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBV_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)" --target program
cd "$HERE"
if [ "${1:-}" = "--launcher" ]; then
  shift
  echo "[run] the launcher: $BUILD/program/BVLauncher"
  exec "$BUILD/program/BVLauncher" "$@"
fi
echo "[run] the game: $BUILD/program/brimvale (the launcher: bash scripts/run.sh --launcher)"
exec "$BUILD/program/brimvale" "$@"
