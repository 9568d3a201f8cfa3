#!/usr/bin/env bash
# The Windows renderer under wine against the Linux one: for one start date
# and time and frame count, byte-identical PNG and state file. The Windows
# side is the zip as a user gets it: its renderer reading its own asset
# folder; the Linux side reads the Linux build's.
#   identity.sh WINDOWS_BUILD LINUX_RENDER LINUX_ASSETS DATE TIME FRAMES
set -euo pipefail
windows_build=$1 linux_render=$2 assets=$3 date=$4 time=$5 frames=$6
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/wine_env.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
zip=$windows_build/brinelume-windows.zip
[ -f "$zip" ] || { echo "FAIL: no $zip"; exit 1; }
unzip -q "$zip" -d "$work"
args=(--date "$date" --time "$time" --frames "$frames")
"$linux_render" "${args[@]}" --assets "$assets" --png "$work/linux.png" --state "$work/linux.json"
wine "$work/brinelume/brinelume-render.exe" "${args[@]}" --assets "$work/brinelume/vesk_mat" \
  --png "$work/windows.png" --state "$work/windows.json"
status=0
cmp "$work/linux.png" "$work/windows.png" || status=1
if ! cmp "$work/linux.json" "$work/windows.json"; then
  diff "$work/linux.json" "$work/windows.json" | head -n 20
  status=1
fi
[ $status -eq 0 ] && echo "identical: $date $time, $frames frames"
exit $status
