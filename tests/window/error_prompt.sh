# An error report shows a Yes/No prompt over the window and on standard
# error; No (the N key, Escape or the No button) ends the program, Yes (the
# Y key, Enter or the Yes button) goes on with it.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.bash"

[ -x "$prompt_driver" ] || fail "no prompt driver given"

# Clicks near the left (Yes) or right (No) end of the buttons' box.
click_button() {
  local w h x y
  IFS='x+' read -r w h x y <<<"$button_box"
  if [ "$1" = yes ]; then x=$((x + 4)); else x=$((x + w - 5)); fi
  xdotool mousemove "$x" $((y + h / 2)) click 1
}

expect_continued() {
  local _
  for _ in $(seq 30); do
    grep -q '^continued$' "$work/tank.out" && break
    sleep 0.1
  done
  grep -q '^continued$' "$work/tank.out" || fail "the program did not go on after $1"
  tank_running || fail "the program ended after $1"
  grep -q "Continue? (Yes/No) Yes" "$work/tank.err" || fail "standard error does not show the answer Yes"
  echo "ok: $1 goes on"
  xdotool key q
  expect_end_within 5 "a key after the prompt"
}

expect_ended() {
  expect_end_within 5 "$1"
  grep -q '^continued$' "$work/tank.out" && fail "the program went on after $1"
  grep -q "Continue? (Yes/No) No" "$work/tank.err" || fail "standard error does not show the answer No"
  echo "ok: $1 ends the program"
}

for answer in "key n:no" "key Escape:no" "button:no" "key y:yes" "key Return:yes" "button:yes"; do
  how=${answer%%:*}
  want=${answer##*:}
  : >"$work/tank.out"
  : >"$work/tank.err"
  start_tank "$prompt_driver"
  wait_for_prompt "$work/prompt.png" "error 258: Invalid handle. Continue?"
  [ -n "${BRINELUME_KEEP_SCREENSHOT:-}" ] && cp "$work/prompt.png" "$BRINELUME_KEEP_SCREENSHOT"/
  # Other keys and clicks beside the buttons leave the prompt waiting.
  xdotool key a mousemove 5 5 click 1
  sleep 0.3
  tank_running || fail "the program ended on a key or click that answers nothing"
  grep -q '^continued$' "$work/tank.out" && fail "the program went on after a key or click that answers nothing"
  case "$how" in
    button) click_button "$want" ;;
    key*) xdotool key "${how#key }" ;;
  esac
  if [ "$want" = yes ]; then expect_continued "$how $want"; else expect_ended "$how $want"; fi
done
