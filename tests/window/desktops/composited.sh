# The tank on a desktop as many run it: xfwm4 with its compositor and a
# tint2 panel on each monitor, on Xorg with two outputs of different sizes
# (the dummy driver's, which are RandR outputs like a graphics card's, so
# the window manager counts them as monitors). The window covers both
# monitors, full screen over the two, the panels stay under it, also while
# another window has the focus, the cursor is hidden, and a key ends it.
#   composited.sh <path to brinelume> <demo asset folder> <cursor probe> <selection owner probe>
x_server=xorg
screen_width=3200
screen_height=1080
selection_owner=$4
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_session.bash" "$1" "$2" "$3"

for tool in xfwm4 tint2 xrandr xprop; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing"
done

# The dummy driver's first two outputs at 1920 x 1080 and 1280 x 720, side
# by side; its other outputs stay off.
xrandr --newmode test_1920x1080 148.5 1920 2008 2052 2200 1080 1084 1089 1125
xrandr --newmode test_1280x720 74.25 1280 1390 1430 1650 720 725 730 750
xrandr --addmode DUMMY0 test_1920x1080
xrandr --addmode DUMMY1 test_1280x720
xrandr --output DUMMY0 --mode test_1920x1080 --pos 0x0 --primary --output DUMMY1 --mode test_1280x720 --pos 1920x0
monitors=$(xrandr --listmonitors)
[ "$(head -1 <<<"$monitors")" = "Monitors: 2" ] || fail "not two monitors: $monitors"
echo "ok: Xorg runs with two outputs, 1920 x 1080 and 1280 x 720"

# xfwm4 reads its settings over a session bus (the test's own; no
# accessibility bus beside it); as the compositing manager it owns the
# screen's compositing selection.
start_session_bus
HOME=$work NO_AT_BRIDGE=1 xfwm4 --compositor=on >"$work/manager.log" 2>&1 &
helper_pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "xfwm4 did not start: $(tail -3 "$work/manager.log")"
for _ in $(seq 50); do
  "$selection_owner" _NET_WM_CM_S0 >/dev/null && break
  sleep 0.1
done
"$selection_owner" _NET_WM_CM_S0 >/dev/null || fail "xfwm4's compositor is off: $(tail -3 "$work/manager.log")"

# A panel of the tests' colour across the top of each monitor, above
# other windows and keeping its strip free of them.
cat >"$work/tint2rc" <<'CONF'
rounded = 0
border_width = 0
background_color = #FF00FF 100
border_color = #FF00FF 100
panel_items = T
panel_size = 100% 30
panel_margin = 0 0
panel_padding = 0 0 0
panel_position = top center horizontal
panel_layer = top
panel_monitor = all
panel_background_id = 1
wm_menu = 0
panel_dock = 0
strut_policy = follow_size
CONF
HOME=$work tint2 -c "$work/tint2rc" >"$work/panel.log" 2>&1 &
helper_pids+=($!)
for _ in $(seq 100); do
  [ "$(xwininfo -root -tree | grep -c '"tint2"')" -ge 2 ] && break
  sleep 0.1
done
[ "$(xwininfo -root -tree | grep -c '"tint2"')" -ge 2 ] || fail "no tint2 panel on each monitor"
echo "ok: xfwm4 with its compositor, and a tint2 panel on each monitor"

xdotool mousemove 2560 360
start_tank
wait_for_frames 20
window=$(xwininfo -name brinelume | awk '/Window id:/ { print $4 }')
geometry=
for _ in $(seq 50); do
  geometry=$(xwininfo -id "$window" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 }
    /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print w "x" h "+" x "+" y }')
  [ "$geometry" = "3200x1080+0+0" ] && break
  sleep 0.1
done
[ "$geometry" = "3200x1080+0+0" ] || fail "the tank's window is $geometry, not both monitors"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "the tank's window is not full screen"
xprop -id "$window" _NET_WM_FULLSCREEN_MONITORS | grep -q '= 0, 0, 0, 1$' ||
  fail "xfwm4 does not span the tank over both monitors: $(xprop -id "$window" _NET_WM_FULLSCREEN_MONITORS)"

screenshot "$work/tank.png"
[ -n "${BRINELUME_KEEP_SCREENSHOT:-}" ] && cp "$work/tank.png" "$BRINELUME_KEEP_SCREENSHOT/composited_desktop.png"
for edge in 1920x1+0+0 1920x1+0+1079 1x1080+0+0 1x1080+1919+0 1280x1+1920+0 1280x1+1920+719 1x720+3199+0; do
  awk -v m="$(brightness "$work/tank.png" "$edge")" 'BEGIN { exit !(m > 0.01) }' ||
    fail "the edge $edge of a monitor is black: the frame does not cover that monitor"
done
panel_shows "$work/tank.png" && fail "a panel shows over the tank"
echo "ok: the tank covers both monitors, full screen over the two, and no panel shows over it"
expect_cursor_hidden "the second monitor"

# Another window takes the focus; the panels stay under the tank.
open_other_window xlogo xlogo -geometry 300x300+100+100
sleep 1
screenshot "$work/popup.png"
panel_shows "$work/popup.png" && fail "a panel shows over the tank once another window has the focus"
tank_running || fail "the tank ended while another window had the focus"
echo "ok: the panels stay under the tank while another window has the focus"

xdotool key a
expect_end_within 5 "key a"
