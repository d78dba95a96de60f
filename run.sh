#!/usr/bin/env bash
# Builds the game (installing what it needs) and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target escape
exec build/release/escape "$@"
