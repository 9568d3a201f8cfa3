# A relative mouse movement ends the tank, also one against the screen edge,
# where the pointer cannot move but the mouse still reports its motion.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.bash"

start_tank
# A warp carries no raw motion, so it does not end the tank; it only puts the
# pointer over the window at the right edge.
xdotool mousemove $((screen_width - 1)) $((screen_height / 2))
wait_for_frames 20
expect_running_for 0.5 "a pointer warp"
xdotool mousemove_relative 5 0
expect_end_within 5 "a movement of 5 pixels against the right edge"
