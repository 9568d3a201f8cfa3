# Two monitors of different sizes side by side (Xephyr's two screens joined
# by Xinerama, which wine takes as two monitors; it does not take RandR's
# monitors of one screen): the Windows window covers the whole virtual
# screen, each monitor shows the whole surface stretched to it by the
# nearest rule, pixel for pixel, and a movement over the second monitor is
# read as over the first. The tank shows its frames on both and ends on a
# movement over the second.
screen_width=2304
screen_height=1080
source "$(dirname "${BASH_SOURCE[0]}")/../window/xvfb_session.bash"

check=${BRINELUME_PRESENT_CHECK:?the present driver that checks a screenshot}
programs=${BRINELUME_WINDOWS_TEST_PROGRAMS:?}
command -v Xephyr >/dev/null 2>&1 || fail "Xephyr is missing"
monitors=("1280x720+0+0" "1024x1080+1280+0")

# The two screens, on a display of their own inside the Xvfb.
xephyr_pid=
for n in $(seq 141 190); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xephyr ":$n" +xinerama -extension RANDR -screen 1280x720 -origin 1280,0 -screen 1024x1080 -nolisten tcp \
    -noreset >"$work/xephyr.log" 2>&1 &
  xephyr_pid=$!
  for _ in $(seq 50); do
    DISPLAY=":$n" xwininfo -root >/dev/null 2>&1 && break
    kill -0 "$xephyr_pid" 2>/dev/null || break
    sleep 0.1
  done
  if DISPLAY=":$n" xwininfo -root >/dev/null 2>&1; then
    export DISPLAY=":$n"
    break
  fi
  kill "$xephyr_pid" 2>/dev/null || true
  wait "$xephyr_pid" 2>/dev/null || true
  xephyr_pid=
done
[ -n "$xephyr_pid" ] || fail "could not start Xephyr"
trap '[ -n "$tank_pid" ] && kill "$tank_pid" 2>/dev/null; kill "$xephyr_pid" 2>/dev/null || true; cleanup' EXIT

window_place() {
  xwininfo -name brinelume | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 }
    /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print w "x" h "+" x "+" y }'
}
expect_covered() {
  local _
  for _ in $(seq 30); do
    [ "$(window_place)" = "${screen_width}x${screen_height}+0+0" ] && break
    sleep 0.1
  done
  [ "$(window_place)" = "${screen_width}x${screen_height}+0+0" ] ||
    fail "the window is $(window_place), not the virtual screen ${screen_width}x${screen_height}+0+0"
  echo "ok: $1 covers the virtual screen"
}

xdotool mousemove 640 360
start_tank wine "$programs/window_echo.exe" "$work/surface.ppm"
for _ in $(seq 100); do
  grep -q presented "$work/tank.out" && break
  sleep 0.1
done
expect_covered "the window"
for monitor in "${monitors[@]}"; do
  shown=
  for _ in $(seq 20); do
    xwd -root -silent | convert xwd:- -crop "$monitor" +repage "ppm:$work/monitor.ppm"
    "$check" check "$work/monitor.ppm" "$work/surface.ppm" >"$work/check.txt" && { shown=1; break; }
    sleep 0.25
  done
  [ -n "$shown" ] || fail "the monitor at $monitor: $(head -n 3 "$work/check.txt")"
  echo "ok: the monitor at $monitor: $(cat "$work/check.txt")"
done
xdotool mousemove 1700 500
sleep 0.5
xdotool mousemove_relative 5 0
for _ in $(seq 30); do
  tr -d '\r' <"$work/tank.out" | grep -qx "motion 5 0" && break
  sleep 0.1
done
tr -d '\r' <"$work/tank.out" | grep -qx "motion 5 0" || fail "a movement over the second monitor was not read"
echo "ok: a movement over the second monitor is read"
xdotool key q
expect_end_within 5 "q"

xdotool mousemove 640 360
start_tank
expect_covered "the tank"
wait_for_frames 20
# The screen changes already during the start-up pause, while the frames
# are still to come: look again until the backdrop is on both monitors.
dark=
for _ in $(seq 40); do
  screenshot "$work/frame.png"
  dark=
  for monitor in "${monitors[@]}"; do
    awk -v m="$(brightness "$work/frame.png" "$monitor")" 'BEGIN { exit !(m > 0.02) }' || dark=$monitor
  done
  [ -z "$dark" ] && break
  sleep 0.25
done
[ -z "$dark" ] || fail "the monitor at $dark shows no frames"
echo "ok: the tank's frames on both monitors"
xdotool mousemove 1700 500
expect_end_within 5 "a movement over the second monitor"
