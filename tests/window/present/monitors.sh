# Two RandR monitors of different sizes side by side on a 3200 x 1080
# screen, 1920 x 1080 and 1280 x 720: through each present each monitor shows
# the whole surface stretched over it by the nearest rule, and the strip
# below the smaller one is black; the cursor is hidden over both; the error
# prompt shows on the first monitor and a click on Yes answers it. Then, with
# the window up, a monitor goes and comes back and the screen shrinks and
# grows again (xrandr), and the window follows each change. The tank itself
# covers both monitors, hides the cursor over each and ends on a key. Under
# a window manager a panel across the top stays under the window: openbox,
# which spans a full-screen window over one monitor only, and icewm, which
# spans it over the monitors it is told (and has a taskbar of its own).
#   monitors.sh <present driver> <demo asset folder> none|openbox|icewm <cursor probe> <panel> <tank>
driver=$1
manager=$3
cursor_probe_bin=$4
panel_bin=$5
tank_program=$6
screen_width=3200
screen_height=1080
# A black root: where the window leaves the screen, that shows.
xvfb_options="-br"
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_session.bash" "$driver" "$2" "$cursor_probe_bin"
source "$(dirname "${BASH_SOURCE[0]}")/present_session.bash"

left=1920x1080+0+0
right=1280x720+1920+0

command -v xrandr >/dev/null || fail "xrandr is missing"
set_monitor() {
  xrandr --setmonitor "$@" >/dev/null || fail "xrandr --setmonitor $* failed"
}
# Two monitors of the given sizes (WxH), side by side from the left edge.
# The first takes the screen's one output, so that the output's own monitor
# over the whole screen goes.
set_monitors() {
  local w1=${1%x*} h1=${1#*x} w2=${2%x*} h2=${2#*x}
  xrandr --listmonitors | grep -q ' right ' && xrandr --delmonitor right
  xrandr --listmonitors | grep -q ' left ' && xrandr --delmonitor left
  set_monitor left "$w1/$((w1 * 254 / 960))x$h1/$((h1 * 254 / 960))+0+0" screen
  set_monitor right "$w2/$((w2 * 254 / 960))x$h2/$((h2 * 254 / 960))+$w1+0" none
}
set_monitors 1920x1080 1280x720
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "not two monitors: $(xrandr --listmonitors)"

if [ "$manager" != none ]; then
  command -v "$manager" >/dev/null || fail "$manager is missing"
  HOME=$work "$manager" >"$work/manager.log" 2>&1 &
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "$manager did not start"
  "$panel_bin" >"$work/panel.out" 2>&1 &
  for _ in $(seq 50); do
    grep -q mapped "$work/panel.out" && break
    sleep 0.1
  done
  grep -q mapped "$work/panel.out" || fail "no panel"
  echo "ok: $manager runs, with a panel across the top"
fi

for path in gl shared_memory put_image; do
  start_driver "$path"
  expect_stretched "$path on two monitors" "$left" "$right"

  xdotool key p
  wait_for_prompt "$work/prompt_$path.png"
  IFS='x+' read -r w h x y <<<"$button_box"
  [ $((x + w)) -le 1920 ] && [ $((y + h)) -le 1080 ] || fail "$path: the prompt's buttons ($button_box) are not on the first monitor"
  if [ "$path" != gl ]; then
    diff=$(compare -metric AE "$work/prompt_gl.png" "$work/prompt_$path.png" null: 2>&1 || true)
    [ "${diff%% *}" = 0 ] || fail "the prompt through $path differs from the one through gl in $diff pixels"
  fi
  xdotool mousemove $((x + 4)) $((y + h / 2)) click 1
  wait_for_output continued
  echo "ok: $path: the prompt shows on the first monitor and a click on Yes answers it"
  expect_stretched "$path on two monitors, after the prompt" "$left" "$right"

  stop_driver

  # After a run of frames (the surface then holds the last one, as the
  # tank's does between frames): the second monitor goes, and comes back.
  : >"$work/tank.out"
  : >"$work/tank.err"
  start_tank "$driver" frames "$path" "$work/surface.ppm"
  wait_for_output presented
  grep -qx "path $path" "$work/tank.out" || fail "asked for $path, the window took $(sed -n 's/^path //p' "$work/tank.out")"
  expect_stretched "$path on two monitors, the last of a run of frames" "$work/surface.ppm" "$left" "$right"
  xrandr --delmonitor right
  # A window manager keeps a window full screen on the one monitor left;
  # the screen beside it shows on no monitor.
  [ "$manager" != none ] && shot_crop=$left
  expect_stretched "$path, the second monitor gone" "$work/surface.ppm" "$left"
  shot_crop=
  set_monitor right 1280/338x720/190+1920+0 none
  expect_stretched "$path, the second monitor back" "$work/surface.ppm" "$left" "$right"
  # The screen smaller, its monitors with it; then both as they were.
  set_monitors 1920x1000 480x720
  xrandr --output screen --off --fb 2400x1000
  expect_stretched "$path on a screen of 2400 x 1000" "$work/surface.ppm" 1920x1000+0+0 480x720+1920+0
  xrandr --fb 3200x1080 --output screen --auto
  set_monitors 1920x1080 1280x720
  expect_stretched "$path on a screen of 3200 x 1080 again" "$work/surface.ppm" "$left" "$right"
  stop_driver
done
[ -n "${BRINELUME_KEEP_SCREENSHOT:-}" ] && cp "$work/prompt_gl.png" "$BRINELUME_KEEP_SCREENSHOT/monitors_${manager}_prompt.png"

# The tank itself: its window over both monitors, a backdrop to every edge
# of each, no panel over it, no cursor, and a key ends it.
xdotool mousemove 2560 360
: >"$work/tank.out"
: >"$work/tank.err"
start_tank "$tank_program"
wait_for_frames 20
tank_running || fail "the tank ended by itself"
geometry=$( (xwininfo -name brinelume || true) | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 }
  /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print w "x" h "+" x "+" y }')
