#!/bin/sh
# Builds the benchmark suite (Release), runs it once headless on SDL's dummy
# driver with JSON output, and prints the table of ratios from that run: each
# figure divided by its baseline (the literal loop, the one-frame memcpy, the
# SDL_gfx counterpart or SDL_BlitSurface), using the median of the repetitions.
#
# Usage: scripts/bench-table.sh [build folder]   (default: build-bench)
# BENCH_REPETITIONS sets the repetitions of each benchmark (default 5).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
repetitions=${BENCH_REPETITIONS:-5}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DFRAMEWORK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target framework_bench tunnel_texture -j "$(nproc)" >/dev/null
if [ ! -x "$build/bench/framework_bench" ]; then
  echo "framework_bench was not built (Google Benchmark or SDL_gfx missing?)" >&2
  exit 1
fi

results="$build/bench/results.json"
log="$build/bench/results.log"
# From the demo's folder, so that the frames show the demo's own texture.
if ! (cd "$build/demo" && SDL_VIDEODRIVER=dummy "$build/bench/framework_bench" \
  --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_out="$results" --benchmark_out_format=json >"$log" 2>&1); then
  cat "$log" >&2
  exit 1
fi

compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "Machine: $cpu; $("$compiler" --version | head -n 1)"
echo "Medians of $repetitions repetitions, Release build, SDL_VIDEODRIVER=dummy."
echo

python3 - "$results" <<'PY'
import json
import math
import sys

with open(sys.argv[1]) as f:
    runs = json.load(f)["benchmarks"]

to_ns = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
median = {}
for run in runs:
    if run.get("aggregate_name", "median") == "median":
        median[run["run_name"]] = run["real_time"] * to_ns[run["time_unit"]]

def shown(ns):
    return f"{ns / 1e6:.2f} ms" if ns >= 1e6 else f"{ns / 1e3:.1f} us"

frame = [
    ("compose + blitBuffer", "composeAndBlit", "memcpy of one frame", "memcpyFrame", 4.0),
    ("literal compose + literal blitBuffer", "literalComposeAndBlit", "memcpy of one frame", "memcpyFrame", None),
    ("composeFrame", "composeFrame", "memcpy of one frame", "memcpyFrame", None),
    ("blitBuffer", "blitBuffer", "memcpy of one frame", "memcpyFrame", None),
    ("composeFrame", "composeFrame", "literal compose loop", "literalComposeFrame", None),
    ("blitBuffer", "blitBuffer", "literal blitBuffer loop", "literalBlitBuffer", None),
    ("counter text (\"fps: 1234\")", "counterText", "SDL_gfx stringColor", "gfx_counterText", None),
    ("whole frame (compose, blit, counter, present)", "wholeFrame", "memcpy of one frame", "memcpyFrame", None),
    ("buildTables", "buildTables", "literal buildTables loop", "literalBuildTables", 1.0),
    ("scaled presentScreen copy, 320x200 at scale 2", "scaleCopy/2", "memcpy of a 640x400 frame", "memcpyWindowFrame/2", 1.5),
    ("scaled presentScreen copy, 320x200 at scale 3", "scaleCopy/3", "memcpy of a 960x600 frame", "memcpyWindowFrame/3", 1.5),
]
primitives = [
    ("setPixel", "setPixel", "pixelColor", "gfx_pixelColor"),
    ("drawHorizontalLine", "drawHorizontalLine", "hlineColor", "gfx_hlineColor"),
    ("drawVerticalLine", "drawVerticalLine", "vlineColor", "gfx_vlineColor"),
    ("drawLine", "drawLine", "lineColor", "gfx_lineColor"),
    ("fillRect", "fillRect", "boxColor", "gfx_boxColor"),
    ("drawCircle", "drawCircle", "circleColor", "gfx_circleColor"),
    ("drawDisk", "drawDisk", "filledCircleColor", "gfx_filledCircleColor"),
    ("printText, 40 characters", "printText", "stringColor", "gfx_stringColor"),
]
images = [
    ("drawImage, 64x64", "drawImage", "SDL_BlitSurface, plain", "sdl_blitPlain", 0.7),
    ("drawImageKeyed, 64x64", "drawImageKeyed", "SDL_BlitSurface, SDL_SRCCOLORKEY", "sdl_blitColorKey", 0.7),
    ("drawImageBlended, 64x64", "drawImageBlended", "SDL_BlitSurface, per-pixel SDL_SRCALPHA", "sdl_blitAlpha", 0.7),
]

shapes = [
    ("fillTriangle", "fillTriangle", "filledTrigonColor", "gfx_filledTrigonColor", 0.7),
    ("drawTriangle", "drawTriangle", "trigonColor", "gfx_trigonColor", 0.7),
    ("fillPolygon, 10 points", "fillPolygon", "filledPolygonColor", "gfx_filledPolygonColor", 0.7),
    ("drawEllipse", "drawEllipse", "ellipseColor", "gfx_ellipseColor", 0.7),
    ("fillEllipse", "fillEllipse", "filledEllipseColor", "gfx_filledEllipseColor", 0.7),
    ("floodFill of the whole empty screen", "floodFillScreen", "memcpy of one frame", "memcpyFrame", 4.0),
]

def row(label, name, base_label, base, target):
    value, reference = median["BM_" + name], median["BM_" + base]
    ratio = value / reference
    verdict = "" if target is None else (f"<= {target:g}: " + ("met" if ratio <= target else "missed"))
    print(f"| {label} | {shown(value)} | {base_label} | {shown(reference)} | {ratio:.2f} | {verdict} |")
    return ratio

print("| measured | time | baseline | baseline time | ratio | target |")
print("|---|---:|---|---:|---:|---|")
for entry in frame:
    row(*entry)
ratios = [row(label, name, base_label, base, 1.0) for label, name, base_label, base in primitives]
mean = math.exp(sum(math.log(r) for r in ratios) / len(ratios))
print(f"| geometric mean of the primitive ratios | | | | {mean:.2f} | <= 0.7: {'met' if mean <= 0.7 else 'missed'} |")
for entry in shapes:
    row(*entry)
for entry in images:
    row(*entry)
PY
