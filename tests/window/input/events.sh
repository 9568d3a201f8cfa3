# The keys and mouse events the tank reads from the real window, event by
# event (the input driver prints each): one event for each movement, raw or
# made of positions alone (absolute XTEST moves, as remote desktops make
# them), none twice; movement counts from the first pointer motion over the
# window on; one key text for each key press, in the keyboard's state, and
# none for a modifier or a lock key alone.
#   events.sh <input driver> <demo asset folder>
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_session.bash"

start_tank
wait_for_line "$work/tank.out" '^ready$' "the input driver's first frame"

# Runs one xdotool command line and compares the events read after it, in
# one line, with the expected ones.
seen=1
expect_events() {
  local want=$1 got
  shift
  xdotool "$@"
  sleep 0.4
  got=$(tail -n +"$((seen + 1))" "$work/tank.out" | paste -sd, -)
  seen=$(wc -l <"$work/tank.out")
  [ "$got" = "$want" ] || fail "xdotool $*: read \"$got\", not \"$want\""
  echo "ok: xdotool $* gives \"$want\""
}

# Another window over the tank's corner: the pointer moved there, and the
# mouse's motion over it, come before the first movement over the tank.
open_other_window xmessage xmessage -geometry 200x100+0+0 "another window"
expect_events "" mousemove 20 20
expect_events "" mousemove_relative 5 0
close_other_window
sleep 0.3
expect_events "mouse 2 0" mousemove_relative 2 0

right=$((screen_width - 1))
middle=$((screen_height / 2))
expect_events "mouse $((right - 27)) $((middle - 20))" mousemove "$right" "$middle"
# Against the edge: the mouse reports its motion, the pointer stays.
expect_events "mouse 5 0" mousemove_relative 5 0
expect_events "mouse -4 0" mousemove_relative -- -4 0
expect_events "mouse 4 0,mouse 0 -3" mousemove_relative 4 0 mousemove_relative 0 -3
# Positions alone.
expect_events "mouse $((100 - right)) $((200 - middle + 3))" mousemove 100 200
# A raw movement, then positions back: each once.
expect_events "mouse 5 0,mouse -5 0" mousemove_relative 5 0 mousemove 100 200
expect_events "mouse 3 0,mouse -3 0" mousemove 103 200 mousemove 100 200
expect_events "" mousemove 100 200
# Buttons and the wheel: events that carry no movement (press and release).
expect_events "mouse 0 0,mouse 0 0" click 1
expect_events "mouse 0 0,mouse 0 0" click 5

expect_events "key a" key a
expect_events "" key shift
expect_events "" key ctrl alt
expect_events "key B" key shift+b
expect_events "key F5" key F5
expect_events "key Left" key Left
# Caps Lock and Num Lock alone give nothing, and Caps Lock changes the keys after it.
expect_events "" key Caps_Lock
expect_events "key C" key c
expect_events "" key Caps_Lock Num_Lock
expect_events "key c" key c

xdotool key q
expect_end_within 5 "key q"
