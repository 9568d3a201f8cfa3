# A relative mouse movement ends the tank, also one against the screen edge,
# where the pointer cannot move but the mouse still reports its motion.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.bash"

# The pointer goes to the right edge before the window comes, so that
# putting it there is no movement the tank sees.
xdotool mousemove $((screen_width - 1)) $((screen_height / 2))
start_tank
wait_for_frames 20
expect_running_for 0.5 "the first frames"
xdotool mousemove_relative 5 0
expect_end_within 5 "a movement of 5 pixels against the right edge"
