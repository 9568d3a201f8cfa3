# The Windows tank keeps the display on while it runs
# (SetThreadExecutionState with ES_CONTINUOUS and ES_DISPLAY_REQUIRED) and
# gives that up when it ends; wine's trace of the call shows it.
export WINEDEBUG=warn+ntdll
source "$(dirname "${BASH_SOURCE[0]}")/../window/xvfb_session.bash"

calls() { grep -c "NtSetThreadExecutionState ($1," "$work/tank.err" || true; }
start_tank
wait_for_frames 20
[ "$(calls 0x80000002)" -eq 1 ] || fail "the display is not kept on (ES_CONTINUOUS | ES_DISPLAY_REQUIRED)"
[ "$(calls 0x80000000)" -eq 0 ] || fail "the display is given up while the tank runs"
echo "ok: the display is kept on while the tank runs"
xdotool key a
expect_end_within 5 "key a"
[ "$(calls 0x80000000)" -ge 1 ] || fail "the display is still kept on after the tank ended"
echo "ok: given up at the end"
