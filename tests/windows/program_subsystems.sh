#!/usr/bin/env bash
# The PE headers of the Windows programs: the tank is a program of the
# desktop (subsystem 2, Windows GUI), so Explorer opens no console beside
# it; the renderer and the soak are console programs (subsystem 3).
#   program_subsystems.sh WINDOWS_BUILD
set -euo pipefail
windows_build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
zip=$windows_build/brinelume-windows.zip
[ -f "$zip" ] || { echo "FAIL: no $zip"; exit 1; }
unzip -q "$zip" -d "$work"

# The subsystem field of a PE32+ program: the PE header's offset at 0x3C,
# then the signature PE\0\0, the 20-byte file header and the optional
# header, whose magic is 0x20B and whose subsystem lies 68 bytes in.
subsystem() {
  local file=$1 pe
  [ "$(head -c 2 "$file")" = MZ ] || { echo "FAIL: $file has no MZ header" >&2; return 1; }
  pe=$(od -An -t u4 -j 60 -N 4 "$file" | tr -d ' ')
  [ "$(od -An -t x4 -j "$pe" -N 4 "$file" | tr -d ' ')" = 00004550 ] || { echo "FAIL: $file has no PE header" >&2; return 1; }
  [ "$(od -An -t x2 -j $((pe + 24)) -N 2 "$file" | tr -d ' ')" = 020b ] || { echo "FAIL: $file is no PE32+" >&2; return 1; }
  od -An -t u2 -j $((pe + 24 + 68)) -N 2 "$file" | tr -d ' '
}

status=0
for entry in "$work/brinelume/brinelume.exe:2" "$work/brinelume/brinelume-render.exe:3" \
  "$windows_build/tools/brinelume-soak.exe:3"; do
  file=${entry%:*} want=${entry##*:}
  got=$(subsystem "$file") || { status=1; continue; }
  if [ "$got" = "$want" ]; then
    echo "ok: $(basename "$file"): subsystem $got"
  else
    echo "FAIL: $(basename "$file"): subsystem $got, not $want"
    status=1
  fi
done
exit $status
