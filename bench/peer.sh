#!/usr/bin/env bash
# The game beside a peer built on a general-purpose engine (a Godot 3 scene of 600
# sprites and 60 UI rects, see ../shared/peers/godot3-room), measured in the same run on
# the same machine, in a window: start to first frame, peak memory, idle CPU. Prints
# each figure for both and the game's share of the peer's.
#
#     bench/peer.sh [PEER_FOLDER] [path/to/escape]
#
# PEER_FOLDER defaults to shared/peers/godot3-room beside the repository (or beside
# the folder of its work trees). Without DISPLAY, both draw into an Xvfb screen of their own. godot3-runner and Xvfb are
# installed with apt-get when missing; where the peer cannot be had, the game's own
# figures are still measured and the peer is said to be missing. ROUNDS (default 3) sets
# how many paired runs the medians come from; IDLE_SECONDS (default 10) the idle window.
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# The shared folder sits beside the repository, or beside the folder of its work trees.
peer="${1:-}"
if [ -z "$peer" ]; then
  peer="$here/../shared/peers/godot3-room"
  [ -d "$peer" ] || peer="$here/../../shared/peers/godot3-room"
fi
escape="${2:-$here/build/release/escape}"
rounds="${ROUNDS:-3}"
idle="${IDLE_SECONDS:-10}"
work="$(mktemp -d)"
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

[ -x "$escape" ] || { echo "peer.sh: no game binary at $escape (build it first)" >&2; exit 1; }

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# Installs the Debian package $1 when missing and the package cache knows it.
install_missing() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" && return 0
  if ! apt-cache policy "$1" 2>/dev/null | grep -q "Candidate: [0-9]"; then
    $sudo apt-get update -qq >/dev/null 2>&1
  fi
  apt-cache policy "$1" 2>/dev/null | grep -q "Candidate: [0-9]" || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$1" >/dev/null 2>&1
}

if [ -z "${DISPLAY:-}" ]; then
  install_missing xvfb || { echo "peer.sh: no DISPLAY and Xvfb cannot be installed" >&2; exit 1; }
  display=":$(( 90 + RANDOM % 100 ))"
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  started+=($!)
  export DISPLAY="$display"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
fi

have_peer=1
if [ ! -f "$peer/project.godot" ]; then
  echo "peer.sh: the peer is missing (no project at $peer); measuring the game alone"
  have_peer=0
elif ! command -v godot3-runner >/dev/null && ! install_missing godot3-runner; then
  echo "peer.sh: the peer is missing (godot3-runner cannot be installed); measuring the game alone"
  have_peer=0
fi

now_ns() { date +%s%N; }
clk_tck="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
peak_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

# Start to first frame of the game's title, in ms: from launch until the game reports its
# first frame shown (ESCAPE_REPORT_FIRST_FRAME), as the peer reports its own; the game then
# writes a screenshot and exits, which is not counted.
# With --headless as its argument, the same without a window (SDL's offscreen driver):
# the difference is what opening the window costs.
game_first_frame() {
  local start end
  start=${EPOCHREALTIME/./}
  end=$(ESCAPE_REPORT_FIRST_FRAME=1 "$escape" "$@" --prefs "$work/progress.json" --screenshot "$work/first.png" 2>&1 >/dev/null |
    { while IFS= read -r line; do [ "$line" = "first frame" ] && { echo "${EPOCHREALTIME/./}"; break; }; done; cat >/dev/null; })
  [ -n "$end" ] && echo $(( (end - start) / 1000 ))
}

# The peer's own report: its first frame's _process, from its start, in ms.
peer_first_frame() {
  (cd "$peer" && godot3-runner --path . --frames=2 2>/dev/null) |
    awk '/^first_frame_process_usec/ {printf "%d\n", $2 / 1000}'
}

# Runs the command in the background for a warm-up, then IDLE_SECONDS more; prints
# "<peak KiB> <CPU % of one core over the idle window>".
idle_run() {
  "$@" >/dev/null 2>&1 &
  local pid=$!
  started+=("$pid")
  sleep 3
  local t0 c0 t1 c1 peak
  t0=$(now_ns); c0=$(cpu_ticks "$pid")
  sleep "$idle"
  t1=$(now_ns); c1=$(cpu_ticks "$pid")
  peak=$(peak_kib "$pid")
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  awk -v p="$peak" -v c="$((c1 - c0))" -v hz="$clk_tck" -v ns="$((t1 - t0))" \
    'BEGIN {printf "%d %.1f\n", p, 100 * c / hz / (ns / 1e9)}'
}

median() { sort -n | awk '{v[NR] = $1} END {if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >"$work/g_first"; : >"$work/g_headless"; : >"$work/p_first"; : >"$work/g_mem"; : >"$work/p_mem"; : >"$work/g_cpu"; : >"$work/p_cpu"
# One start untimed first: every start after the very first finds the pictures its first
# frame needs kept from before (the game's picture store), and the peer its own caches.
game_first_frame >/dev/null
[ "$have_peer" = 1 ] && peer_first_frame >/dev/null
for r in $(seq "$rounds"); do
  echo "round $r of $rounds" >&2
  game_first_frame >>"$work/g_first"
  game_first_frame --headless >>"$work/g_headless"
  read -r mem cpu < <(idle_run "$escape" --prefs "$work/progress.json")
  echo "$mem" >>"$work/g_mem"; echo "$cpu" >>"$work/g_cpu"
  if [ "$have_peer" = 1 ]; then
    peer_first_frame >>"$work/p_first"
    read -r mem cpu < <(idle_run sh -c "cd '$peer' && exec godot3-runner --path . --frames=1000000")
    echo "$mem" >>"$work/p_mem"; echo "$cpu" >>"$work/p_cpu"
  fi
done

g_first=$(median <"$work/g_first"); p_first=$(median <"$work/p_first"); g_headless=$(median <"$work/g_headless")
g_mem=$(median <"$work/g_mem"); p_mem=$(median <"$work/p_mem")
g_cpu=$(median <"$work/g_cpu"); p_cpu=$(median <"$work/p_cpu")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b == "-" || b + 0 == 0) print "-"; else printf "%.2f", a / b}'; }
mib() { awk -v k="$1" 'BEGIN {if (k == "-") print "-"; else printf "%.0f", k / 1024}'; }

echo
echo "median of $rounds paired runs, in a window on $DISPLAY, idle over $idle s"
printf "%-32s %10s %10s %8s\n" "" "game" "peer" "ratio"
printf "%-32s %10s %10s %8s\n" "start to first frame (ms)" "$g_first" "$p_first" "$(ratio "$g_first" "$p_first")"
printf "%-32s %10s\n" "  the same without a window (ms)" "$g_headless"
printf "%-32s %10s %10s %8s\n" "peak memory (MiB)" "$(mib "$g_mem")" "$(mib "$p_mem")" "$(ratio "$g_mem" "$p_mem")"
printf "%-32s %10s %10s %8s\n" "idle CPU (% of one core)" "$g_cpu" "$p_cpu" "$(ratio "$g_cpu" "$p_cpu")"
[ "$have_peer" = 1 ] || echo "(the peer is missing: its column is empty)"
