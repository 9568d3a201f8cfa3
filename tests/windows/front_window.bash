# Sourced by the wine tests after ../window/xvfb_session.bash: a topmost
# window of another program that comes to the front and takes the focus
# (tests/windows/front_window.cpp).
front_program=${BRINELUME_WINDOWS_TEST_PROGRAMS:?}/front_window.exe
[ -f "$front_program" ] || fail "no $front_program (a cross build with -DBRINELUME_TESTS=ON makes it)"
front_pid=
end_front() {
  [ -n "$front_pid" ] && kill "$front_pid" 2>/dev/null || true
  [ -n "$front_pid" ] && wait "$front_pid" 2>/dev/null || true
  front_pid=
}
trap 'end_front; cleanup' EXIT

# The window, 400 x 200 pixels at the middle of the screen (under the
# pointer there), or where open_front X Y WIDTH HEIGHT puts it.
center_x=$((screen_width / 2)) center_y=$((screen_height / 2))
open_front() {
  local place=("$@")
  [ ${#place[@]} -eq 4 ] || place=($((center_x - 200)) $((center_y - 100)) 400 200)
  : >"$work/front.out"
  wine "$front_program" "${place[@]}" >"$work/front.out" 2>&1 &
  front_pid=$!
  local _
  for _ in $(seq 100); do
    grep -q "in front" "$work/front.out" && return 0
    kill -0 "$front_pid" 2>/dev/null || fail "the window in front ended"
    sleep 0.1
  done
  fail "the other window did not come to the front"
}
