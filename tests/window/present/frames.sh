# After a run of frames, each of which draws again only part of the
# surface (the backdrop where things were, and the things where they are
# now), the screen shows the last frame whole through each present: no
# pixel of an earlier frame stays, also after an expose.
#   frames.sh <present driver> <demo asset folder> <width> <height>
driver=$1
screen_width=$3
screen_height=$4
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_session.bash" "$driver" "$2"
source "$(dirname "${BASH_SOURCE[0]}")/present_session.bash"

size="${screen_width}x${screen_height}"
for path in gl shared_memory put_image; do
  : >"$work/tank.out"
  : >"$work/tank.err"
  rm -f "$work/surface.ppm"
  start_tank "$driver" frames "$path" "$work/surface.ppm"
  wait_for_output presented
  grep -qx "path $path" "$work/tank.out" ||
    fail "asked for $path, the window took $(sed -n 's/^path //p' "$work/tank.out")"
  expect_stretched "$path at $size, the last of the frames" "$work/surface.ppm"
  xlogo -geometry "$((screen_width / 3))x$((screen_height / 3))+$((screen_width / 3))+$((screen_height / 3))" &
  cover=$!
  sleep 1
  kill "$cover"
  wait "$cover" 2>/dev/null || true
  expect_stretched "$path at $size, covered and uncovered" "$work/surface.ppm"
  stop_driver
done
