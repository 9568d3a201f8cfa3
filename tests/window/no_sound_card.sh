# Without a sound card (ALSA pointed at a card that does not exist) the tank
# runs silent and says so in one line of its own; the sound library's own
# configuration errors stay quiet.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.bash"

SDL_AUDIODRIVER=alsa ALSA_CARD=brinelume_no_such_card "$tank_bin" >"$work/tank.out" 2>"$work/tank.err" &
tank_pid=$!
for _ in $(seq 100); do
  xwininfo -name brinelume >/dev/null 2>&1 && break
  tank_running || fail "the tank ended before its window appeared"
  sleep 0.1
done
wait_for_frames 20

if [ "$(wc -l <"$work/tank.err")" -ne 1 ] || ! grep -q '^brinelume: no sound: ' "$work/tank.err"; then
  echo "FAIL: stderr is not the one line 'brinelume: no sound: ...':"
  cat "$work/tank.err"
  exit 1
fi
echo "ok: $(cat "$work/tank.err")"

xdotool key a
expect_end_within 5 "key a"
