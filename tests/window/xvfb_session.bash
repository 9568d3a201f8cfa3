# Sourced by the window tests: runs the real tank on a private Xvfb display
# and offers the checks the tests share. Arguments of every test:
#   <path to brinelume> <demo asset folder> [<cursor probe> [<prompt driver>]]
# A test skips (exit 0) only when Xvfb itself is missing. A test may set
# screen_width and screen_height before sourcing this file, xvfb_options
# (more arguments of Xvfb, such as "-extension MIT-SHM"), xvfb_prefix (a
# command that Xvfb runs under, such as "unshare --ipc") and xvfb_noreset
# (empty for a server that resets when its last client leaves). A test that
# sets x_server=xorg gets Xorg with its dummy video driver instead, whose
# monitors are RandR outputs of their own, as on a real graphics card.
set -euo pipefail

screen_width=${screen_width:-1280}
screen_height=${screen_height:-720}
xvfb_options=${xvfb_options:-}
xvfb_prefix=${xvfb_prefix:-}
xvfb_noreset=${xvfb_noreset--noreset}
x_server=${x_server:-xvfb}

tank_bin=$1
asset_dir=$2
cursor_probe=${3:-}
prompt_driver=${4:-}

if [ "$x_server" = xvfb ] && ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed"
  exit 0
fi
if [ "$x_server" = xorg ] && { ! command -v Xorg >/dev/null 2>&1 || [ ! -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]; }; then
  echo "FAIL: Xorg or its dummy driver is missing"
  exit 1
fi
for tool in xdotool xwininfo xwd convert compare; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing"; exit 1; }
done
[ -x "$tank_bin" ] || { echo "FAIL: no tank at $tank_bin"; exit 1; }
[ -d "$asset_dir" ] || echo "note: no demo assets at $asset_dir; the tank will report missing pictures"

work=$(mktemp -d "${TMPDIR:-/tmp}/brinelume-window.XXXXXX")
xvfb_pid=
tank_pid=
helper_pids=()  # other programs a test starts, ended before the display

cleanup() {
  [ -n "$tank_pid" ] && kill "$tank_pid" 2>/dev/null || true
  local pid
  for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A test killed or cut off still removes its display.
trap 'exit 1' INT TERM HUP PIPE

fail() {
  echo "FAIL: $*"
  if [ -s "$work/tank.err" ]; then
    echo "--- tank stderr (ALSA lines left out) ---"
    grep -v '^ALSA lib' "$work/tank.err" | tail -20 || true
  fi
  exit 1
}

# The test's X server on display :$1, started in the background.
launch_xvfb() {
  # shellcheck disable=SC2086 # the options are words
  $xvfb_prefix Xvfb ":$1" -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp $xvfb_noreset $xvfb_options \
    -displayfd 3 3>"$work/xvfb.ready" >"$work/xvfb.log" 2>&1 &
}
# Xorg with the dummy driver, its screen of the given size, from a
# configuration of its own (no other, not the system's, is read). It serves
# one output at first; a test gives others a mode through xrandr.
launch_xorg() {
  mkdir -p "$work/xorg.conf.d"
  cat >"$work/xorg.conf" <<CONF
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual $screen_width $screen_height
  EndSubSection
EndSection
CONF
  # shellcheck disable=SC2086 # the options are words
  Xorg ":$1" -config "$work/xorg.conf" -configdir "$work/xorg.conf.d" -logfile "$work/xorg.log" \
    -nolisten tcp -novtswitch $xvfb_noreset -displayfd 3 3>"$work/xvfb.ready" >"$work/xvfb.log" 2>&1 &
}

# A display number nobody uses; a server refuses a taken one, so try the
# next. The server says when it is ready (-displayfd), so that on a server
# that resets no client of the test's own comes and goes before the
# program under test.
start_x_server() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    : >"$work/xvfb.ready"
    "launch_$x_server" "$n"
    xvfb_pid=$!
    for _ in $(seq 100); do
      # A server that does not reset may be asked over a connection too.
      if [ "$(cat "$work/xvfb.ready")" = "$n" ] &&
        { [ -z "$xvfb_noreset" ] || DISPLAY=":$n" xwininfo -root >/dev/null 2>&1; }; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  grep '(EE)' "$work/xorg.log" 2>/dev/null | tail -5 || true
  fail "could not start $x_server"
}

# A session bus of the test's own at $work/bus, ended with the test: the
# standard one that starts the services it knows on demand, or one of the
# given configuration (which must listen there).
start_session_bus() {
  command -v dbus-daemon >/dev/null 2>&1 || fail "dbus-daemon is missing"
  local how=(--session --address="unix:path=$work/bus")
  [ -n "${1:-}" ] && how=(--config-file="$1")
  dbus-daemon "${how[@]}" --nofork --nopidfile >"$work/bus.log" 2>&1 &
  helper_pids+=($!)
  local _
  for _ in $(seq 50); do
    [ -S "$work/bus" ] && break
    sleep 0.1
  done
  [ -S "$work/bus" ] || fail "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
}

# A window manager on the display (openbox), for the tests that need one.
start_window_manager() {
  command -v openbox >/dev/null 2>&1 || fail "openbox is missing"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  helper_pids+=($!)
  local _
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "the window manager did not start"
}

