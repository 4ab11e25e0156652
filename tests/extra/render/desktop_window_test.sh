#!/usr/bin/env bash
# End to end in a real window: starts Xvfb on a free display, starts the game's window
# there, checks the splash is drawn, clicks its play button with xdotool and checks the
# title screen is drawn in the captured window. Runs twice: on a screen the frame fits, and
# on a small one where the window is shown scaled down (clicks are scaled to match).
# Exit 77 (skipped) when Xvfb, xdotool, xwd or ImageMagick is missing.
set -uo pipefail

salon=${1:?usage: desktop_window_test.sh SALON_BINARY}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xvfb.sh
. "$here/xvfb.sh"

fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | tail -20
  exit 1
}

run_case() {
  local screen=$1
  echo "== screen $screen"
  xvfb_start "$screen" || fail "Xvfb did not start"

  # The suite runs with SDL's dummy video driver for its offscreen tests; this one needs X.
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$salon" --data-dir "$work/data" --shots "$work/shots" \
    >"$work/game.log" 2>&1 &
  game_pid=$!
  local wid
  wid=$(xvfb_find_window "$game_pid") || fail "no game window (or the game exited first)"
  sleep 1

  local geometry w h
  geometry=$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ {print $2}')
  w=${geometry%x*}
  h=${geometry#*x}
  echo "window ${w}x${h}"

  capture "$wid" "$work/splash.png" || fail "cannot capture the window"
  read -r r g b < <(mean_rgb "$work/splash.png")
  echo "splash mean colour $r $g $b"
  # The splash picture is blue; the title screen pink.
  [ "$b" -gt "$r" ] || fail "the splash is not drawn (mean $r $g $b)"

  # The play button sits at design point (398, 236), y up, on a 768 by 1024 frame.
  local x y
  x=$(awk -v w="$w" 'BEGIN {printf "%d", 398 * w / 768}')
  y=$(awk -v h="$h" 'BEGIN {printf "%d", (1024 - 236) * h / 1024}')
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 2

  capture "$wid" "$work/title.png" || fail "cannot capture the window"
  read -r r g b < <(mean_rgb "$work/title.png")
  echo "after the click, mean colour $r $g $b"
  [ "$r" -gt $((b + 20)) ] || fail "the title screen is not drawn after the click (mean $r $g $b)"

  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
  xvfb_stop
}

run_case 1280x1400 # the frame fits: window 768x1024
run_case 1024x768  # too small: the window is scaled down
echo "PASS"
