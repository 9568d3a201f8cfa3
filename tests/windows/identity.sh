#!/usr/bin/env bash
# The Windows renderer under wine against the Linux one: for one start date
# and time and frame count, byte-identical PNG and state file.
#   identity.sh WINDOWS_BUILD LINUX_RENDER ASSETS DATE TIME FRAMES
set -euo pipefail
windows_build=$1 linux_render=$2 assets=$3 date=$4 time=$5 frames=$6
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/wine_env.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(--date "$date" --time "$time" --frames "$frames" --assets "$assets")
"$linux_render" "${args[@]}" --png "$work/linux.png" --state "$work/linux.json"
wine "$windows_build/tools/brinelume-render.exe" "${args[@]}" --png "$work/windows.png" --state "$work/windows.json"
status=0
cmp "$work/linux.png" "$work/windows.png" || status=1
if ! cmp "$work/linux.json" "$work/windows.json"; then
  diff "$work/linux.json" "$work/windows.json" | head -n 20
  status=1
fi
[ $status -eq 0 ] && echo "identical: $date $time, $frames frames"
exit $status
