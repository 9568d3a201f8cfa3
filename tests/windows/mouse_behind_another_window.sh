# Mouse movement counts also while another window is in front of the tank
# (the Start menu, a window brought up with Alt+Tab), from the first
# movement of the pointer over the tank's window on. Under wine the second
# window is a topmost window of another program that takes the foreground,
# and the mouse's raw reports are the pointer's steps.
source "$(dirname "${BASH_SOURCE[0]}")/../window/xvfb_session.bash"
source "$(dirname "${BASH_SOURCE[0]}")/front_window.bash"

xdotool mousemove "$center_x" "$center_y"

# 1. The pointer moves over the tank during the start-up pause, forth and
# back (movements that add up to zero), and another window comes to the
# front under it: the tank goes on. Then the mouse moves over that window,
# never over the tank's: the movement ends the tank.
start_tank
sleep 1
xdotool mousemove_relative 40 0
xdotool mousemove_relative -- -40 0
open_front
wait_for_frames 20
expect_running_for 0.5 "movements that add up to zero and another window in front"
xdotool mousemove_relative 5 0
expect_end_within 5 "a movement of 5 pixels over the window in front"
end_front

# 2. The pointer stands still while the tank starts, and another window
# comes to the front under it; the mouse moves over that window only. The
# pointer has not yet moved over the tank's window, so the tank counts
# nothing; the first movement onto the tank ends it. (Wine keeps no
# topmost window above a window shown after it, so the other window comes
# second here too.)
start_tank
sleep 1
open_front
wait_for_frames 20
xdotool mousemove_relative 5 0
xdotool mousemove_relative 0 5
expect_running_for 1 "movements over the window in front before any over the tank"
xdotool mousemove 20 20
expect_end_within 5 "the pointer's first movement over the tank"
