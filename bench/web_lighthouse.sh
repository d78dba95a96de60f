#!/usr/bin/env bash
# Lighthouse 12's mobile report (slow 4G, CPU four times slower, simulated) of the browser
# build served as tools/serve_web.sh serves it, with Debian's Chromium: the four scores
# and any audit that is not passed. Builds nothing: run tools/serve_web.sh once first.
# Usage: bench/web_lighthouse.sh [REPORT.json]   (npm fetches lighthouse@12.0.0 once)
set -euo pipefail
cd "$(dirname "$0")/.."
report="${1:-$(mktemp --suffix=.json)}"
[ -f build/web/index.html ] || { echo "web_lighthouse.sh: build/web is not built (tools/serve_web.sh)" >&2; exit 2; }
python3 tools/web_server.py --port 0 --quiet build/web > "$report.server" &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$report.server"' EXIT
for _ in $(seq 50); do grep -q serving "$report.server" 2>/dev/null && break; sleep 0.1; done
url="$(sed -n 's/^serving //p' "$report.server")"
flags="--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking --disable-component-update --disable-sync"
[ "$(id -u)" -eq 0 ] && flags="$flags --no-sandbox"
CHROME_PATH="${CHROMIUM:-/usr/bin/chromium}" npx --yes lighthouse@12.0.0 "$url" --quiet --form-factor=mobile \
  --chrome-flags="$flags" --output=json --output-path="$report"
node -e '
const r = require(process.argv[1]);
for (const [id, c] of Object.entries(r.categories)) console.log(id.padEnd(16), c.score);
for (const a of Object.values(r.audits))
  if (a.score !== null && a.score < 1 && !["informative", "notApplicable", "manual"].includes(a.scoreDisplayMode))
    console.log("  not passed:", a.id, a.score, a.displayValue || "");
console.log("report:", process.argv[1]);' "$report"