[ "$geometry" = "3200x1080+0+0" ] || fail "the tank's window is $geometry, not the whole screen"
screenshot "$work/tank.png"
for edge in 1920x1+0+0 1920x1+0+1079 1x1080+0+0 1x1080+1919+0 1280x1+1920+0 1280x1+1920+719 1x720+3199+0; do
  awk -v m="$(brightness "$work/tank.png" "$edge")" 'BEGIN { exit !(m > 0.01) }' ||
    fail "the edge $edge of a monitor is black: the frame does not cover that monitor"
done
awk -v m="$(brightness "$work/tank.png" 1280x360+1920+720)" 'BEGIN { exit !(m == 0) }' ||
  fail "the screen below the second monitor is not black"
panel_shows "$work/tank.png" && fail "the panel shows over the tank"
echo "ok: the tank covers both monitors, and nothing shows over it"
[ -n "${BRINELUME_KEEP_SCREENSHOT:-}" ] && cp "$work/tank.png" "$BRINELUME_KEEP_SCREENSHOT/monitors_${manager}_tank.png"
expect_cursor_hidden "the second monitor"

# A window that takes the focus: openbox then lowers the full-screen tank
# below the panel, which the tank answers by asking to be above others.
# (icewm lowers a full-screen window that lost the focus below its panels
# whatever the window asks.)
if [ "$manager" = openbox ]; then
  open_other_window xlogo xlogo -geometry 300x300+100+100
  covered=
  for _ in $(seq 30); do
    sleep 0.1
    screenshot "$work/popup.png"
    panel_shows "$work/popup.png" || { covered=1; break; }
  done
  close_other_window
  tank_running || fail "the tank ended while another window had the focus"
  [ -n "$covered" ] || fail "the panel shows over the tank once another window has the focus"
  echo "ok: the panel stays under the tank while another window has the focus"
  sleep 0.5
fi
xdotool key a
expect_end_within 5 "key a"

# Once more with the pointer on the first monitor, for its cursor.
xdotool mousemove 960 540
start_tank "$tank_program"
expect_cursor_hidden "the first monitor"
kill "$tank_pid"
wait "$tank_pid" 2>/dev/null || true
tank_pid=
