# The tank over a damaged asset folder names on standard error each file it
# runs without, once, in the renderer's words: the font and the sound after
# the start-up pause, then the picture of the first frame, just before that
# frame's error prompt, which No answers.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.bash"

# A tank in a prefix of its own reads the prefix's asset folder
# (../share/brinelume/vesk_mat beside its bin/) before the one the build names.
prefix=$work/prefix
assets=$prefix/share/brinelume/vesk_mat
mkdir -p "$prefix/bin" "$prefix/share/brinelume"
cp "$tank_bin" "$prefix/bin/brinelume"
cp -r "$asset_dir" "$assets"
# Every picture, so that the first frame lacks its own whatever the date and hour.
find "$assets/images" -name '*.jpg' -exec sh -c 'for f; do echo "not a picture" >"$f"; done' sh {} +
echo "not a font" >"$assets/fonts/Ac437_Kaypro2K_G.ttf"
: >"$assets/sounds/large_bubble.mp3"

start_tank "$prefix/bin/brinelume"
prompt="brinelume: error 258: Invalid handle. Continue? (Yes/No)"
for _ in $(seq 150); do
  grep -qF "$prompt" "$work/tank.err" && break
  tank_running || fail "the tank ended before its prompt"
  sleep 0.1
done
grep -qF "$prompt" "$work/tank.err" || fail "no prompt on standard error"
xdotool key n
expect_end_within 5 "No at the prompt"

# Exactly once each, in this order; the prompt follows the picture's line.
font="brinelume: font $assets/fonts/Ac437_Kaypro2K_G.ttf could not be loaded (not a font file); the text is in the built-in font"
sound="brinelume: sound $assets/sounds/large_bubble.mp3 could not be opened (empty); it stays silent"
picture="^brinelume: picture $assets/images/.*\.jpg could not be loaded (.*); frame 1 asks whether to go on without it$"
[ "$(grep -cxF "$font" "$work/tank.err")" = 1 ] || fail "the font is not named once"
[ "$(grep -cxF "$sound" "$work/tank.err")" = 1 ] || fail "the empty sound is not named once"
grep -q "fishtank_bubbles" "$work/tank.err" && fail "the whole sound is named"
[ "$(grep -c "$picture" "$work/tank.err")" = 1 ] || fail "the first frame's picture is not named once"
[ "$(grep -c '^brinelume: picture' "$work/tank.err")" = 1 ] || fail "more than one picture named"
order=$(grep -nxF -e "$font" -e "$sound" "$work/tank.err" | cut -d: -f1 | tr '\n' ' ')
picture_at=$(grep -n "$picture" "$work/tank.err" | cut -d: -f1)
prompt_at=$(grep -nF "$prompt" "$work/tank.err" | cut -d: -f1)
read -r font_at sound_at <<<"$order"
[ "$font_at" -lt "$sound_at" ] && [ "$sound_at" -lt "$picture_at" ] && [ "$((picture_at + 1))" -eq "$prompt_at" ] ||
  fail "the lines are out of order"
echo "ok: $(grep -c '^brinelume: \(font\|sound\|picture\) ' "$work/tank.err") files named before the prompt"
