# A relative mouse movement ends the Windows tank. Under wine raw input is
# made of the pointer's steps, so the movement starts mid-screen (on Windows
# a mouse reports its motion at the screen edge too; wine cannot show that).
source "$(dirname "${BASH_SOURCE[0]}")/../window/xvfb_session.bash"

start_tank
xdotool mousemove $((screen_width / 2)) $((screen_height / 2))
wait_for_frames 20
expect_running_for 0.5 "a pointer warp"
xdotool mousemove_relative 5 0
expect_end_within 5 "a movement of 5 pixels"
