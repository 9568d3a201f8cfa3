# The tank fills the screen with the cursor hidden, shows its start-up
# drawing during the pause and then changing frames stretched over the whole
# screen, plays its sound, keeps running on Shift alone, on a button click
# and on the wheel, and ends on a character key. A 4:3 screen shows that the
# 16:9 surface is stretched on each axis on its own, with no black bars.
screen_width=1024
screen_height=768
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.bash"

start_tank

window_place() {
  local geometry
  geometry=$(xwininfo -name brinelume)
  awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 }
       /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
       END { print w " x " h " at " x "," y }' <<<"$geometry"
}
want="$screen_width x $screen_height at 0,0"
for _ in $(seq 30); do
  [ "$(window_place)" = "$want" ] && break
  sleep 0.1
done
[ "$(window_place)" = "$want" ] || fail "the window is $(window_place), not the whole screen ($want)"
echo "ok: full screen"

[ -n "$cursor_probe" ] && expect_cursor_hidden "the whole screen"

# Before the first frame the window shows the start-up drawing by itself:
# the green start message and the rising bubbles on black, with the sea
# grass along the bottom edge (the frames that follow are bright all over).
seen_pause=
above_grass="${screen_width}x$((screen_height * 4 / 5))+0+0"
for _ in $(seq 40); do
  screenshot "$work/pause.png"
  mean=$(brightness "$work/pause.png")
  awk -v m="$mean" 'BEGIN { exit !(m > 0.02) }' && break
  if awk -v m="$(brightness "$work/pause.png" "$above_grass")" -v top="$(brightest "$work/pause.png")" \
       'BEGIN { exit !(m < 0.01 && top > 0.3) }'; then
    seen_pause=1
    break
  fi
  sleep 0.3
done
[ -n "$seen_pause" ] || fail "the start-up drawing was not shown during the start-up pause"
echo "ok: start-up drawing shown during the pause"

wait_for_frames 20
screenshot "$work/frame.png"
awk -v m="$(brightness "$work/frame.png")" 'BEGIN { exit !(m > 0.02) }' || fail "the frames are black"
# The backdrop picture covers the surface, so every edge of the screen shows it.
for edge in "${screen_width}x1+0+0" "${screen_width}x1+0+$((screen_height - 1))" \
            "1x${screen_height}+0+0" "1x${screen_height}+$((screen_width - 1))+0"; do
  awk -v m="$(brightness "$work/frame.png" "$edge")" 'BEGIN { exit !(m > 0.01) }' ||
    fail "the screen edge $edge is black: the surface does not cover the window"
done
echo "ok: frames shown over the whole screen"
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
xdotool click 4 click 5
expect_running_for 1.5 "turns of the wheel"
echo "ok: still running after Shift, Ctrl, a click and the wheel"

xdotool key a
expect_end_within 5 "key a"
