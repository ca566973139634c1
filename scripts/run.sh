#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. Arguments go to the game (e.g. --disc game.cue).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD=${BV_BUILD_DIR:-build-game}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBV_BUILD_TESTS=OFF
cmake --build "$BUILD" -j "$(nproc)" --target brimvale
exec "$BUILD/host/brimvale" "$@"
