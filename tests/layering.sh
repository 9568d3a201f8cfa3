# The floors of the source tree: each folder includes only its own headers
# and those of the floors below it. Prints every include that runs back up
# and fails when there is one.
set -u
top=${1:?source folder}
cd "$top" || exit 2

allowed() {
  case "$1" in
    platform) echo "platform" ;;
    tank) echo "platform tank" ;;
    fish|motion|hooks|scenery|clock) echo "platform tank $1" ;;
    scene) echo "platform tank fish motion hooks scenery clock scene" ;;
    tools) echo "platform tank fish motion hooks scenery clock scene tools" ;;
  esac
}

status=0
for folder in platform tank fish motion hooks scenery clock scene tools; do
  [ -d "$folder" ] || continue
  ok=" $(allowed "$folder") "
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$text")
    case "$ok" in
      *" $target "*) ;;
      *) echo "$file:$line: $folder may not include $target/: $text"; status=1 ;;
    esac
  done < <(grep -rnE '^\s*#\s*include "[^/"]+/' "$folder" --include='*.h' --include='*.cpp')
done
[ $status -eq 0 ] && echo "every include stays on its floor or below"
exit $status
