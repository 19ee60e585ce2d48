#!/bin/sh
# Builds the consumer project three ways, its program with strict warnings as errors, and
# runs each build on the dummy video driver:
#   (a) find_package against `cmake --install` of the given build into a temporary prefix,
#   (b) pkg-config against the same prefix,
#   (c) add_subdirectory of the checkout.
# Usage: check_install.sh <checkout> <build folder> <cmake> <c++ compiler> <work folder>
set -eu
checkout=$1
build=$2
cmake=$3
cxx=$4
work=$5
consumer=$checkout/tests/install/consumer
jobs=$(nproc 2>/dev/null || echo 2)
export SDL_VIDEODRIVER=dummy

fail() { echo "FAIL: $*"; exit 1; }
step() { echo "== $*"; }

run_consumer() {
  "$1" || fail "$2: the consumer ran with status $?"
}

rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix

step "(a) find_package against an install in $prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
  fail "cmake --install failed: $(cat "$work/install.log")"
[ -f "$prefix/include/framework/framework.h" ] || fail "framework/framework.h is not installed"
# The installed headers are framework.h and the headers it includes, no internal one.
installed=$(cd "$prefix/include" && find framework -name '*.h' | sort)
public=$( (echo framework/framework.h
  sed -n 's/^#include "\(framework\/.*\.h\)"$/\1/p' "$checkout/framework/framework.h") | sort)
[ "$installed" = "$public" ] ||
  fail "the installed headers are not the public ones: $(echo "$installed" | tr '\n' ' ')"
"$cmake" -S "$consumer" -B "$work/package" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release >"$work/package.log" 2>&1 ||
  fail "configuring against the package failed: $(cat "$work/package.log")"
found=$(sed -n 's/^framework_DIR:PATH=//p' "$work/package/CMakeCache.txt")
case "$found" in
  "$prefix"/*) ;;
  *) fail "find_package found the framework in '$found', not in $prefix" ;;
esac
"$cmake" --build "$work/package" -j "$jobs" >>"$work/package.log" 2>&1 ||
  fail "building against the package failed: $(cat "$work/package.log")"
run_consumer "$work/package/consumer" "find_package"

step "(b) pkg-config against the same install"
pc=$(find "$prefix" -name framework.pc)
[ -n "$pc" ] || fail "framework.pc is not installed"
PKG_CONFIG_PATH=$(dirname "$pc")
export PKG_CONFIG_PATH
flags=$(pkg-config --cflags --libs framework) || fail "pkg-config does not know framework"
mkdir -p "$work/pkgconfig"
strict="-Wall -Wextra -Wshadow -Wconversion -Werror"
# shellcheck disable=SC2086
"$cxx" -std=c++17 $strict "$consumer/main.cpp" -o "$work/pkgconfig/consumer" $flags ||
  fail "building with pkg-config flags failed"
run_consumer "$work/pkgconfig/consumer" "pkg-config"

step "(c) add_subdirectory of the checkout"
"$cmake" -S "$consumer" -B "$work/checkout" -DCMAKE_CXX_COMPILER="$cxx" \
  -DFRAMEWORK_SOURCE_DIR="$checkout" -DCMAKE_BUILD_TYPE=Release >"$work/checkout.log" 2>&1 ||
  fail "configuring with add_subdirectory failed: $(cat "$work/checkout.log")"
"$cmake" --build "$work/checkout" -j "$jobs" >>"$work/checkout.log" 2>&1 ||
  fail "building with add_subdirectory failed: $(cat "$work/checkout.log")"
run_consumer "$work/checkout/consumer" "add_subdirectory"

rm -rf "$work"
echo "all three consumer builds ran"
