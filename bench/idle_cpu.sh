#!/usr/bin/env bash
# How much of one core a window uses while nobody touches it: the game runs in a window
# on a virtual X display (Xvfb) and the CPU time it spends over a span of seconds is read
# from /proc. A still screen should cost next to nothing.
#
#   bench/idle_cpu.sh [--seconds N] [--binary PATH] [SCENE...]   (default: Title Room11)
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
seconds=10
binary="$here/build/release/escape"
scenes=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --binary) binary="$2"; shift 2 ;;
    *) scenes+=("$1"); shift ;;
  esac
done
[ ${#scenes[@]} -eq 0 ] && scenes=(Title Room11)

command -v Xvfb >/dev/null || { echo "idle_cpu: needs Xvfb (Debian package xvfb)" >&2; exit 1; }
[ -x "$binary" ] || { echo "idle_cpu: no game binary at $binary; build the release preset first" >&2; exit 1; }

# A display number nobody uses.
display=91
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

ticks_per_second=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks (fields 14 and 15 of /proc/PID/stat; the
# command name in field 2 has no spaces here).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

prefs="$(mktemp)"
echo "{}" >"$prefs"
for scene in "${scenes[@]}"; do
  DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$binary" --scene "$scene" --prefs "$prefs" >/dev/null 2>&1 &
  game=$!
  sleep 2  # starting up and the first frames are not idling
  if ! kill -0 "$game" 2>/dev/null; then echo "idle_cpu: the game did not start on $scene" >&2; exit 1; fi
  before=$(cpu_ticks "$game")
  start=$(date +%s.%N)
  sleep "$seconds"
  after=$(cpu_ticks "$game")
  end=$(date +%s.%N)
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=""
  awk -v s="$scene" -v t=$((after - before)) -v hz="$ticks_per_second" -v a="$start" -v b="$end" \
    'BEGIN { printf "%-12s %5.2f %% of a core over %.1f s\n", s, 100 * t / hz / (b - a), b - a }'
done
rm -f "$prefs"
