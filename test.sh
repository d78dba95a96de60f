#!/usr/bin/env bash
# Builds everything (installing what it needs) and runs the whole test suite twice: the
# optimised build, then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer;
# then the browser build, played in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh --web
jobs="$(nproc)"
for preset in release sanitize; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if [ "$preset" = release ]; then
    echo "== generated files"
    ESCAPE_BIN=build/release/escape python3 tools/generate.py --check
  fi
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
echo "== browser build and tests"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
(cd tests/web && node --test)
