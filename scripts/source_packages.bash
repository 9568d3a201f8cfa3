# Libraries built from Debian's own source packages with CMake, static, into
# a prefix, each once; sourced by windows_libraries.sh and fuzz_libraries.sh.
#
# The sourcing script sets `root` (sources land in $root/src, builds in
# $root/build-NAME), `prefix`, `jobs`, `label` (what the progress line calls
# the library) and the array `cmake_options` of its kind of build. Needs a
# deb-src entry (scripts/setup.sh adds one).

# fetch PACKAGE: unpacks Debian's source package (its patches applied) once.
fetch() {
  local package=$1
  local dir
  # The version follows the name: libsdl2-2.26.5, not libsdl2-mixer-2.6.2.
  dir=$(find "$root/src" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  if [ -z "$dir" ]; then
    (cd "$root/src" && { apt-get source -q --download-only "$package" >/dev/null 2>&1 || true; } && unpack "$package")
    dir=$(find "$root/src" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  fi
  echo "$dir"
}

# unpack PACKAGE, in the folder of its .dsc: dpkg-source as usual. An archive
# may lack the upstream signature (.asc) that a package lists beside its
# tarball; then every other file must be there and match the checksums of
# the .dsc, and dpkg-source unpacks without looking for the signature.
unpack() {
  local dsc
  dsc=$(ls "$1"_*.dsc 2>/dev/null | head -n 1)
  [ -n "$dsc" ] || { echo "no source package $1" >&2; return 1; }
  dpkg-source -x "$dsc" >/dev/null 2>&1 && return 0
  local sum size file
  while read -r sum size file; do
    case "$file" in *.asc) continue ;; esac
    echo "$sum  $file" | sha256sum --quiet -c - || { echo "$file of $dsc is missing or damaged" >&2; return 1; }
  done < <(sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$dsc")
  dpkg-source --no-check -x "$dsc" >/dev/null
}

# build NAME PACKAGE[/FOLDER] CMAKE_OPTIONS...: configures (from FOLDER of
# the source when given), builds and installs once.
build() {
  local name=$1 package=${2%%/*} folder=
  [ "$2" = "$package" ] || folder=/${2#*/}
  shift 2
  local stamp=$prefix/.$name.done
  [ -f "$stamp" ] && return 0
  mkdir -p "$root/src" "$prefix"
  local source
  source=$(fetch "$package")
  [ -n "$source" ] || { echo "cannot fetch the source package $package" >&2; exit 1; }
  echo "$label: $name from $(basename "$source")"
  local log=$root/build-$name.log
  rm -rf "$root/build-$name"
  {
    cmake -S "$source$folder" -B "$root/build-$name" "${cmake_options[@]}" \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" -DCMAKE_PREFIX_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF "$@" &&
      cmake --build "$root/build-$name" -j "$jobs" && cmake --install "$root/build-$name"
  } >"$log" 2>&1 || { tail -n 30 "$log"; exit 1; }
  rm -rf "$root/build-$name"
  touch "$stamp"
}
