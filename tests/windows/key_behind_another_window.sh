# A key ends the tank also while another window is in front of it and has
# the focus (a dialog, a notification): the tank reads raw keys. Shift, Ctrl,
# Alt and the lock keys alone still do not end it.
source "$(dirname "${BASH_SOURCE[0]}")/../window/xvfb_session.bash"
source "$(dirname "${BASH_SOURCE[0]}")/front_window.bash"

xdotool mousemove "$center_x" "$center_y"
start_tank
wait_for_frames 20
open_front
for key in shift ctrl alt Caps_Lock Caps_Lock Num_Lock Num_Lock; do xdotool key "$key"; done
expect_running_for 1 "Shift, Ctrl, Alt and the lock keys alone, with another window in front"
xdotool key a
expect_end_within 5 "key a with another window in front"
