#!/usr/bin/env bash
# The window as a player with a GPU sees it: under Xvfb with SDL's OpenGL renderer (Mesa's
# llvmpipe), the face-pack demo's path is played with xdotool clicks, drags and the back key,
# and at each step F12 saves the frame both as the game draws it itself (salon-N.png) and as
# the GL renderer drew it in the window, read back (salon-N-window.png, --window-shots). The
# two pictures of each moment are compared within the tolerance below, the window as
# presented (captured with xwd) with its read-back, and the game must reach each screen of
# the path and quit with status 0.
# Exit 77 (skipped) when Xvfb, xdotool, xwd, ImageMagick or a working GLX (glxinfo) is missing.
#   gl_window_test.sh SALON_BINARY PYTHON3
set -uo pipefail

salon=${1:?usage: gl_window_test.sh SALON_BINARY PYTHON3}
python=${2:?usage: gl_window_test.sh SALON_BINARY PYTHON3}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xvfb.sh
. "$here/xvfb.sh"

# Tolerance, measured on these frames (llvmpipe, SDL 2.26): the game's own drawing truncates
# a resized picture's place and size to whole pixels and resamples it at that size, where GL
# draws it at its exact place, sampling between texels; the two also round blends each
# their own way. Flat blends then agree within 2 steps, but the edges and thin lines of
# resized pictures (the title's girls and sign, the select screen's icons) differ by up
# to 230 in one channel, and a far edge can move by 2 pixels: means up to 2.8 per channel
# on the title screen (0.6 in the activities), and at most 50 pixels (0.006 %) lying more
# than 32 outside what the other picture has within 2 pixels, never 2 of them in one 8 by 8
# block. A picture missing or moved, or colours gone wrong, leave patches of such pixels
# (tried on these frames: a 16-pixel grey square, 4 or 5 blocks at least half off and 256
# off pixels; a detailed 100-pixel square 6 pixels out of place, 8 to 11 blocks; 20 % too
# dark, 130 to 170) or move the frame's means by tens (channels swapped, upside down).
max_mean=4        # per channel, 0..255, over each frame
threshold=32      # a pixel is off when some channel lies further outside the other's range
reach=2           # over this many pixels around it
max_share=0.0002  # share of off pixels allowed in a frame (0.02 %, 157 pixels)
block=8           # and a frame fails on any block of this side with at least half its pixels off

fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | tail -20
  exit 1
}

if ! command -v glxinfo >/dev/null 2>&1; then
  echo "SKIP: glxinfo is not installed (mesa-utils)"
  exit 77
fi
if ! "$python" -c "import PIL" 2>/dev/null; then
  echo "SKIP: $python has no PIL (python3-pil)"
  exit 77
fi

xvfb_start 1280x1400 || fail "Xvfb did not start"
if ! glxinfo -B >"$work/glxinfo.log" 2>&1; then
  echo "SKIP: no OpenGL on Xvfb (libgl1-mesa-dri, libglx-mesa0)"
  sed 's/^/  glxinfo: /' "$work/glxinfo.log" | tail -5
  exit 77
fi
grep -E "OpenGL renderer string" "$work/glxinfo.log"

# Mesa's drivers are loaded and unloaded by SDL at run time, and what they (and D-Bus)
# keep till exit shows as leaks without a name to suppress; the renderer's own objects
# are leak-checked by the offscreen tests. Anything else ASan finds still fails the run.
# Every window shown on the display, to count how often the game's is (xev, when there).
xev_pid=""
if command -v xev >/dev/null 2>&1; then
  xev -root -event substructure >"$work/xev.log" 2>&1 &
  xev_pid=$!
  sleep 0.5
fi
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_VIDEODRIVER=x11 \
  SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=opengl \
  "$salon" --data-dir "$work/data" --shots "$work/shots" --window-shots --log debug \
  >"$work/game.log" 2>&1 &
game_pid=$!
wid=$(xvfb_find_window "$game_pid") || fail "no game window (or the game exited first)"
# The window id is taken once it stays the same (a window made again gets a new one).
for _ in $(seq 1 20); do
  sleep 0.5
  again=$(xvfb_find_window "$game_pid") || fail "the game window went away"
  [ "$again" = "$wid" ] && break
  wid=$again
done
# Made as a GL window from the start, it is shown once: SDL remaking it for GL would show
# it, take it away and show it again (a flash).
if [ -n "$xev_pid" ]; then
  kill "$xev_pid" 2>/dev/null
  wait "$xev_pid" 2>/dev/null
  shown=$(grep -c '^MapNotify' "$work/xev.log")
  [ "$shown" -le 1 ] || fail "the window was shown $shown times: made again after it was shown"
fi
geometry=$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ {print $2}')
[ "$geometry" = 768x1024 ] || fail "the window is $geometry, not the frame's 768x1024"

# Design point (x, y up, on the 768 by 1024 frame) to window pixels, as "X Y".
at() {
  echo "$1 $((1024 - $2))"
}

alive() {
  kill -0 "$game_pid" 2>/dev/null || fail "the game exited during the run"
}

tap() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$wid" $(at "$1" "$2") click 1
}