# Starts the tank (or another program over the real backend, with the
# arguments after it) and waits for its window. The sound goes to a file, so
# no sound card is needed and a test can hear it.
start_tank() {
  local program=${1:-$tank_bin}
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" "$program" "${@:2}" >"$work/tank.out" 2>"$work/tank.err" &
  tank_pid=$!
  local _
  for _ in $(seq 100); do
    xwininfo -name brinelume >/dev/null 2>&1 && return 0
    tank_running || fail "the tank ended before its window appeared"
    sleep 0.1
  done
  fail "no window named brinelume"
}

# An ended child stays a zombie until waited for; that is not running. The
# shell may reap it at any moment, so a status file that vanishes while read
# also means ended.
tank_running() {
  [ -n "$tank_pid" ] || return 1
  local state
  state=$(awk '/^State:/ { print $2 }' "/proc/$tank_pid/status" 2>/dev/null || true)
  [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

expect_running_for() {
  sleep "$1"
  tank_running || fail "the tank ended after $2"
}

expect_end_within() {
  local limit=$1 what=$2 steps _ status=0
  steps=$(awk -v s="$limit" 'BEGIN { print int(s * 10) }')
  for _ in $(seq "$steps"); do
    tank_running || break
    sleep 0.1
  done
  tank_running && fail "the tank kept running after $what"
  wait "$tank_pid" || status=$?
  tank_pid=
  [ "$status" -eq 0 ] || fail "the tank ended with status $status after $what"
  echo "ok: the tank ended after $what"
}

# Waits up to 10 s for a line of a file that matches a pattern; fails,
# saying what was awaited, when none comes or the tank (if started) ends.
wait_for_line() {
  local file=$1 pattern=$2 what=$3 _
  for _ in $(seq 100); do
    grep -q "$pattern" "$file" 2>/dev/null && return 0
    if [ -n "$tank_pid" ] && ! tank_running; then fail "the program ended before $what"; fi
    sleep 0.1
  done
  fail "no $what"
}

# Another program's window over the display: the window's name, then the
# command that opens it. Waits until the window is up and sets other_pid;
# close_other_window ends it, else the test's end does.
open_other_window() {
  local name=$1 _
  "${@:2}" >"$work/$name.log" 2>&1 &
  other_pid=$!
  helper_pids+=("$other_pid")
  for _ in $(seq 50); do
    xwininfo -name "$name" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "no window named $name"
}
close_other_window() {
  kill "$other_pid" 2>/dev/null || true
  wait "$other_pid" 2>/dev/null || true
}

# Whether any pixel of the screenshot has the colour of the tests' panels.
panel_shows() {
  local share
  share=$(convert "$1" -fill black +opaque "#FF00FF" -fill white -opaque "#FF00FF" -format '%[fx:mean]' info:)
  awk -v m="$share" 'BEGIN { exit !(m > 0) }'
}

# No cursor shows at the pointer, which the test put there before the tank
# started: any movement of the pointer ends the tank.
expect_cursor_hidden() {
  local _
  for _ in $(seq 30); do
    [ "$("$cursor_probe")" = hidden ] && break
    sleep 0.1
  done
  [ "$("$cursor_probe")" = hidden ] || fail "the cursor shows over the tank on $1"
  echo "ok: the cursor is hidden over the tank on $1"
}

# Takes screenshots into the file given until the error prompt's buttons
# show, and sets button_box to their bounding box (WxH+X+Y in screen
# pixels). The box comes into the window whole, so once its buttons show,
# all of it does. A second argument is a line the program must have written
# on standard error by then too.
wait_for_prompt() {
  local _ buttons="#35506A"
  for _ in $(seq 50); do
    screenshot "$1"
    button_box=$(convert "$1" -fill black +opaque "$buttons" -fill white -opaque "$buttons" -format '%@' info: 2>/dev/null ||
      true)
    case "$button_box" in
      [1-9]*x[1-9]*+*+*) if [ -z "${2:-}" ] || grep -qF "$2" "$work/tank.err"; then return 0; fi ;;
    esac
    tank_running || fail "the program ended before its prompt"
    sleep 0.1
  done
  fail "no prompt on the screen${2:+ and standard error}"
}

# xwd walks the window tree, and fails where a window goes while it does
# (a window manager's frames come and go as the tank's window settles):
# then it looks again.
screenshot() {
  local _
  for _ in 1 2 3; do
    xwd -root -silent 2>/dev/null | convert xwd:- "png:$1" 2>/dev/null && return 0
    sleep 0.1
  done
  xwd -root -silent | convert xwd:- "png:$1"
}

# The mean brightness of a screenshot (or of the part a crop geometry
# names) and that of its brightest pixel, 0 to 1.
brightness() {
  convert "$1" ${2:+-crop "$2" +repage} -colorspace Gray -format '%[fx:mean]' info:
}
brightest() {
  convert "$1" -colorspace Gray -format '%[fx:maxima]' info:
}

# Frames run once the five-second start-up pause is over: wait until the
# screen changes between two looks, as the animation makes it do.
wait_for_frames() {
  local limit=$1 elapsed=0 a="$work/look_a.png" b="$work/look_b.png" diff
  screenshot "$a"
  while [ "$elapsed" -lt "$limit" ]; do
    sleep 1
    elapsed=$((elapsed + 1))
    tank_running || fail "the tank ended while waiting for frames"
    screenshot "$b"
    diff=$(compare -metric AE "$a" "$b" null: 2>&1 || true)
    if [ "${diff%% *}" != "0" ] && [ "$(awk -v m="$(brightness "$b")" 'BEGIN { print (m > 0.02) }')" = 1 ]; then
      return 0
    fi
    cp "$b" "$a"
  done
  fail "no changing frames within $limit s"
}

start_x_server
