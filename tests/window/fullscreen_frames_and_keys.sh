# The tank fills the screen with the cursor hidden, shows its start-up
# drawing during the pause and then changing frames, plays its sound, keeps
# running on Shift alone and on a button click, and ends on a character key.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.bash"

start_tank
sleep 1.5

geometry=$(xwininfo -name brinelume)
width=$(awk '/^  Width:/ { print $2 }' <<<"$geometry")
height=$(awk '/^  Height:/ { print $2 }' <<<"$geometry")
left=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$geometry")
top=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$geometry")
[ "$width x $height at $left,$top" = "1280 x 720 at 0,0" ] ||
  fail "window is $width x $height at $left,$top, not the whole 1280 x 720 screen"
echo "ok: full screen"

if [ -n "$cursor_probe" ]; then
  [ "$("$cursor_probe")" = hidden ] || fail "the cursor is visible over the tank"
  echo "ok: cursor hidden"
fi

# Before the first frame the window shows the start-up drawing (the green
# start message on black) by itself.
screenshot "$work/pause.png"
awk -v m="$(brightest "$work/pause.png")" 'BEGIN { exit !(m > 0.3) }' ||
  fail "the screen stays black during the start-up pause"
echo "ok: start-up drawing shown during the pause"

wait_for_frames 20
screenshot "$work/frame.png"
awk -v m="$(brightness "$work/frame.png")" 'BEGIN { exit !(m > 0.02) }' || fail "the frames are black"
echo "ok: frames shown"
[ -n "${BRINELUME_KEEP_SCREENSHOT:-}" ] && cp "$work/pause.png" "$work/frame.png" "$BRINELUME_KEEP_SCREENSHOT"/

# The disk audio driver writes silence as zero bytes. The ambient bubbles
# loop from the first frame on, so the last half second written is not silent.
sleep 1
[ -s "$work/sound.raw" ] && [ "$(tail -c 176400 "$work/sound.raw" | tr -d '\0' | head -c 1 | wc -c)" -eq 1 ] ||
  fail "no sound reached the audio output"
echo "ok: sound plays"

xdotool key shift
expect_running_for 1.5 "Shift alone"
xdotool key ctrl
expect_running_for 1 "Ctrl alone"
xdotool click 1
expect_running_for 1.5 "a button click"
echo "ok: still running after Shift, Ctrl and a click"

xdotool key a
expect_end_within 5 "key a"
