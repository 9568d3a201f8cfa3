# Pointer moves that come as positions alone, with no raw report (absolute
# XTEST moves, as remote desktops and tablets make them), end the tank too;
# movements that add up to zero within a frame do not, raw ones or not, and
# a raw movement is not counted again as the pointer's step. The tank is
# stopped while each set of moves is made, so that it reads them in one
# frame.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.bash"

start_tank
wait_for_frames 20
x=$((screen_width / 2))
y=$((screen_height / 2))

moves_in_one_frame() {
  kill -STOP "$tank_pid"
  xdotool "$@"
  kill -CONT "$tank_pid"
}

moves_in_one_frame mousemove_relative 3 0 mousemove_relative -- -3 0
expect_running_for 1 "3 to the right and 3 to the left"
moves_in_one_frame mousemove $((x + 3)) "$y" mousemove "$x" "$y"
expect_running_for 1 "a position 3 to the right and back"
moves_in_one_frame mousemove_relative 0 5 mousemove "$x" "$y"
expect_running_for 1 "5 down and a position back"
echo "ok: still running after movements that add up to zero"

xdotool mousemove $((x + 40)) $((y + 10))
expect_end_within 5 "a move to a position 40 to the right"
