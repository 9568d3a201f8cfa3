# The font file cut, or emptied, under the running tank once its start-up
# has loaded it and before the clock has drawn its characters: the tank
# runs on and ends on a key, as with the font untouched. The tank runs from
# a prefix of its own, as installed, so that the font it reads is a copy.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.bash"

prefix=$work/prefix
mkdir -p "$prefix/bin" "$prefix/share/brinelume"
cp "$tank_bin" "$prefix/bin/brinelume"
cp -r "$asset_dir" "$prefix/share/brinelume/vesk_mat"
font=$prefix/share/brinelume/vesk_mat/fonts/Ac437_Kaypro2K_G.ttf

for change in cut emptied; do
  cp "$asset_dir/fonts/Ac437_Kaypro2K_G.ttf" "$font"
  start_tank "$prefix/bin/brinelume"
  # The green start message shows on black once the fonts are loaded.
  shown=
  for _ in $(seq 100); do
    screenshot "$work/start.png"
    if awk -v top="$(brightest "$work/start.png")" 'BEGIN { exit !(top > 0.3) }'; then
      shown=1
      break
    fi
    tank_running || fail "the tank ended during its start-up"
    sleep 0.1
  done
  [ -n "$shown" ] || fail "no start message within 10 s"
  case $change in
    cut) truncate -s 4096 "$font" ;;
    emptied) : >"$font" ;;
  esac
  echo "ok: the font $change during the start-up pause"
  wait_for_frames 20
  expect_running_for 3 "the clock drew its characters with the font $change"
  xdotool key q
  expect_end_within 5 "key q, the font $change under it"
done
