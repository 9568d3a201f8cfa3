# Where the display offers no MIT-SHM, or its attach fails (a display across
# a network, or a server in another IPC namespace, knows no segment of the
# tank's), the window puts plain X images, pixel for pixel the same; under
# Xvfb, whose GL is a software one, the tank's own choice is MIT-SHM.
#   fallbacks.sh <present driver> <demo asset folder>
driver=$1
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_session.bash" "$driver" "$2"
source "$(dirname "${BASH_SOURCE[0]}")/present_session.bash"

restart_xvfb() {
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
  start_x_server
}

start_driver automatic shared_memory
expect_stretched "the automatic present under Xvfb, through MIT-SHM"
stop_driver

# An IPC namespace of the server's own: as root, or in a user namespace.
for prefix in "unshare --ipc" "unshare --user --map-root-user --ipc"; do
  $prefix true 2>/dev/null && { xvfb_prefix=$prefix; break; }
done
if [ -n "$xvfb_prefix" ]; then
  restart_xvfb
  start_driver shared_memory put_image
  expect_stretched "MIT-SHM whose attach fails, through XPutImage"
  grep -v '^ALSA lib' "$work/tank.err" | grep -q . && fail "the failed attach printed: $(head -3 "$work/tank.err")"
  stop_driver
  xvfb_prefix=
else
  echo "note: no IPC namespace can be made here for Xvfb; the failing attach is not tried"
fi

xvfb_options="-extension MIT-SHM"
restart_xvfb
for path in automatic shared_memory; do
  start_driver "$path" put_image
  expect_stretched "$path on a display without MIT-SHM, through XPutImage"
  stop_driver
done
