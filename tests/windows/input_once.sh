# What the Windows window gives the tank to read, through the window's echo
# (tests/windows/window_echo.cpp): each key press once, whether the window
# has the focus or another window in front has it (raw keys and the
# window's own key messages never both); each movement of the mouse once
# (its raw motion and the pointer's step over the window are the same
# movement); and a movement of the pointer that comes with no raw motion
# (a program that sets the pointer) once too. Movements that add up to zero
# while nothing is read, one of each kind, leave nothing.
source "$(dirname "${BASH_SOURCE[0]}")/../window/xvfb_session.bash"
source "$(dirname "${BASH_SOURCE[0]}")/front_window.bash"

programs=${BRINELUME_WINDOWS_TEST_PROGRAMS:?}
echoes() { tr -d '\r' <"$work/tank.out" | grep -cx "$1" || true; }
# expect LINE COUNT WHAT: after a moment, LINE stands COUNT times in the echo.
expect() {
  local _
  for _ in $(seq 20); do
    [ "$(echoes "$1")" -ge "$2" ] && break
    sleep 0.1
  done
  sleep 0.5
  [ "$(echoes "$1")" -eq "$2" ] || fail "$3: \"$1\" $(echoes "$1") times, not $2 ($(tr '\r\n' ' ,' <"$work/tank.out"))"
  echo "ok: $3"
}
nothing_new() {
  local before
  before=$(wc -l <"$work/tank.out")
  sleep 1
  [ "$(wc -l <"$work/tank.out")" -eq "$before" ] || fail "$1 gave: $(tail -n +$((before + 1)) "$work/tank.out" | tr '\r\n' ' ,')"
  echo "ok: $1 gives nothing"
}

xdotool mousemove "$center_x" "$center_y"
start_tank wine "$programs/window_echo.exe" "$work/surface.ppm"
expect presented 1 "the window is up"

xdotool key a
expect "key a" 1 "a key with the window in front"
xdotool key shift
xdotool key Caps_Lock Caps_Lock
nothing_new "Shift or Caps Lock alone"

xdotool mousemove_relative 5 0
expect "motion 5 0" 1 "a mouse movement of 5 pixels counted once"
wine "$programs/move_pointer.exe" 0 7
expect "motion 0 7" 1 "a movement of the pointer with no raw motion counted once"

# While nothing is read: 40 pixels to the right with the mouse, back with
# the pointer set.
xdotool key p
expect "paused" 1 "the pause"
xdotool mousemove_relative 40 0
wine "$programs/move_pointer.exe" -40 0
expect reading 1 "the end of the pause"
expect "motion 0 0" 1 "a mouse movement and a setting of the pointer that add up to zero"

open_front
xdotool key b
expect "key b" 1 "a key with another window in front"
xdotool key F5
expect "key F5" 1 "a function key with another window in front"
xdotool key shift
nothing_new "Shift alone with another window in front"
end_front

xdotool key q
expect_end_within 5 "q"
