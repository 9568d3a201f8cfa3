#!/usr/bin/env bash
# A long line of standard error, its characters of three UTF-8 bytes each
# coming through the console's pipe in pieces that cut some of them: the
# console shows every character whole and none twice; redirected, the line
# is its UTF-8 bytes.
#   console_text.sh WINDOWS_BUILD
set -euo pipefail
windows_build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine_env.bash"
source "$here/code_page.bash"
program=$windows_build/tests/windows/files_test.exe
[ -f "$program" ] || { echo "FAIL: no $program (a cross build with -DBRINELUME_TESTS=ON makes it)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
line=$(printf '水%.0s' $(seq 2000))

wine "$program" --long-line 2>"$work/redirected" >/dev/null
[ "$(tr -d '\r\n' <"$work/redirected")" = "$line" ] || { echo "FAIL: redirected, the line is not its UTF-8 bytes"; exit 1; }
echo "ok: redirected, the line is its UTF-8 bytes"

printf '%s\n' 'stty cols 5000' 'wine "$1" --long-line' >"$work/console.sh"
script -q -e -c "bash $(printf '%q' "$work/console.sh") $(printf '%q' "$program")" "$work/typescript" \
  </dev/null >/dev/null 2>&1 || true
shown=$(console_text "$work/typescript" | tr -d '\n' | grep -o '水' | wc -l)
broken=$(console_text "$work/typescript" | grep -c $'\xef\xbf\xbd' || true)
[ "$shown" -eq 2000 ] && [ "$broken" -eq 0 ] ||
  { echo "FAIL: the console shows 水 $shown times, not 2000, and $broken broken characters"; exit 1; }
echo "ok: the console shows the line whole"
