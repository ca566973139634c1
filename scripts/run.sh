#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. Arguments go to the game (e.g. --disc game.cue).
# The game runs in the folder this was started from: its saves/ and capturas/ folders go there, and a
# relative --disc path is taken from there.
set -euo pipefail
HERE=$PWD
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
bash scripts/setup.sh
BUILD=${BV_BUILD_DIR:-build-game}
case "$BUILD" in /*) ;; *) BUILD="$ROOT/$BUILD" ;; esac
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBV_BUILD_TESTS=OFF
cmake --build "$BUILD" -j "$(nproc)" --target brimvale
cd "$HERE"
exec "$BUILD/wire/brimvale" "$@"
