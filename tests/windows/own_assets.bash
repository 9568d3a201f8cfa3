# Sourced by the wine tests after ../window/xvfb_session.bash, once the tank
# is started: it runs with all of its own assets, its frames on the screen
# and its sound at the audio output, saying nothing on standard error and
# asking nothing.
expect_own_assets() {
  wait_for_frames 20
  grep -q "Continue?" "$work/tank.err" && fail "the tank reported an error"
  [ "$(xwininfo -root -tree | grep -c '"brinelume"')" -eq 1 ] || fail "a second brinelume window (a prompt) is up"
  grep -q '^brinelume' "$work/tank.err" && fail "the tank said: $(grep '^brinelume' "$work/tank.err" | head -n 3)"
  screenshot "$work/frame.png"
  awk -v m="$(brightness "$work/frame.png")" 'BEGIN { exit !(m > 0.02) }' || fail "the frames are black"
  sleep 1
  [ -s "$work/sound.raw" ] && [ "$(tail -c 176400 "$work/sound.raw" | tr -d '\0' | head -c 1 | wc -c)" -eq 1 ] ||
    fail "no sound reached the audio output"
}
