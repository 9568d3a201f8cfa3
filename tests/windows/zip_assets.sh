#!/usr/bin/env bash
# The zip holds one folder, brinelume\, with the tank, the renderer and the
# demo asset folder, and that folder is byte for byte the Linux build's:
# the same pictures, sounds and font, so both systems show the same pixels.
#   zip_assets.sh WINDOWS_BUILD LINUX_ASSETS
set -euo pipefail
windows_build=$1 assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
zip=$windows_build/brinelume-windows.zip
[ -f "$zip" ] || { echo "FAIL: no $zip"; exit 1; }
unzip -q "$zip" -d "$work"
top=$(ls -A "$work")
[ "$top" = brinelume ] || { echo "FAIL: the zip's top level is not one folder brinelume: $top"; exit 1; }
for file in brinelume.exe brinelume-render.exe; do
  [ -f "$work/brinelume/$file" ] || { echo "FAIL: no brinelume\\$file in the zip"; exit 1; }
done
[ -d "$work/brinelume/vesk_mat" ] || { echo "FAIL: no brinelume\\vesk_mat\\ in the zip"; exit 1; }
if ! diff -r "$work/brinelume/vesk_mat" "$assets"; then
  echo "FAIL: the zip's asset folder differs from $assets"
  exit 1
fi
echo "ok: brinelume\\vesk_mat\\ is the Linux build's asset folder, $(find "$assets" -type f | wc -l) files"
