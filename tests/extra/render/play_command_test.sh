#!/usr/bin/env bash
# The newcomer's path: the README's play command builds the game in its own build folder
# (not the test build) and opens the splash with its pictures under Xvfb; the same binary
# without any display says so in one line and exits 1 instead of running unseen.
# Exit 77 (skipped) when Xvfb, xdotool, xwd or ImageMagick is missing.
set -uo pipefail

root=${1:?usage: play_command_test.sh SOURCE_ROOT}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xvfb.sh
. "$here/xvfb.sh"

fail() {
  echo "FAIL: $*"
  for log in build game nodisplay; do
    [ -f "$work/$log.log" ] && sed "s/^/  $log: /" "$work/$log.log" | tail -20
  done
  exit 1
}

# The play command's own build, as a new player gets it; --help returns once it is built.
echo "== scripts/play.sh --help (builds the game)"
"$root/scripts/play.sh" --help >"$work/build.log" 2>&1 || fail "the play command did not build"
salon=$root/build/src/salon
[ -x "$salon" ] || fail "no game binary at $salon"

echo "== scripts/play.sh under Xvfb"
xvfb_start 1280x1400 || fail "Xvfb did not start"
# The test suite picks SDL's dummy drivers; a player's session names none.
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$root/scripts/play.sh" --data-dir "$work/data" \
  >"$work/game.log" 2>&1 &
game_pid=$!
wid=$(xvfb_find_window "$game_pid" 120) || fail "no game window (or the game exited first)"
sleep 1
capture "$wid" "$work/splash.png" || fail "cannot capture the window"
read -r r g b < <(mean_rgb "$work/splash.png")
echo "splash mean colour $r $g $b"
# The splash picture is blue; a window without its pictures stays black.
[ "$b" -gt "$r" ] && [ "$b" -gt 60 ] || fail "the splash picture is not shown (mean $r $g $b)"
grep -E "cannot load|no asset pack" "$work/game.log" && fail "the game is missing its files"
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
game_pid=""
xvfb_stop

echo "== the game without a display"
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$salon" --data-dir "$work/data" \
  >"$work/nodisplay.log" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "exit status $status without a display, expected 1"
[ "$(wc -l <"$work/nodisplay.log")" -eq 1 ] || fail "expected one line without a display"
grep -q -- "--headless" "$work/nodisplay.log" || fail "the message does not suggest --headless"
cat "$work/nodisplay.log"
echo "PASS"
