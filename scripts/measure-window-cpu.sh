#!/usr/bin/env bash
# CPU use of the game's window on the title screen, under Xvfb: starts Xvfb on a free
# display, starts the game, clicks play, waits for the title screen, then reads the
# process's user and system time from /proc over SECONDS (default 10).
#   scripts/measure-window-cpu.sh build/src/salon [SECONDS]
set -euo pipefail
salon=${1:?usage: measure-window-cpu.sh SALON_BINARY [SECONDS]}
span=${2:-10}
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 5> >(cat > "$work/display")
Xvfb -displayfd 5 -screen 0 1280x1400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 5>&-
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"

SDL_AUDIODRIVER=dummy "$salon" --data-dir "$work/data" >/dev/null 2>&1 &
game_pid=$!
wid=""
for _ in $(seq 1 100); do
  wid=$(xdotool search --name '^Salon$' 2>/dev/null | head -1) && [ -n "$wid" ] && break
  sleep 0.1
done
sleep 1
xdotool mousemove --window "$wid" 398 788 click 1
sleep 3

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
before=$(cpu)
sleep "$span"
after=$(cpu)
awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$span" \
  'BEGIN {printf "title screen in the window: %.1f %% of one core over %d s\n", (a - b) / t / s * 100, s}'
