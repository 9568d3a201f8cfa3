# An error report on Windows is a Yes/No message box, and the same question
# on standard error. The keys that answer it are those of the Linux prompt:
# Y or Enter go on with the tank, N or Escape end it with exit code 0, and
# no other key answers (Tab, Space and the arrows do not move or press the
# box's buttons); the mouse answers with either button. Without its
# backdrop pictures the tank reports one in every frame.
source "$(dirname "${BASH_SOURCE[0]}")/../window/xvfb_session.bash"

rm -rf "$asset_dir/images"

prompts() { grep -o "Continue? (Yes/No)" "$work/tank.err" | wc -l; }
answers() { grep -o "Continue? (Yes/No) $1" "$work/tank.err" | wc -l; }
wait_for_prompt() {
  local count=$1 _
  for _ in $(seq 150); do
    [ "$(prompts)" -ge "$count" ] && { sleep 1; return 0; }
    tank_running || fail "the tank ended before prompt $count"
    sleep 0.1
  done
  fail "no prompt $count on standard error"
}
# Clicks one of the message box's buttons: the box is the window named
# brinelume that does not cover the screen, its buttons side by side along
# its bottom edge.
click_button() {
  local box x y w h
  box=$(xwininfo -root -tree | grep '"brinelume"' | grep -v " ${screen_width}x${screen_height}+" |
    awk '{ print $(NF - 1); exit }')
  IFS='x+' read -r w h x y <<<"$box"
  [ -n "$y" ] || fail "no message box to click"
  if [ "$1" = yes ]; then x=$((x + w * 31 / 100)); else x=$((x + w * 72 / 100)); fi
  xdotool mousemove "$x" $((y + h - 20)) click 1
}
start_with_prompt() {
  : >"$work/tank.err"
  start_tank
  wait_for_prompt 1
  [ "$(xwininfo -root -tree | grep -c '"brinelume"')" -eq 2 ] || fail "no message box beside the tank's window"
}

start_with_prompt
echo "ok: the prompt is a message box"
xdotool key a Tab space Right Left
sleep 0.5
[ "$(answers Yes)" -eq 0 ] && [ "$(answers No)" -eq 0 ] && tank_running ||
  fail "a key that is no answer answered the prompt"
echo "ok: other keys answer nothing"
xdotool key Return
wait_for_prompt 2
[ "$(answers Yes)" -eq 1 ] || fail "Enter did not answer Yes"
echo "ok: Enter goes on"
xdotool key y
wait_for_prompt 3
[ "$(answers Yes)" -eq 2 ] || fail "Y did not answer Yes"
echo "ok: Y goes on"
click_button yes
wait_for_prompt 4
[ "$(answers Yes)" -eq 3 ] || fail "the Yes button did not answer Yes"
echo "ok: the Yes button goes on"
xdotool key Escape
expect_end_within 5 "Escape in the prompt"
[ "$(answers No)" -eq 1 ] || fail "Escape did not answer No"

start_with_prompt
xdotool key n
expect_end_within 5 "N in the prompt"
[ "$(answers No)" -eq 1 ] || fail "N did not answer No"

start_with_prompt
click_button no
expect_end_within 5 "the No button"
[ "$(answers No)" -eq 1 ] || fail "the No button did not answer No"
