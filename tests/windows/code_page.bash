# Sourced by the wine tests of folder names: a wine prefix and a locale of
# their own for one system code page. Wine takes the code page from the
# locale; a locale the machine lacks is compiled into the cache folder. The
# prefix is made once (wineboot) and kept in the cache folder for every row
# and every later run; the programs, libraries and fonts of the system it
# shares with the prefixes of the other code pages are hard links, so that
# each one costs a few megabytes.
#   code_page_prefix CACHE CODE_PAGE LOCALE     (1251 ru_RU)
code_page_prefix() {
  local cache code_page=$2 language=$3
  cache=$(realpath -m "$1")  # wine takes only a prefix named from the root
  local locale=$language.UTF-8
  mkdir -p "$cache"
  if ! locale -a 2>/dev/null | grep -qx "$language.utf8"; then
    export LOCPATH=$cache/locales
    (
      flock 9
      mkdir -p "$LOCPATH"
      [ -d "$LOCPATH/$language.utf8" ] || localedef -i "$language" -f UTF-8 "$LOCPATH/$language.utf8"
    ) 9>"$cache/locales.lock"
  fi
  export LANG=$locale LC_ALL=$locale
  export WINEPREFIX=$cache/cp$code_page WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # One prefix made at a time, so that only whole files are linked.
  (
    flock 9
    if [ ! -f "$WINEPREFIX/made" ]; then
      rm -rf "$WINEPREFIX"
      wineboot -i >/dev/null 2>&1
      wineserver -w
      touch "$WINEPREFIX/made"
      hardlink -c -q -i '\.(dll|exe|sys|drv|ocx|cpl|acm|ax|tlb|nls|ttf|fon)$' "$cache"/cp*/drive_c >/dev/null
    fi
  ) 9>"$cache/prefixes.lock"
  local acp
  acp=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP 2>/dev/null |
    tr -d '\r' | awk '$1 == "ACP" { print $3 }')
  if [ "$acp" != "$code_page" ]; then
    echo "FAIL: the prefix of $locale has code page ${acp:-none}, not $code_page"
    exit 1
  fi
}

# The text a console showed, as a typescript of `script` holds it: the
# terminal's control sequences of wine's console taken out (a move of the
# cursor by N columns is N blanks), the line ends plain.
console_text() {
  perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[?0-9;]*[a-zA-Z]//g; s/\e\][^\a]*\a//g; s/\r//g' "$1"
}
