# Sourced by the present tests after ../xvfb_session.bash: runs the present
# driver and checks what the screen shows. $driver is the driver.

# The whole screen as a binary PPM.
shoot_ppm() {
  xwd -root -silent | convert xwd:- "ppm:$1"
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

# Starts the driver with a present path (and "foreign" or nothing) and
# checks the path it says it took.
start_driver() {
  local path=$1 foreign=${2:-} want=${3:-$1}
  : >"$work/tank.out"
  : >"$work/tank.err"
  start_tank "$driver" show "$path" ${foreign:+"$foreign"}
  wait_for_output presented
  grep -qx "path $want" "$work/tank.out" ||
    fail "asked for $path${foreign:+ ($foreign)}, the window took $(sed -n 's/^path //p' "$work/tank.out"), not $want"
}

# Every screen pixel shows the surface pixel the rule gives (of the
# driver's pattern, or of the surface in the PPM file given); the window may
# take a moment to fill the screen.
expect_stretched() {
  local _
  for _ in $(seq 40); do
    shoot_ppm "$work/shot.ppm"
    if "$driver" check "$work/shot.ppm" ${2:+"$2"} >"$work/check.txt"; then
      echo "ok: $1: $(cat "$work/check.txt")"
      return 0
    fi
    tank_running || fail "the driver ended before $1"
    sleep 0.25
  done
  cat "$work/check.txt"
  fail "$1: the screen does not show the surface stretched over it"
}

stop_driver() {
  xdotool key q
  expect_end_within 5 "q"
}
