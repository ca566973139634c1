#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
BUILD=${BV_BUILD_DIR:-build}
# Paths below the tree are hashed relative to it, so every build folder shares the compiler cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}

# Every C and C++ file of the tree keeps the layout of .clang-format.
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' '*.c' '*.hpp' 2>/dev/null || true)
if [ ${#sources[@]} -gt 0 ]; then
  if ! printf '%s\0' "${sources[@]}" | xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run --Werror >/dev/null 2>"$BUILD.format.log"; then
    grep -E '^[^ ]+:[0-9]+:[0-9]+: (error|warning)' "$BUILD.format.log" | cut -d: -f1 | sort -u | sed 's/^/[format] not formatted: /' >&2
    echo "[format] run: clang-format -i FILE (the layout is .clang-format)" >&2
    exit 1
  fi
  rm -f "$BUILD.format.log"
fi

# The configuration a user builds (no test-only facilities) must compile as well: the programs and
# their libraries; the tests compile once, in the tested configuration below.
cmake -S . -B "$BUILD-plain" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBV_WERROR=ON -DBV_BUILD_TESTS=OFF \
  -DBV_BUILD_BENCHMARKS=OFF >/dev/null
# The tested configuration stops at the first undefined behaviour a test runs into.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBV_TEST_BUILD=ON -DBV_UBSAN=ON -DBV_WERROR=ON

# The two build side by side, the user configuration with half the jobs and its output in a log: at
# its full optimisation the interpreter takes minutes, and built first that build would end on it alone.
jobs=$(nproc)
cmake --build "$BUILD-plain" -j "$(((jobs + 1) / 2))" >"$BUILD-plain.log" 2>&1 &
plain=$!
tested=0
cmake --build "$BUILD" -j "$jobs" || tested=$?
if ! wait "$plain"; then
  echo "[build] the user configuration ($BUILD-plain) did not build; its failures, from $BUILD-plain.log:" >&2
  grep -A 40 '^FAILED: ' "$BUILD-plain.log" >&2 || tail -n 40 "$BUILD-plain.log" >&2
  exit 1
fi
[ "$tested" -eq 0 ] || exit "$tested"
# Renderer tests need a display: run under a private Xvfb when none is set.
CTEST=(ctest --test-dir "$BUILD" -j "$(nproc)" --output-on-failure --timeout 900)
if [ -z "${DISPLAY:-}" ]; then
  # -noreset: Xvfb otherwise resets when its last client leaves and refuses the connections that
  # arrive meanwhile, and SDL opens the display twice in a row at start-up.
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "${CTEST[@]}"
fi
exec "${CTEST[@]}"
