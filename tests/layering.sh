# The floors of the source tree: each folder includes only its own headers
# and those of the floors below it. Prints every include that runs back up
# and fails when there is one.
#
# The floors, from the bottom:
#   platform/, itself in floors: base, files, surface, decoders, sound,
#     facade, desktop, and on top the three drivers x11, windows and
#     headless, none of which includes another;
#   tank/, the shared state;
#   the subsystems fish, motion, hooks, scenery and clock, none of which
#     includes another;
#   scene/, the frame loop;
#   tools/.
# The tank's logic (tank/, the subsystems, scene/) sees of the platform only
# its number rules, its surface and its facade; the programs (scene/main.cpp
# and tools/) may take a driver.
set -u
top=${1:?source folder}
cd "$top" || exit 2

platform_floors=(base files surface decoders sound facade desktop)
platform_drivers=(x11 windows headless)
logic_platform="platform/base platform/surface platform/facade"
every_platform="${platform_floors[*]/#/platform/} ${platform_drivers[*]/#/platform/}"

# What the files of a folder may include: a list of folders, each written as
# the first one or two parts of an include ("platform/surface", "tank").
allowed() {
  local folder=$1 below="" floor
  case "$folder" in
    platform/*)
      for floor in "${platform_floors[@]}"; do
        below+=" platform/$floor"
        if [ "platform/$floor" = "$folder" ]; then echo "$below"; return; fi
      done
      echo "$below $folder" ;;
    tank) echo "$logic_platform tank" ;;
    fish|motion|hooks|scenery|clock) echo "$logic_platform tank $folder" ;;
    scene) echo "$logic_platform tank fish motion hooks scenery clock scene" ;;
    program) echo "$every_platform tank fish motion hooks scenery clock scene" ;;
    tools) echo "$every_platform tank fish motion hooks scenery clock scene tools" ;;
  esac
}

# The folder an include names: platform/X for the platform, else its first part.
named_folder() {
  case "$1" in
    platform/*/*) cut -d/ -f1-2 <<<"$1" ;;
    *) cut -d/ -f1 <<<"$1" ;;
  esac
}

folders=()
for floor in "${platform_floors[@]}" "${platform_drivers[@]}"; do folders+=("platform/$floor"); done
folders+=(tank fish motion hooks scenery clock scene tools)

status=0
# Every source straight in platform/ belongs to no library.
for file in platform/*.h platform/*.cpp; do
  [ -e "$file" ] || continue
  echo "$file: every platform source lies in the folder of its library"
  status=1
done
for folder in "${folders[@]}"; do
  [ -d "$folder" ] || continue
  while IFS=: read -r file line text; do
    kind=$folder
    # The real program beside the frame loop.
    [ "$file" = scene/main.cpp ] && kind=program
    ok=" $(allowed "$kind") "
    included=$(sed -E 's/.*#\s*include "([^"]+)".*/\1/' <<<"$text")
    target=$(named_folder "$included")
    case "$ok" in
      *" $target "*) ;;
      *) echo "$file:$line: $kind may not include $target: $text"; status=1 ;;
    esac
  done < <(grep -rnE '^\s*#\s*include "[^/"]+/' "$folder" --include='*.h' --include='*.cpp')
done
[ $status -eq 0 ] && echo "every include stays on its floor or below"
exit $status
