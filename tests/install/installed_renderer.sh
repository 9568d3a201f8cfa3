# cmake --install into a temporary prefix, the prefix then moved away, and
# the installed renderer run from there: it reads the installed assets, not
# the build tree's. Arguments: <cmake> <build folder>
set -euo pipefail
cmake_bin=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/brinelume-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; [ -s "$work/err" ] && cat "$work/err"; exit 1; }

"$cmake_bin" --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "cmake --install"
assets=share/brinelume/vesk_mat
for file in bin/brinelume bin/brinelume-render $assets/fonts/Ac437_Kaypro2K_G.ttf \
    $assets/sounds/fishtank_bubbles.mp3 $assets/sounds/large_bubble.mp3 \
    $assets/images/fish/day/vesk_day_80.jpg $assets/images/holiday/xmas/xmas_6.jpg; do
  [ -f "$work/prefix/$file" ] || fail "not installed: $file"
done
echo "ok: programs and assets installed"

# Moved, the prefix still finds its own folder: from where the program is.
mv "$work/prefix" "$work/moved"
render=$work/moved/bin/brinelume-render
run() { "$render" --date 12-25-2026 --time 10:00:00 --frames 2 --state "$work/state.json" 2>"$work/err" || fail "render"; }
run
grep -q '"reports": \[\]' "$work/state.json" || fail "pictures reported missing"
grep -q '"backdrop": "xmas"' "$work/state.json" || fail "no Christmas backdrop"
grep -q '"font_medium": 2' "$work/state.json" || fail "no font"
echo "ok: the moved prefix reads its pictures, font and sounds"

# The build tree still holds its font; a run that reads the installed folder
# falls back to the built-in one once the installed font is gone.
rm "$work/moved/$assets/fonts/Ac437_Kaypro2K_G.ttf"
run
grep -q '"font_medium": 0' "$work/state.json" || fail "the font came from elsewhere than the installed folder"
echo "ok: the installed folder, not the build tree's"
