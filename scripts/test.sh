#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD=${BV_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBV_TEST_BUILD=ON -DBV_WERROR=ON
cmake --build "$BUILD" -j "$(nproc)"
# Renderer tests need a display: run under a private Xvfb when none is set.
CTEST=(ctest --test-dir "$BUILD" -j "$(nproc)" --output-on-failure --timeout 900)
if [ -z "${DISPLAY:-}" ]; then
  # -noreset: Xvfb otherwise resets when its last client leaves and refuses the connections that
  # arrive meanwhile, and SDL opens the display twice in a row at start-up.
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "${CTEST[@]}"
fi
exec "${CTEST[@]}"
