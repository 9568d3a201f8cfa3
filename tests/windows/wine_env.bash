# The wine prefix of the tests: one per build folder, made on first use,
# quiet, and with no window manager or desktop integration asked for.
: "${windows_build:?}"
export WINEPREFIX=${WINEPREFIX:-$windows_build/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
