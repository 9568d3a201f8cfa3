# The screen does not blank while the tank runs: the X server's screen saver
# stays off past its timeout, and the desktop's screen saver service (a
# stand-in on a session bus of the test's own) is asked to inhibit its idle.
# A tank that ends gives both back; one that is killed leaves nothing held:
# the server's saver comes on again, and the service sees the inhibitor
# leave the bus. With no such service, or no bus at all, the tank says
# nothing about it.
#   screen_stays_awake.sh <brinelume> <demo asset folder> <saver probe> <screen saver service>
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_session.bash"
saver_probe=$3
service=$4
command -v xset >/dev/null 2>&1 || fail "xset is missing"
command -v dbus-daemon >/dev/null 2>&1 || fail "dbus-daemon is missing"

timeout=2
xset s "$timeout" 0

# "on", "off" or "disabled", and the milliseconds since the last input.
saver() { "$saver_probe" || fail "the screen saver cannot be queried"; }
expect_saver() {
  local want=$1 what=$2 state idle
  read -r state idle <<<"$(saver)"
  [ "$state" = "$want" ] || fail "the screen saver is $state after $idle ms without input, $what"
  echo "ok: the screen saver is $state after $idle ms without input, $what"
}

# The tank's standard error less the disk audio driver's own notes.
tank_said() { grep -v -e 'disk i/o audio driver' -e 'Writing to file' "$work/tank.err" || true; }

sleep $((timeout + 1))
expect_saver on "with no tank"
xset s reset

# A session bus with no service of its own but the stand-in.
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/bus</listen>
  <policy context="default">
    <allow send_destination="*"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
start_session_bus "$work/bus.conf"
# Appended to, so that the log can be emptied under it.
"$service" >>"$work/service.log" 2>&1 &
service_pid=$!
helper_pids+=("$service_pid")
wait_for_line "$work/service.log" '^ready$' "screen saver service"

# The tank runs well past the timeout without input: no blanking.
start_tank
wait_for_frames 20
sleep $((2 * timeout + 1))
expect_saver off "while the tank runs"
inhibit=$(grep '^inhibit ' "$work/service.log" || true)
[ "$(wc -l <<<"$inhibit")" -eq 1 ] && [ "$(cut -d' ' -f3 <<<"$inhibit")" = brinelume ] ||
  fail "the service was not asked once to inhibit for brinelume: $inhibit"
read -r _ sender _ cookie <<<"$inhibit"
echo "ok: $sender inhibits the desktop's idle (cookie $cookie)"
[ -z "$(tank_said)" ] || fail "the tank printed: $(tank_said)"
xdotool key a
expect_end_within 5 "key a"
grep -q "^uninhibit $sender $cookie\$" "$work/service.log" || fail "the inhibition was not given back at the exit"
echo "ok: the inhibition is given back at the exit"
sleep $((timeout + 1))
expect_saver on "after the tank ended"

# Killed, the tank holds nothing: the X server ends its suspension with the
# connection, and the bus tells the service that the inhibitor left.
xset s reset
: >"$work/service.log"
start_tank
wait_for_frames 20
sleep $((timeout + 1))
expect_saver off "while the tank runs"
read -r _ sender _ <<<"$(grep '^inhibit ' "$work/service.log" || true)"
[ -n "$sender" ] || fail "the service was not asked to inhibit"
tank_running || fail "the tank ended before it was killed"
kill -KILL "$tank_pid"
wait "$tank_pid" 2>/dev/null || true
tank_pid=
sleep $((timeout + 1))
expect_saver on "after the tank was killed"
grep -q "^gone $sender\$" "$work/service.log" || fail "the service did not see the killed tank leave the bus"
grep -q "^uninhibit " "$work/service.log" && fail "a killed tank cannot have given the inhibition back"
echo "ok: the killed tank's inhibition ended with its connection"

# No service on the bus, then no bus at all: the X server's saver is still
# suspended, and the tank prints nothing about the rest.
kill "$service_pid"
wait "$service_pid" 2>/dev/null || true
for bus in "unix:path=$work/bus" "unix:path=$work/no-bus"; do
  xset s reset
  DBUS_SESSION_BUS_ADDRESS=$bus start_tank
  wait_for_frames 20
  sleep $((timeout + 1))
  expect_saver off "while the tank runs on the bus $bus"
  [ -z "$(tank_said)" ] || fail "the tank printed: $(tank_said)"
  xdotool key a
  expect_end_within 5 "key a"
done
