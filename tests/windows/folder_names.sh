#!/usr/bin/env bash
# The zip unpacked into folders that users have, under one system code page:
# for each folder of the table under that code page, the renderer run from
# the folder beside its assets, and told the folder with --assets, gives
# the PNG and state file of the renderer in C:\brinelume\ byte for byte,
# writing them into the folder and saying nothing. A script from the folder
# draws what it draws from C:\brinelume\. Its messages give paths with one
# kind of separator, as UTF-8 where standard error is redirected and
# readable in a console whatever the console's code page.
#   folder_names.sh WINDOWS_BUILD CACHE TABLE CODE_PAGE
set -euo pipefail
windows_build=$1 cache=$2 table=$3 code_page=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/code_page.bash"
zip=$windows_build/brinelume-windows.zip
[ -f "$zip" ] || { echo "FAIL: no $zip"; exit 1; }

names=()
language=
while read -r page locale name; do
  [ "$page" = "$code_page" ] || continue
  language=$locale
  names+=("$name")
done < <(grep -v '^#' "$table")
[ ${#names[@]} -gt 0 ] || { echo "FAIL: no folder under code page $code_page in $table"; exit 1; }
code_page_prefix "$cache" "$code_page" "$language"

work=$(mktemp -d)
drive=$WINEPREFIX/drive_c
documents=$drive/users/Public/Documents
trap 'rm -rf "$work" "$drive/brinelume" "$documents"/*' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
same() {  # same FILE_A FILE_B WHAT
  cmp -s "$1" "$2" || fail "$3"
}

args=(--date 12-24-2026 --time 17:59:30 --frames 40)
script_lines=$'surface 320 200\nellipse 160 100 60 0xFF40C0E0 aspect=0.5\nfill 160 100 0xFF203040 0xFF40C0E0\ntext 20 20 24 "Bläschen"\n'

# The renderer in C:\brinelume\, for the reference, then without its asset
# folder, which the programs would read first.
rm -rf "$drive/brinelume"
unzip -q "$zip" -d "$drive"
printf '%s' "$script_lines" >"$drive/brinelume/script.txt"
wine 'C:\brinelume\brinelume-render.exe' "${args[@]}" --png 'C:\brinelume\tank.png' --state 'C:\brinelume\tank.json'
wine 'C:\brinelume\brinelume-render.exe' --script 'C:\brinelume\script.txt' --png 'C:\brinelume\script.png' >/dev/null
cp "$drive/brinelume/tank.png" "$drive/brinelume/tank.json" "$drive/brinelume/script.png" "$work/"
rm -rf "$drive/brinelume"

first=1
for name in "${names[@]}"; do
  failures_before=$failures
  folder="C:\\users\\Public\\Documents\\$name"
  unpacked=$documents/${name//\\//}
  rm -rf "$documents"/*
  mkdir -p "$unpacked"
  unzip -q "$zip" -d "$unpacked"
  program="$folder\\brinelume\\brinelume-render.exe"

  # Run from the folder, as a double click runs it, and told the folder.
  (cd "$unpacked" && wine "$program" "${args[@]}" --png "$folder\\beside.png" --state "$folder\\beside.json" \
    2>"$work/beside.err") || fail "$name: the renderer beside its assets failed"
  wine "$program" "${args[@]}" --assets "$folder\\brinelume\\vesk_mat" --png "$folder\\named.png" \
    --state "$folder\\named.json" 2>"$work/named.err" || fail "$name: the renderer told the folder failed"
  for run in beside named; do
    [ -s "$work/$run.err" ] && fail "$name ($run): the renderer said: $(head -c 300 "$work/$run.err")"
    same "$work/tank.png" "$unpacked/$run.png" "$name ($run): not the PNG of C:\\brinelume\\"
    same "$work/tank.json" "$unpacked/$run.json" "$name ($run): not the state file of C:\\brinelume\\"
  done

  if [ -n "$first" ]; then
    first=
    printf '%s' "$script_lines" >"$unpacked/script.txt"
    wine "$program" --script "$folder\\script.txt" --png "$folder\\script.png" >/dev/null ||
      fail "$name: the script failed"
    same "$work/script.png" "$unpacked/script.png" "$name: the script does not draw what it draws from C:\\brinelume\\"

    # A folder named with forward slashes is said with backslashes; a
    # missing font names the file it looked for.
    slashed="C:/users/Public/Documents/${name//\\//}"
    missing="brinelume-render: --assets: no folder '$folder\\nothing'"
    wine "$program" --assets "$slashed/nothing" >/dev/null 2>"$work/missing.err" && fail "$name: --assets of no folder passed"
    [ "$(head -n 1 "$work/missing.err" | tr -d '\r')" = "$missing" ] ||
      fail "$name: redirected, the message reads: $(head -n 1 "$work/missing.err")"
    mv "$unpacked/brinelume/vesk_mat/fonts" "$unpacked/fonts"
    wine "$program" --assets "$slashed/brinelume/vesk_mat" --png "$folder\\nofont.png" 2>"$work/font.err" || true
    grep -qF "font $folder\\brinelume\\vesk_mat\\fonts\\Ac437_Kaypro2K_G.ttf could not be loaded (no such file)" \
      "$work/font.err" || fail "$name: the missing font reads: $(head -n 1 "$work/font.err")"
    mv "$unpacked/fonts" "$unpacked/brinelume/vesk_mat/fonts"

    # The same in a console (a terminal, which wine's console writes to in
    # UTF-8 whatever the console's code page).
    printf '%s\n' 'stty cols 1000' "wine \"\$1\" --assets \"\$2\"" >"$work/console.sh"
    script -q -e -c "bash $(printf '%q' "$work/console.sh") $(printf '%q' "$program") $(printf '%q' "$slashed/nothing")" \
      "$work/console.typescript" </dev/null >/dev/null || true
    console_text "$work/console.typescript" | grep -qxF "$missing" ||
      fail "$name: a console shows: $(console_text "$work/console.typescript" | grep -a brinelume-render | head -n 1)"
    [ $failures -eq $failures_before ] && echo "ok: $name: the messages in a console and redirected: $missing"
  fi
  if [ $failures -eq $failures_before ]; then
    echo "ok: code page $code_page: $name: the renderer reads its own assets, beside and with --assets"
  fi
done
[ $failures -eq 0 ]