# Finger down at (X1, Y1), STEPS moves over SECONDS to (X2, Y2), up there; with a fifth
# argument, a shot is taken at that step with the finger still down.
drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 seconds=$5 steps=$6 shot_at=${7:-}
  local pause
  pause=$(awk -v s="$seconds" -v n="$steps" 'BEGIN {printf "%.3f", s / n}')
  # shellcheck disable=SC2046
  xdotool mousemove --window "$wid" $(at "$x1" "$y1") mousedown 1
  for i in $(seq 1 "$steps"); do
    sleep "$pause"
    # shellcheck disable=SC2046
    xdotool mousemove --window "$wid" $(awk -v a="$x1" -v b="$y1" -v c="$x2" -v d="$y2" \
      -v i="$i" -v n="$steps" 'BEGIN {printf "%d %d", a + (c - a) * i / n, 1024 - (b + (d - b) * i / n)}')
    [ "$i" = "$shot_at" ] && shot
  done
  xdotool mouseup 1
}

shots=0
# F12, and waits until both pictures of the moment are written.
shot() {
  shots=$((shots + 1))
  xdotool key --window "$wid" F12
  for _ in $(seq 1 200); do
    grep -q "saved as .*/salon-$shots-window.png" "$work/game.log" && return 0
    grep -q "no window picture\|no picture" "$work/game.log" && fail "a shot was not saved"
    alive
    sleep 0.05
  done
  fail "shot $shots was not saved within 10 s"
}

# Screens the game has opened, counted by their page views in its log.
views() {
  grep -c "appview.*cd=$1&" "$work/game.log"
}

# Taps until screen $1 opens (the tap may come before the screen takes taps, on a loaded
# machine): up to three taps, each given 8 s.
tap_into() {
  local screen=$1 before
  before=$(views "$screen")
  for _ in 1 2 3; do
    tap "$2" "$3"
    for _ in $(seq 1 80); do
      [ "$(views "$screen")" -gt "$before" ] && return 0
      alive
      sleep 0.1
    done
  done
  fail "no $screen after three taps at ($2, $3)"
}

# The face-pack demo's path, at its pace, with shots on the way.
sleep 1
shot                                 # the splash
# What the window shows, as presented: the same splash.
capture "$wid" "$work/shots/screen.png" || fail "cannot capture the window"
tap_into Helloworld 398 236          # play
shot                                 # the title screen opening up
sleep 3.5 && shot                    # the girls settled
tap_into Level_Screen 400 200        # girl 1
shot                                 # her turn
sleep 5 && shot                      # the activity select screen, its icons turning
tap_into Makeover_1 224 772          # face makeover
sleep 4.5 && shot                    # its strip slid in
drag 300 167 385 552 0.5 12 8        # the cream heart carried over the face
sleep 0.5 && shot
drag 600 210 500 500 1.5 60 40       # the shower over the face
sleep 0.3 && shot                    # the burst
sleep 0.7
before=$(views Level_Screen)
xdotool key --window "$wid" Escape   # back to the activity select screen
sleep 0.5 && shot                    # its icons coming in
[ "$(views Level_Screen)" -gt "$before" ] || fail "the back key did not leave the activity"
sleep 2
tap_into Back_Spa_4 543 485          # back spa
sleep 4.5
drag 269 195 400 400 1 40 30         # the soap scrubs foam onto the back
sleep 0.5 && shot
alive

if ! grep -q "window: drawn with SDL's opengl renderer" "$work/game.log" ||
  ! grep -q "window picture (opengl renderer)" "$work/game.log"; then
  fail "the window did not draw with SDL's opengl renderer"
fi

pairs=()
for n in $(seq 1 "$shots"); do
  pairs+=("$work/shots/salon-$n.png" "$work/shots/salon-$n-window.png")
done
status=0
"$python" "$here/compare_frames.py" --threshold "$threshold" --reach "$reach" --block "$block" \
  --max-mean "$max_mean" --max-share "$max_share" --diffs "$work/shots" "${pairs[@]}" || status=1
echo "the window as presented against its read-back:"
"$python" "$here/compare_frames.py" --threshold "$threshold" --reach "$reach" --block "$block" \
  --max-mean "$max_mean" --max-share "$max_share" "$work/shots/screen.png" "${pairs[1]}" || status=1
# The comparison itself must see a wrong frame: the splash against the title screen.
if "$python" "$here/compare_frames.py" --threshold "$threshold" --reach "$reach" --block "$block" \
  --max-mean "$max_mean" --max-share "$max_share" "${pairs[0]}" "${pairs[5]}" >/dev/null; then
  fail "the comparison passes the splash as the title screen"
fi
# A lasting copy of the pictures (and where they differ) of a failed run, or with KEEP_SHOTS
# set, for a look.
if [ "$status" -ne 0 ] || [ -n "${KEEP_SHOTS:-}" ]; then
  keep=$(dirname "$salon")/gl-window-shots
  rm -rf "$keep" && cp -r "$work/shots" "$keep" && echo "pictures kept in $keep"
fi
[ "$status" -eq 0 ] || fail "the GL window's frames differ from the game's own beyond the tolerance"

# Quits as a closed window does (SDL takes SIGTERM as a quit): the GL renderer's teardown.
kill -TERM "$game_pid"
wait "$game_pid"
rc=$?
game_pid=""
[ "$rc" -eq 0 ] || fail "the game exited with status $rc"
echo "PASS"
