# Sourced by the present tests after ../xvfb_session.bash: runs the present
# driver and checks what the screen shows. $driver is the driver.

# The whole screen as a binary PPM, or the part of it that shot_crop
# names (WxH+X+Y) where a test sets it.
shoot_ppm() {
  local _
  for _ in 1 2 3; do  # as screenshot does, when a window goes while xwd looks
    xwd -root -silent 2>/dev/null | convert xwd:- ${shot_crop:+-crop "$shot_crop" +repage} "ppm:$1" 2>/dev/null &&
      return 0
    sleep 0.1
  done
  xwd -root -silent | convert xwd:- ${shot_crop:+-crop "$shot_crop" +repage} "ppm:$1"
}

wait_for_output() {
  local _
  for _ in $(seq 100); do
    grep -qx "$1" "$work/tank.out" && return 0
    tank_running || fail "the driver ended before it printed \"$1\""
    sleep 0.1
  done
  fail "the driver did not print \"$1\""
}

# Starts the driver with a present path and checks the path it says it
# took (the one asked for, or the second argument).
start_driver() {
  local path=$1 want=${2:-$1}
  : >"$work/tank.out"
  : >"$work/tank.err"
  start_tank "$driver" show "$path"
  wait_for_output presented
  grep -qx "path $want" "$work/tank.out" ||
    fail "asked for $path, the window took $(sed -n 's/^path //p' "$work/tank.out"), not $want"
}

# Every screen pixel shows the surface pixel the rule gives (of the
# driver's pattern, or of the surface in the PPM file given) on the monitor
# it lies on, each monitor (WxH+X+Y) the whole surface stretched over it,
# and black outside them; monitors left out: the whole screen is one. The
# window may take a moment to fill the screen.
#   expect_stretched <what> [<surface.ppm>] [<monitor>...]
expect_stretched() {
  local what=$1 _
  shift
  for _ in $(seq 40); do
    shoot_ppm "$work/shot.ppm"
    if "$driver" check "$work/shot.ppm" "$@" >"$work/check.txt"; then
      echo "ok: $what: $(cat "$work/check.txt")"
      return 0
    fi
    tank_running || fail "the driver ended before $what"
    sleep 0.25
  done
  cat "$work/check.txt"
  fail "$what: the screen does not show the surface stretched over it"
}

stop_driver() {
  xdotool key q
  expect_end_within 5 "q"
}

