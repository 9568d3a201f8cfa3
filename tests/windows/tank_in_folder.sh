#!/usr/bin/env bash
# The tank from a folder named in a script of its own, under that script's
# code page (水槽の魚 under code page 932): it reads the assets beside it and
# runs with its pictures and sound, saying nothing and asking nothing, and
# ends on a key. Started from a console as Windows starts a program of the
# desktop (with no console of its own), it writes its lines to that
# console, the paths in them readable.
#   tank_in_folder.sh WINDOWS_BUILD CACHE
set -euo pipefail
windows_build=$1 cache=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/code_page.bash"
code_page_prefix "$cache" 932 ja_JP
zip=$windows_build/brinelume-windows.zip
[ -f "$zip" ] || { echo "FAIL: no $zip"; exit 1; }
parent=$windows_build/tests/windows/console_parent.exe
[ -f "$parent" ] || { echo "FAIL: no $parent (a cross build with -DBRINELUME_TESTS=ON makes it)"; exit 1; }
name='水槽の魚'
folder="C:\\users\\Public\\Documents\\$name"
unpacked=$WINEPREFIX/drive_c/users/Public/Documents/$name
rm -rf "$WINEPREFIX/drive_c/brinelume" "$unpacked"
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked"
export BRINELUME_WINE_PROGRAM="$folder\\brinelume\\brinelume.exe"
wineserver -w

set -- "$here/wine_tank.sh" "$unpacked/brinelume/vesk_mat"
source "$here/../window/xvfb_session.bash"
source "$here/own_assets.bash"
console_pid=
end_console() {
  [ -n "$console_pid" ] && kill "$console_pid" 2>/dev/null || true
  console_pid=
}
trap 'end_console; rm -rf "$unpacked"; cleanup' EXIT

# As a double click starts it: from its own folder.
cd "$unpacked/brinelume"
start_tank
expect_own_assets
echo "ok: in $folder the tank runs with its own pictures and sounds, silent on standard error and with no prompt"
xdotool key a
expect_end_within 5 "key a"

# Without its sounds, started from a console.
mv "$unpacked/brinelume/vesk_mat/sounds" "$unpacked/sounds"
printf '%s\n' 'stty cols 1000' 'wine "$1" "$2"' >"$work/console.sh"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" script -q -f -e -c \
  "bash $(printf '%q' "$work/console.sh") $(printf '%q' "$parent") $(printf '%q' "$BRINELUME_WINE_PROGRAM")" \
  "$work/console.typescript" </dev/null >/dev/null 2>&1 &
console_pid=$!
# The line the tank writes on Linux too, as the renderer does.
said="brinelume: sound $folder\\brinelume\\vesk_mat\\sounds\\fishtank_bubbles.mp3 could not be opened (no such file); it stays silent"
for _ in $(seq 150); do
  console_text "$work/console.typescript" | grep -qF "$said" && break
  kill -0 "$console_pid" 2>/dev/null || break
  sleep 0.1
done
console_text "$work/console.typescript" | grep -qxF "$said" ||
  fail "the console shows: $(console_text "$work/console.typescript" | grep -a brinelume | head -n 3)"
echo "ok: the console it was started from shows:"
console_text "$work/console.typescript" | grep -a '^brinelume'
xwininfo -name brinelume >/dev/null 2>&1 || fail "no tank window"
xdotool key a
for _ in $(seq 50); do
  kill -0 "$console_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$console_pid" 2>/dev/null && fail "the tank started from a console kept running after key a"
console_pid=
echo "ok: the tank started from a console ended after key a"
