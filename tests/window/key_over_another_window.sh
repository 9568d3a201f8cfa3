# Under a window manager, a window that pops up over the tank takes the
# focus, so keys go to that window; a key that gives a key text still ends
# the tank, while Shift, Ctrl and Alt alone do not.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.bash"

start_window_manager
start_tank
wait_for_frames 20
xmessage -center "a window over the tank" >"$work/xmessage.log" 2>&1 &
other_pid=$!
helper_pids+=("$other_pid")
focused=
for _ in $(seq 50); do
  focused=$(xdotool getwindowfocus getwindowname 2>/dev/null || true)
  [ "$focused" = xmessage ] && break
  sleep 0.1
done
[ "$focused" = xmessage ] || fail "the window over the tank did not take the focus (the focus is on \"$focused\")"
echo "ok: the other window has the focus"
if [ -n "${BRINELUME_KEEP_SCREENSHOT:-}" ]; then
  screenshot "$work/other_window.png"
  cp "$work/other_window.png" "$BRINELUME_KEEP_SCREENSHOT"/
fi

xdotool key shift
expect_running_for 1 "Shift alone, in the other window"
xdotool key ctrl alt
expect_running_for 1 "Ctrl and Alt alone, in the other window"
[ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = xmessage ] || fail "the other window lost the focus"
xdotool key x
expect_end_within 5 "key x, in the other window"
kill "$other_pid" 2>/dev/null || true
