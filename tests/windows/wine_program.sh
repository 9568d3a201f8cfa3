#!/usr/bin/env bash
# Runs one of the cross build's test programs under wine; its exit code is
# the test's.
#   wine_program.sh WINDOWS_BUILD PROGRAM
set -euo pipefail
windows_build=$1
source "$(dirname "${BASH_SOURCE[0]}")/wine_env.bash"
program=$windows_build/tests/windows/$2
[ -f "$program" ] || { echo "FAIL: no $program (a cross build with -DBRINELUME_TESTS=ON makes it)"; exit 1; }
exec wine "$program"
