#!/usr/bin/env bash
# The zip unpacked where Explorer would put it, not into C:\: the tank reads
# the asset folder beside it and runs without a prompt, its sound playing,
# and the renderer beside it reads that folder too. Where C:\brinelume\vesk_mat\
# exists, the programs read that folder first: without pictures there the
# tank reports the missing picture.
#   unpacked_elsewhere.sh WINDOWS_BUILD
set -euo pipefail
windows_build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine_env.bash"
zip=$windows_build/brinelume-windows.zip
[ -f "$zip" ] || { echo "FAIL: no $zip"; exit 1; }
fixed=$WINEPREFIX/drive_c/brinelume
unpacked=$WINEPREFIX/drive_c/users/Public/Downloads/brinelume-windows
folder='C:\users\Public\Downloads\brinelume-windows\brinelume'
rm -rf "$fixed" "$unpacked"
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked"
export BRINELUME_WINE_PROGRAM="$folder\\brinelume.exe"
wineserver -w

set -- "$here/wine_tank.sh" "$unpacked/brinelume/vesk_mat"
source "$here/../window/xvfb_session.bash"
source "$here/own_assets.bash"
trap 'rm -rf "$fixed" "$unpacked"; cleanup' EXIT

start_tank
expect_own_assets
echo "ok: unpacked in $folder, the tank runs with its own pictures and sounds, silent on standard error and with no prompt"
xdotool key a
expect_end_within 5 "key a"

# The renderer beside it: without --assets it draws what it draws with the
# folder beside it named.
render() { wine "$unpacked/brinelume/brinelume-render.exe" --date 06-15-2026 --time 10:00:00 --frames 1 "$@"; }
render --png "$work/beside.png"
render --assets "$unpacked/brinelume/vesk_mat" --png "$work/named.png"
cmp -s "$work/beside.png" "$work/named.png" || fail "the renderer does not read the folder beside it"
echo "ok: the renderer reads the folder beside it"

# C:\brinelume\vesk_mat\ with the font and the sounds but no pictures: read
# first, so the tank reports its first backdrop missing.
mkdir -p "$fixed/vesk_mat"
cp -r "$unpacked/brinelume/vesk_mat/fonts" "$unpacked/brinelume/vesk_mat/sounds" "$fixed/vesk_mat/"
: >"$work/tank.err"
start_tank
for _ in $(seq 150); do
  grep -q "Continue? (Yes/No)" "$work/tank.err" && break
  tank_running || fail "the tank ended before its prompt"
  sleep 0.1
done
grep -q "error 258: Invalid handle. Continue? (Yes/No)" "$work/tank.err" ||
  fail "the tank did not read C:\\brinelume\\vesk_mat\\ first"
echo "ok: C:\\brinelume\\vesk_mat\\ comes first where it exists"
sleep 1
xdotool key n
expect_end_within 5 "N in the prompt"
