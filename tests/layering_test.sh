# The floor check itself: each row puts one file with one include into an
# empty tree and says whether tests/layering.sh must take it.
set -u
check=$(dirname "${BASH_SOURCE[0]}")/layering.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
while read -r expect file include; do
  [ -n "$expect" ] && [ "${expect:0:1}" != "#" ] || continue
  tree=$work/tree
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$file")"
  printf '#include "%s"\n' "$include" >"$tree/$file"
  output=$(bash "$check" "$tree" 2>&1)
  status=$?
  if { [ "$expect" = pass ] && [ $status -ne 0 ]; } || { [ "$expect" = fail ] && [ $status -eq 0 ]; }; then
    echo "expected $expect: $file including $include; the check said:"
    echo "$output"
    failures=$((failures + 1))
  fi
done <<'CASES'
# expect  file                          include
pass      platform/x11/present.cpp        platform/desktop/desktop_backend.h
pass      platform/decoders/picture.cpp   platform/surface/surface.h
pass      platform/headless/sound.cpp     platform/decoders/mp3_decoder.h
fail      platform/surface/surface.cpp    platform/x11/x11_backend.h
fail      platform/decoders/picture.cpp   platform/sound/sound_mixer.h
fail      platform/base/text.cpp          platform/files/asset_limits.h
fail      platform/x11/x11_backend.cpp    platform/headless/headless_backend.h
fail      platform/windows/keys.cpp       platform/x11/x_input.h
fail      platform/facade/platform.cpp    tank/tank.h
fail      platform/stray.h                platform/base/numeric.h
pass      fish/fish_draw.cpp              platform/facade/platform.h
fail      fish/fish_draw.cpp              platform/decoders/picture.h
fail      fish/fish_draw.cpp              clock/clock.h
fail      tank/tank.h                     fish/fish.h
pass      scene/main.cpp                  platform/x11/x11_backend.h
fail      scene/frame_loop.cpp            platform/x11/x11_backend.h
pass      tools/render_tank.h             platform/headless/headless_backend.h
CASES
[ $failures -eq 0 ] && echo "the floor check takes and refuses what it should"
exit $(( failures > 0 ))
