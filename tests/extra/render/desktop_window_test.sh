#!/usr/bin/env bash
# End to end in a real window: starts Xvfb on a free display, starts the game's window
# there, checks the splash is drawn, clicks its play button with xdotool and checks the
# title screen is drawn in the captured window. Runs twice: on a screen the frame fits, and
# on a small one where the window is shown scaled down (clicks are scaled to match).
# Exit 77 (skipped) when Xvfb, xdotool, xwd or ImageMagick is missing.
set -uo pipefail

salon=${1:?usage: desktop_window_test.sh SALON_BINARY}
for tool in Xvfb xdotool xwd convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
if ! convert -version 2>/dev/null | grep -q ImageMagick; then
  echo "SKIP: convert is not ImageMagick"
  exit 77
fi

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | tail -20
  exit 1
}

# Mean colour of a window capture as "R G B" (0..255).
mean_rgb() {
  convert "$1" -resize 1x1\! -depth 8 txt:- | tail -1 |
    sed -E 's/.*\(([0-9.]+),([0-9.]+),([0-9.]+).*/\1 \2 \3/' |
    awk '{printf "%d %d %d\n", $1, $2, $3}'
}

capture() {
  xwd -silent -id "$1" | convert xwd:- "$2" 2>/dev/null
}

run_case() {
  local screen=$1
  echo "== screen $screen"
  # -displayfd picks a free display number and tells it once the server is ready.
  exec 5> >(cat > "$work/display")
  Xvfb -displayfd 5 -screen 0 "${screen}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 5>&-
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$work/display")"

  # The suite runs with SDL's dummy video driver for its offscreen tests; this one needs X.
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$salon" --data-dir "$work/data" --shots "$work/shots" \
    >"$work/game.log" 2>&1 &
  game_pid=$!
  local wid=""
  for _ in $(seq 1 100); do
    wid=$(xdotool search --name '^Salon$' 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited before showing its window"
    sleep 0.1
  done
  [ -n "$wid" ] || fail "no game window"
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
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
  rm -f "$work/display"
}

run_case 1280x1400 # the frame fits: window 768x1024
run_case 1024x768  # too small: the window is scaled down
echo "PASS"
