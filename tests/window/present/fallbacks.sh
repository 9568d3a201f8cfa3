# Where the display offers no MIT-SHM, or its attach fails (a display across
# a network knows no segment of the tank's machine), the window puts plain
# X images, pixel for pixel the same; under Xvfb, whose GL is a software
# one, the tank's own choice is MIT-SHM.
#   fallbacks.sh <present driver> <demo asset folder>
driver=$1
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_session.bash" "$driver" "$2"
source "$(dirname "${BASH_SOURCE[0]}")/present_session.bash"

start_driver automatic "" shared_memory
expect_stretched "the automatic present under Xvfb, through MIT-SHM"
stop_driver

start_driver shared_memory foreign put_image
expect_stretched "MIT-SHM whose attach fails, through XPutImage"
grep -v '^ALSA lib' "$work/tank.err" | grep -q . && fail "the failed attach printed: $(head -3 "$work/tank.err")"
stop_driver

kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=
xvfb_options="-extension MIT-SHM"
start_xvfb
for path in automatic shared_memory; do
  start_driver "$path" "" put_image
  expect_stretched "$path on a display without MIT-SHM, through XPutImage"
  stop_driver
done
