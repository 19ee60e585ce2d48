#!/bin/sh
# Runs the whole test suite again with sdl12-compat, the SDL 1.2 API over
# SDL2, in place of the classic SDL 1.2 library the build links against.
#   scripts/test-compat.sh [BUILD_DIR]     (default: build)
#
# Debian's libsdl1.2-compat and the libsdl2-2.0-0 runtime (with any library
# they need that this machine lacks) are downloaded with apt-get and unpacked
# into BUILD_DIR/sdl12-compat, never installed: the compat package would
# replace the installed libsdl1.2debian. LD_LIBRARY_PATH puts them first.
set -eu
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd -P)
compat="$build/sdl12-compat"
debs="$compat/debs"
root="$compat/root"
mkdir -p "$debs" "$root"
root=$(cd "$root" && pwd -P)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# The packages a .deb depends on, first alternative of each, without versions.
dependencies() {
  for field in Pre-Depends Depends; do
    dpkg-deb -f "$1" "$field" 2>/dev/null
  done | tr ',' '\n' | sed -e 's/|.*//' -e 's/(.*)//' -e 's/:any//' -e 's/[[:space:]]//g' |
    grep -v '^$' || true
}

download() {
  # As root, apt would hand the download to its _apt user, who cannot write here.
  (cd "$debs" && apt-get -q -o APT::Sandbox::User=root download "$@" >/dev/null)
}

compat_library() {
  find "$root" -name 'libSDL-1.2.so.0' -path '*sdl12-compat*' | head -n 1
}

# Every folder of the unpacked tree that holds a shared library, the compat
# library's own first.
library_path() {
  first=$(dirname "$(compat_library)")
  path=$first
  for dir in $(find "$root" -name '*.so*' -exec dirname {} \; | sort -u); do
    [ "$dir" = "$first" ] || path="$path:$dir"
  done
  echo "$path"
}

# SDL2 is opened by the compat library at run time, so ldd of SDL2 itself
# tells whether all it needs is there.
missing_libraries() {
  sdl2=$(find "$root" -name 'libSDL2-2.0.so.0' | head -n 1)
  [ -n "$sdl2" ] || { echo "libSDL2-2.0.so.0"; return; }
  LD_LIBRARY_PATH=$(library_path) ldd "$sdl2" | awk '/not found/ { print $1 }'
}

fetch_compat() {
  if ! download libsdl1.2-compat libsdl2-2.0-0; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    download libsdl1.2-compat libsdl2-2.0-0 || {
      echo "apt-get download of libsdl1.2-compat and libsdl2-2.0-0 failed"
      exit 1
    }
  fi
  # Follow the dependencies down to the ones this machine has installed.
  seen=" libsdl1.2-compat libsdl2-2.0-0 "
  fresh=$(ls "$debs"/*.deb)
  for _ in 1 2 3 4 5 6 7 8; do
    wanted=""
    for deb in $fresh; do
      for package in $(dependencies "$deb"); do
        case "$seen" in *" $package "*) continue ;; esac
        seen="$seen$package "
        installed "$package" || wanted="$wanted $package"
      done
    done
    [ -n "$wanted" ] || break
    echo "Also unpacking, not installed here:$wanted"
    before=$(ls "$debs")
    # One at a time: apt-get gives up on the whole list for one unknown name.
    for package in $wanted; do
      download "$package" || echo "Could not download $package"
    done
    fresh=""
    for deb in "$debs"/*.deb; do
      echo "$before" | grep -qxF "$(basename "$deb")" || fresh="$fresh $deb"
    done
  done
  for deb in "$debs"/*.deb; do dpkg -x "$deb" "$root"; done
}

if [ -z "$(compat_library)" ] || [ -n "$(missing_libraries)" ]; then
  echo "Fetching sdl12-compat into $compat"
  fetch_compat
fi
[ -n "$(compat_library)" ] || { echo "sdl12-compat did not unpack"; exit 1; }
missing=$(missing_libraries)
[ -z "$missing" ] || { echo "SDL2 still lacks:" "$missing"; exit 1; }

LD_LIBRARY_PATH="$(library_path)${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export LD_LIBRARY_PATH
# Tells the tests that check the library in use which one to expect.
FRAMEWORK_SDL_COMPAT_DIR=$root
export FRAMEWORK_SDL_COMPAT_DIR
export SDL_VIDEODRIVER=dummy

# Every program of the build that links SDL 1.2 must now resolve it to the
# compat library.
wrong=$(find "$build/tests" "$build/demo" "$build/examples" -type f -perm -u+x \
          -not -path '*/CMakeFiles/*' -not -path "$compat/*" 2>/dev/null |
  while read -r program; do
    resolved=$(ldd "$program" 2>/dev/null | awk '$1 == "libSDL-1.2.so.0" { print $3 }')
    case "$resolved" in
      "" | "$root"/*) ;;
      *) echo "$program" ;;
    esac
  done)
[ -z "$wrong" ] || { echo "These still load the classic SDL:"; echo "$wrong"; exit 1; }

echo "Running the test suite with $(compat_library)"
cd "$build"
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
