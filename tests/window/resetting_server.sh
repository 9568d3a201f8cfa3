# The tank starts as the only client of a server that resets when its last
# client leaves (Xvfb without -noreset), as on a kiosk started with
# "Xorg & brinelume": it never closes a connection before its window's
# comes, so the server never resets under it. Ten starts, each on a fresh
# server; the first runs to its frames and ends on a key.
xvfb_noreset=
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.bash"

# The test's own tools are clients too: one that came and went before the
# tank had connected would reset the server under it. They wait until the
# tank holds two connections, its first one open for good, and its
# second, freeglut's, opened after the first one was set up.
wait_for_connections() {
  local _ sockets
  for _ in $(seq 100); do
    sockets=$( (find "/proc/$tank_pid/fd" -lname 'socket:*' 2>/dev/null || true) | wc -l)
    [ "$sockets" -ge 2 ] && return 0
    tank_running || fail "start $1: the tank ended before it had connected to the display"
    sleep 0.05
  done
  fail "start $1: the tank has no connections to the display"
}

for start in $(seq 10); do
  [ "$start" -gt 1 ] && start_x_server
  : >"$work/tank.err"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" "$tank_bin" >"$work/tank.out" 2>"$work/tank.err" &
  tank_pid=$!
  wait_for_connections "$start"
  for _ in $(seq 100); do
    xwininfo -name brinelume >/dev/null 2>&1 && break
    tank_running || fail "start $start: the tank ended before its window appeared"
    sleep 0.1
  done
  xwininfo -name brinelume >/dev/null 2>&1 || fail "start $start: no window named brinelume"
  if [ "$start" -eq 1 ]; then
    wait_for_frames 20
    xdotool key a
    expect_end_within 5 "key a, on a server that resets"
  else
    expect_running_for 0.5 "start $start"
    kill "$tank_pid"
    wait "$tank_pid" 2>/dev/null || true
    tank_pid=
  fi
  kill "$xvfb_pid" 2>/dev/null || fail "start $start: the server ended"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
done
echo "ok: 10 starts as the only client of a server that resets"
