# Shared by the window tests: a scratch folder ($work), a private Xvfb display, the game's
# process ($game_pid), window captures and their mean colour. Sourcing it skips the test
# (exit 77) when a tool is missing and cleans up on exit.

xvfb_pid=""
game_pid=""

# Exit 77 (skipped) when a tool the window tests need is missing.
xvfb_require_tools() {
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
}

# Starts Xvfb with one screen of the given size (WxH) on a free display and exports DISPLAY.
xvfb_start() {
  rm -f "$work/display"
  # -displayfd picks a free display number and tells it once the server is ready.
  exec 5> >(cat > "$work/display")
  # -noreset: by default the server resets when its last client leaves, and a client
  # connecting meanwhile (the game, after a probe such as xdotool or glxinfo) is refused.
  Xvfb -displayfd 5 -screen 0 "${1}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 5>&-
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(head -1 "$work/display")"
  # The game is started only once the display answers: under load the game has found no
  # X display right after Xvfb said it was ready, and then had no window.
  for _ in $(seq 1 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

xvfb_stop() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  xvfb_pid=""
}

# Waits up to $2 seconds (default 10) for the game's window while process $1 lives; prints
# the window id.
xvfb_find_window() {
  local pid=$1 tries=$((${2:-10} * 10)) wid=""
  for _ in $(seq 1 "$tries"); do
    wid=$(xdotool search --name '^Salon$' 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -n "$wid" ] || return 1
  echo "$wid"
}

# Mean colour of a picture as "R G B" (0..255).
mean_rgb() {
  convert "$1" -resize 1x1\! -depth 8 txt:- | tail -1 |
    sed -E 's/.*\(([0-9.]+),([0-9.]+),([0-9.]+).*/\1 \2 \3/' |
    awk '{printf "%d %d %d\n", $1, $2, $3}'
}

capture() {
  xwd -silent -id "$1" | convert xwd:- "$2" 2>/dev/null
}

xvfb_cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  xvfb_stop
  rm -rf "$work"
}

xvfb_require_tools
work=$(mktemp -d)
trap xvfb_cleanup EXIT
