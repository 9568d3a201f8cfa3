# Without a display to open the tank ends at once with status 1 and says
# which display it could not open, before it opens anything else.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.bash"

for n in $(seq 141 199); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
status=0
DISPLAY=":$n" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" timeout 20 "$tank_bin" \
  >"$work/tank.out" 2>"$work/tank.err" || status=$?
[ "$status" -eq 1 ] || fail "the tank ended with status $status without a display, not 1"
grep -qx "brinelume: cannot open the X display \":$n\"" "$work/tank.err" ||
  fail "standard error does not name the display: $(head -3 "$work/tank.err")"
echo "ok: no display: $(cat "$work/tank.err")"
