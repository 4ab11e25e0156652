#!/usr/bin/env bash
# End to end in a real window: starts Xvfb on a free display, starts the game's window
# there, checks the splash is drawn, clicks its play button with xdotool and checks the
# title screen is drawn in the captured window, then presses Escape (the back key) there and
# expects the game to leave by itself with exit status 0, its settings on disk and nothing
# but warnings on standard error. Runs on a screen the frame fits, on a small one where the
# window is shown scaled down (clicks are scaled to match), and once leaving from the splash.
# Exit 77 (skipped) when Xvfb, xdotool, xwd or ImageMagick is missing.
set -uo pipefail

salon=${1:?usage: desktop_window_test.sh SALON_BINARY}
here=$(cd "$(dirname "$0")" && pwd)
# The default log level is part of what is checked.
unset SALON_LOG
# The game now exits by itself, so a sanitizer build checks its leaks at the end.
export LSAN_OPTIONS="suppressions=$here/lsan-window.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# shellcheck source=xvfb.sh
. "$here/xvfb.sh"

fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | tail -20
  exit 1
}

# Presses the back key in window $1 and expects the game to leave cleanly within 10 s.
leave_with_back() {
  local wid=$1 status
  xdotool key --window "$wid" Escape
  for _ in $(seq 1 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game is still running 10 s after the back key"
  wait "$game_pid"
  status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game left with exit status $status"
  grep -q '"Scale_Ratio"' "$work/data/settings.json" 2>/dev/null || fail "no settings saved"
  # At the default log level the game's own lines (host requests and the like) are not shown.
  if grep -v '^warning: \|^error: \|^salon: ' "$work/game.log" | grep -q .; then
    fail "more than warnings on standard error"
  fi
  echo "left with status 0 after the back key"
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

  leave_with_back "$wid"
  xvfb_stop
}

leave_from_splash() {
  echo "== back key on the splash"
  xvfb_start 1280x1400 || fail "Xvfb did not start"
  rm -rf "$work/data"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$salon" --data-dir "$work/data" >"$work/game.log" 2>&1 &
  game_pid=$!
  local wid
  wid=$(xvfb_find_window "$game_pid") || fail "no game window (or the game exited first)"
  sleep 1
  leave_with_back "$wid"
  xvfb_stop
}

run_case 1280x1400 # the frame fits: window 768x1024
run_case 1024x768  # too small: the window is scaled down
leave_from_splash
echo "PASS"
