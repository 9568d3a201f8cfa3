# An error report on Windows is a Yes/No message box, and the same question
# on standard error: Y goes on with the tank, N ends it with exit code 0.
# Without its backdrop pictures the tank reports one in every frame.
source "$(dirname "${BASH_SOURCE[0]}")/../window/xvfb_session.bash"

rm -rf "$asset_dir/images"

prompts() { grep -c "Continue? (Yes/No)" "$work/tank.err" || true; }
wait_for_prompt() {
  local count=$1 _
  for _ in $(seq 150); do
    [ "$(prompts)" -ge "$count" ] && { sleep 1; return 0; }
    tank_running || fail "the tank ended before prompt $count"
    sleep 0.1
  done
  fail "no prompt $count on standard error"
}

start_tank
wait_for_prompt 1
xwininfo -root -tree | grep -c '"brinelume"' | grep -qx 2 || fail "no message box beside the tank's window"
echo "ok: the prompt is a message box"
xdotool key y
wait_for_prompt 2
grep -q "Continue? (Yes/No) Yes" "$work/tank.err" || fail "Y did not answer Yes"
echo "ok: Y goes on"
xdotool key n
expect_end_within 5 "N in the prompt"
grep -q "Continue? (Yes/No) No" "$work/tank.err" || fail "N did not answer No"
