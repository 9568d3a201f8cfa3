# A key without a character, F5, ends the tank.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.bash"

start_tank
wait_for_frames 20
xdotool key F5
expect_end_within 5 "key F5"
