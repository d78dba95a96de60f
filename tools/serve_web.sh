#!/usr/bin/env bash
# Builds the browser build (installing what it needs) and serves it on this machine.
# Usage: tools/serve_web.sh [PORT]   (default 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8000}"
case "$port" in ''|*[!0-9]*) echo "serve_web.sh: the port must be a number, not '$port'" >&2; exit 2 ;; esac
tools/install-deps.sh --web
cmake --preset web >/dev/null
cmake --build --preset web
echo "Open http://localhost:$port/ in a browser (Ctrl+C stops the server)."
# Only this machine can reach it: a phone on the same network needs the port forwarded.
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
