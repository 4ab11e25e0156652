#!/usr/bin/env bash
# CPU use of the game's window under Xvfb, in one of three scenes:
#   title     the title screen (the splash's play button pressed)
#   makeover  the face makeover standing idle (title, girl, face makeover, its intro over)
#   drag      the face makeover with its first tool dragged back and forth all the time
# Each run starts Xvfb on a free display and the game on it, walks to the scene, then reads
# the process's user and system time (every thread) from /proc over SECONDS. Prints each
# run and the min and median of RUNS runs, as % of one core.
#   scripts/measure-window-cpu.sh SALON_BINARY [SCENE [SECONDS]]
#   RUNS        runs (default 3)
#   PERF_DATA   when set, the first run's span is also recorded with perf (call graphs)
#               into this file
#   SHOT        when set, the window is captured into this PNG at the end of each run
#               (the run number is added before .png), to check the scene
set -euo pipefail

usage="usage: measure-window-cpu.sh SALON_BINARY [title|makeover|drag [SECONDS]]"
salon=${1:?$usage}
scene=${2:-title}
span=${3:-10}
runs=${RUNS:-3}

die() {
  echo "measure-window-cpu: $*" >&2
  exit 1
}

[ -x "$salon" ] || die "$salon is not an executable"
case "$scene" in
title | makeover | drag) ;;
*) die "unknown scene '$scene' ($usage)" ;;
esac
if ! [[ "$span" =~ ^[0-9]+$ ]] || [ "$span" -lt 1 ] || [ "$span" -gt 600 ]; then
  die "SECONDS must be a whole number from 1 to 600, not '$span'"
fi
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 1 ] || [ "$runs" -gt 50 ]; then
  die "RUNS must be a whole number from 1 to 50, not '$runs'"
fi
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || die "$tool is not installed (scripts/install-deps.sh)"
done
if [ -n "${PERF_DATA:-}" ]; then
  command -v perf >/dev/null 2>&1 || die "PERF_DATA is set but perf is not installed"
fi
if [ -n "${SHOT:-}" ]; then
  if ! command -v xwd >/dev/null 2>&1 || ! command -v convert >/dev/null 2>&1; then
    die "SHOT is set but xwd or ImageMagick's convert is missing"
  fi
fi

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
mover_pid=""
stop_pid() {
  if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}
stop_run() {
  stop_pid "$mover_pid"
  stop_pid "$game_pid"
  stop_pid "$xvfb_pid"
  mover_pid=""
  game_pid=""
  xvfb_pid=""
}
cleanup() {
  stop_run
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_display() {
  rm -f "$work/display"
  # -displayfd picks a free display number and tells it once the server is ready.
  exec 5> >(cat >"$work/display")
  Xvfb -displayfd 5 -screen 0 1280x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 5>&-
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$work/display" ] || die "Xvfb did not start: $(tail -3 "$work/xvfb.log")"
  DISPLAY=":$(head -1 "$work/display")"
  export DISPLAY
}

# Waits for the game's window; sets wid, and the window's size in win_w and win_h.
find_window() {
  wid=""
  for _ in $(seq 1 150); do
    wid=$(xdotool search --name '^Salon$' 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    kill -0 "$game_pid" 2>/dev/null || die "the game exited: $(tail -5 "$work/game.log")"
    sleep 0.1
  done
  [ -n "$wid" ] || die "no game window after 15 s"
  local geometry
  geometry=$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ {print $2}')
  win_w=${geometry%x*}
  win_h=${geometry#*x}
  [[ "$win_w" =~ ^[0-9]+$ && "$win_h" =~ ^[0-9]+$ ]] || die "odd window geometry '$geometry'"
}

# Design point (x, y up, on the 768 by 1024 frame) to window coordinates, as "X Y".
at() {
  awk -v x="$1" -v y="$2" -v w="$win_w" -v h="$win_h" \
    'BEGIN {printf "%d %d", x * w / 768, (1024 - y) * h / 1024}'
}

tap() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$wid" $(at "$1" "$2") click 1
}

alive() {
  kill -0 "$game_pid" 2>/dev/null || die "the game exited during the run: $(tail -5 "$work/game.log")"
}

# The way to the scene, at the pace of docs/scripts/screens.txt with some slack for the
# window's start.
walk_to_scene() {
  sleep 1
  tap 398 236 # the splash's play button
  sleep 3
  alive
  [ "$scene" = title ] && return
  sleep 3
  tap 400 120 # the first girl
  sleep 7
  alive
  tap 224 772 # the face makeover
  sleep 7
  alive
}

# Holds the first tool of the strip and moves it between two points over the face, about
# 60 moves a second, until killed.
start_dragging() {
  local steps=30 k point args=()
  # shellcheck disable=SC2046
  xdotool mousemove --window "$wid" $(at 300 167) mousedown 1
  for k in $(seq 0 $((steps - 1))) $(seq $((steps - 1)) -1 0); do
    read -r -a point < <(at $((250 + k * 10)) $((400 + k * 5)))
    args+=(mousemove --window "$wid" "${point[@]}" sleep 0.016)
  done
  (while true; do xdotool "${args[@]}"; done) >/dev/null 2>&1 &
  mover_pid=$!
}

cpu_ticks() {
  # Fields after the command name (which ends with the last ')'): utime is the 12th, stime
  # the 13th; both cover every thread of the process.
  sed 's/.*) //' "/proc/$game_pid/stat" | awk '{print $12 + $13}'
}

one_run() {
  local n=$1 before after
  start_display
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$salon" --data-dir "$work/data" \
    >"$work/game.log" 2>&1 &
  game_pid=$!
  find_window
  walk_to_scene
  [ "$scene" = drag ] && start_dragging && sleep 1
  alive
  local perf_pid=""
  if [ -n "${PERF_DATA:-}" ] && [ "$n" -eq 1 ]; then
    perf record -q -g --call-graph dwarf -F 999 -p "$game_pid" -o "$PERF_DATA" \
      -- sleep "$span" >"$work/perf.log" 2>&1 &
    perf_pid=$!
  fi
  before=$(cpu_ticks)
  sleep "$span"
  alive
  after=$(cpu_ticks)
  if [ -n "$perf_pid" ]; then
    wait "$perf_pid" || echo "measure-window-cpu: perf failed: $(tail -3 "$work/perf.log")" >&2
  fi
  if [ -n "${SHOT:-}" ]; then
    xwd -silent -id "$wid" | convert xwd:- "${SHOT%.png}-$n.png" ||
      echo "measure-window-cpu: no capture of the window" >&2
  fi
  stop_run
  result=$(awk -v a="$after" -v b="$before" -v t="$(getconf CLK_TCK)" -v s="$span" \
    'BEGIN {printf "%.1f", (a - b) / t / s * 100}')
}

results=()
for n in $(seq 1 "$runs"); do
  one_run "$n"
  results+=("$result")
  echo "$scene run $n: $result % of one core over $span s"
done
printf '%s\n' "${results[@]}" | sort -n | awk -v scene="$scene" '
  { v[NR] = $1 }
  END { printf "%s in the window: min %.1f %%, median %.1f %% of one core (%d runs)\n",
        scene, v[1], v[int((NR + 1) / 2)], NR }'
