#!/bin/sh
# Builds the tunnel and every example as web pages into ./build-web (tunnel.html,
# shapes.html, ...), with emscripten; scripts/run-web.sh serves them.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh --web  # The packages, and the native build that writes the data files

# Debian's emscripten runs on the system's Python and Node.js, whatever comes first on PATH.
export PATH="/usr/bin:$PATH"
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs
export EM_NODE_JS=/usr/bin/node

emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release -DFRAMEWORK_DATA_DIR="$PWD/build"
cmake --build build-web -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
echo "Pages in build-web/: $(cd build-web && ls -- *.html | tr '\n' ' ')"
