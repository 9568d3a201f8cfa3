# The screen shows the surface stretched over it, each pixel the surface
# pixel under its centre, through each present the window can take (GL,
# MIT-SHM, plain XPutImage); an expose shows the frame presented last, not
# the surface drawn on since; the error prompt over the frame looks the
# same through every present, and leaves the frame when answered. After a
# run of frames, each of which draws again only part of the surface (the
# backdrop where things were, the things where they are now), the screen
# shows the last frame whole, also after an expose.
#   pixels.sh <present driver> <demo asset folder> <width> <height>
driver=$1
screen_width=$3
screen_height=$4
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_session.bash" "$driver" "$2"
source "$(dirname "${BASH_SOURCE[0]}")/present_session.bash"

size="${screen_width}x${screen_height}"

# A window over the middle of the screen, mapped and taken away again.
cover_and_uncover() {
  open_other_window xlogo xlogo -geometry "$((screen_width / 2))x$((screen_height / 2))+$((screen_width / 4))+$((screen_height / 4))"
  sleep 0.3
  close_other_window
}

for path in gl shared_memory put_image; do
  start_driver "$path"
  expect_stretched "$path at $size"
  cover_and_uncover
  expect_stretched "$path at $size, covered and uncovered"

  xdotool key p
  wait_for_prompt "$work/prompt_$path.png"
  if [ "$path" != gl ]; then
    diff=$(compare -metric AE "$work/prompt_gl.png" "$work/prompt_$path.png" null: 2>&1 || true)
    [ "${diff%% *}" = 0 ] || fail "the prompt through $path differs from the one through gl in $diff pixels"
    echo "ok: $path at $size: the prompt is the same as through gl"
  fi
  xdotool key y
  wait_for_output continued
  expect_stretched "$path at $size, after the prompt"
  stop_driver

  : >"$work/tank.out"
  : >"$work/tank.err"
  start_tank "$driver" frames "$path" "$work/surface.ppm"
  wait_for_output presented
  grep -qx "path $path" "$work/tank.out" ||
    fail "asked for $path, the window took $(sed -n 's/^path //p' "$work/tank.out")"
  expect_stretched "$path at $size, the last of a run of frames" "$work/surface.ppm"
  cover_and_uncover
  expect_stretched "$path at $size, the last of a run of frames, covered and uncovered" "$work/surface.ppm"
  stop_driver
done
