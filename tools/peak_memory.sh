#!/usr/bin/env bash
# Peak memory of one run through every shipped scene: the title and its panels, the
# room-select screen, then Room 11 played to its exit, drawn offscreen at 1280x720.
# Usage: tools/peak_memory.sh [path/to/escape]
set -euo pipefail
cd "$(dirname "$0")/.."
escape="${1:-build/release/escape}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# From the title to the room select, then the room's walkthrough from there.
sed '/^# and back to the title/,$d' tests/scripts/title_to_room_select.txt > "$work/run.txt"
cat assets/walkthroughs/Room11.txt >> "$work/run.txt"
/usr/bin/time -f "%M" -o "$work/peak" "$escape" --headless --size 1280x720 --prefs "$work/progress.json" \
  --script "$work/run.txt" >/dev/null
echo "peak resident memory: $(( $(cat "$work/peak") / 1024 )) MiB ($(cat "$work/peak") KiB)"
