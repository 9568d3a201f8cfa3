#!/usr/bin/env bash
# Runs one of the real window's tests (tests/window/) on the Windows tank
# under wine: the zip is unpacked into the wine prefix's C:\, which makes
# C:\brinelume\, and C:\brinelume\brinelume.exe runs with no other set-up.
#   window.sh WINDOWS_BUILD CURSOR_PROBE TEST_SCRIPT
set -euo pipefail
windows_build=$1 cursor_probe=$2 test_script=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine_env.bash"
zip=$windows_build/brinelume-windows.zip
[ -f "$zip" ] || { echo "FAIL: no $zip"; exit 1; }
install_dir=$WINEPREFIX/drive_c/brinelume
rm -rf "$install_dir"
unzip -q "$zip" -d "$WINEPREFIX/drive_c"
[ -x "$install_dir/brinelume.exe" ] || { echo "FAIL: the zip makes no C:\\brinelume\\brinelume.exe"; exit 1; }
export BRINELUME_WINE_PROGRAM='C:\brinelume\brinelume.exe'
# The cross build's own test programs, for the tests that need another window.
export BRINELUME_WINDOWS_TEST_PROGRAMS=$windows_build/tests/windows
# A wine server left from an earlier run still serves the display that run
# had (its desktop process with it): wait until it has ended, so this run's
# wine starts on this test's display.
wineserver -w
exec bash "$test_script" "$here/wine_tank.sh" "$install_dir/vesk_mat" "$cursor_probe"
