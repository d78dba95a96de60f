#!/usr/bin/env bash
# Builds the browser build (installing what it needs) and serves it on this machine, as a
# real host serves it (see tools/web_server.py).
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
# Precompressed copies by Accept-Encoding, types and cache headers as a real host sends them.
exec python3 tools/web_server.py --port "$port" build/web
