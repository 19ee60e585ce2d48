#!/bin/sh
# Runs the whole test suite again with sdl12-compat, the SDL 1.2 API over
# SDL2, in place of the classic SDL 1.2 library the build links against.
#   scripts/test-compat.sh [BUILD_DIR [CTEST_ARGUMENTS...]]   (default: build, every test)
#
# Debian's libsdl1.2-compat, with whatever apt says it needs that this machine
# lacks, is downloaded and unpacked into BUILD_DIR/sdl12-compat, never
# installed. LD_LIBRARY_PATH puts it first for the programs and for every
# library they load that links SDL 1.2 (SDL_image among them): the loader maps
# a single libSDL-1.2.so.0 for all of them.
set -eu
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd -P)
[ $# -eq 0 ] || shift
compat=$build/sdl12-compat
root=$compat/root

compat_library() { find "$root" -name libSDL-1.2.so.0 -path '*sdl12-compat*' 2>/dev/null | head -n 1; }
# The compat package and what apt would install with it here.
packages() {
  { echo libsdl1.2-compat
    apt-get install -s --no-install-recommends libsdl1.2-compat | awk '/^Inst / { print $2 }'; } | sort -u
}
# As root, apt would hand the download to its _apt user, who cannot write here.
# shellcheck disable=SC2046
fetch() { (cd "$compat/debs" && apt-get -q -o APT::Sandbox::User=root download $(packages) >/dev/null); }

if [ -z "$(compat_library)" ]; then
  echo "Fetching sdl12-compat into $compat"
  mkdir -p "$compat/debs" "$root"
  if ! fetch; then  # The package lists may be missing or out of date
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    fetch
  fi
  for deb in "$compat"/debs/*.deb; do dpkg -x "$deb" "$root"; done
fi
library=$(compat_library)
[ -n "$library" ] || { echo "sdl12-compat did not unpack"; exit 1; }

# Every folder of the unpacked tree that holds a shared library, the compat library's first.
path=$(dirname "$library"):$(find "$root" -name '*.so*' -exec dirname {} \; | sort -u | paste -sd: -)
LD_LIBRARY_PATH="$path${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
# Tells the tests that check the library in use which one to expect.
FRAMEWORK_SDL_COMPAT_DIR=$root
export LD_LIBRARY_PATH FRAMEWORK_SDL_COMPAT_DIR SDL_VIDEODRIVER=dummy

# Every program of the build that links SDL 1.2 must now resolve it to the compat library.
wrong=$(find "$build/tests" "$build/demo" "$build/examples" -type f -perm -u+x \
          -not -path '*/CMakeFiles/*' -not -path "$compat/*" -exec ldd {} + 2>/dev/null |
  awk -v root="$root/" '/:$/ { program = $1 } $1 == "libSDL-1.2.so.0" && index($3, root) != 1 { print program, $3 }')
[ -z "$wrong" ] || { echo "These still load the classic SDL:"; echo "$wrong"; exit 1; }

echo "Running the test suite with $library"
cd "$build"
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" "$@"
