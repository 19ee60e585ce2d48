#!/bin/sh
# Builds the benchmark suite (Release), runs it once headless on SDL's dummy
# driver with JSON output, pinned to one processor, and makes the table from
# that run: each routine's fastest repetition (the figure other work on a
# shared machine touches least), its peer's (SDL, SDL_gfx, pixman,
# cairo, SDL2, SDL2_gfx, a one-frame memcpy or the literal loop) and the ratio
# of the two, followed by the pixel check of the peer pairs. The table and
# check replace what stands between the table markers of docs/PERFORMANCE.md
# and are printed. Add a row with one line in the list below.
#
# Usage: scripts/bench-table.sh [build folder]   (default: build-bench)
# BENCH_REPETITIONS sets the repetitions of each benchmark (default 5),
# BENCH_CPU the processor it runs on (default 2).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
repetitions=${BENCH_REPETITIONS:-5}
cpu_number=${BENCH_CPU:-2}
document="$root/docs/PERFORMANCE.md"
pin=""
if command -v taskset >/dev/null 2>&1; then pin="taskset -c $cpu_number"; fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DFRAMEWORK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target framework_bench tunnel_texture -j 6 >/dev/null
if [ ! -x "$build/bench/framework_bench" ]; then
  echo "framework_bench was not built (Google Benchmark or SDL_gfx missing?)" >&2
  exit 1
fi

results="$build/bench/results.json"
log="$build/bench/results.log"
table="$build/bench/table.md"
# From the demo's folder, so that the frames show the demo's own texture.
if ! (cd "$build/demo" && SDL_VIDEODRIVER=dummy $pin "$build/bench/framework_bench" \
  --benchmark_repetitions="$repetitions" \
  --benchmark_out="$results" --benchmark_out_format=json >"$log" 2>&1); then
  cat "$log" >&2
  exit 1
fi

compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
{
echo "Machine: $cpu ($(nproc) processors, load average $(cut -d ' ' -f 1 /proc/loadavg) at the end);" \
  "$("$compiler" --version | head -n 1)."
echo "Fastest of $repetitions repetitions, Release build, SDL_VIDEODRIVER=dummy, ${pin:-not pinned}."
echo

python3 - "$results" <<'PY'
import json
import sys

# One line per row: (routine, its benchmark, the peer, the peer's benchmark),
# benchmark names without "BM_". A fifth field, the pixels per iteration,
# shows both times per pixel instead. Rows whose benchmarks are missing from
# the run are left out.
rows = [
    ("compose + blitBuffer", "composeAndBlit", "memcpy of one frame", "memcpyFrame"),
    ("composeFrame", "composeFrame", "memcpy of one frame", "memcpyFrame"),
    ("blitBuffer", "blitBuffer", "memcpy of one frame", "memcpyFrame"),
    ("whole frame (compose, blit, counter, present)", "wholeFrame", "memcpy of one frame", "memcpyFrame"),
    ("counter text (\"fps: 1234\")", "counterText", "SDL_gfx stringColor", "gfx_counterText"),
    ("buildTables", "buildTables", "literal buildTables loop", "literalBuildTables"),
    ("scaled presentScreen copy, 320x200 at scale 2", "scaleCopy/2", "memcpy of a 640x400 frame", "memcpyWindowFrame/2"),
    ("scaled presentScreen copy, 320x200 at scale 3", "scaleCopy/3", "memcpy of a 960x600 frame", "memcpyWindowFrame/3"),
    ("setPixel", "setPixel", "SDL_gfx pixelColor", "gfx_pixelColor"),
    ("getPixel", "getPixel", "SDL_GetRGB on the word", "sdl_getRGB"),
    ("plasma, setPixel per pixel", "plasmaSetPixel", "plasma, pixelColor per pixel", "gfx_plasmaPixelColor", 256000),
    ("plasma into a buffer, blitBuffer", "plasmaBlitBuffer", "plasma, pixelColor per pixel", "gfx_plasmaPixelColor", 256000),
    ("drawHorizontalLine", "drawHorizontalLine", "SDL_gfx hlineColor", "gfx_hlineColor"),
    ("drawVerticalLine", "drawVerticalLine", "SDL_gfx vlineColor", "gfx_vlineColor"),
    ("drawLine", "drawLine", "SDL_gfx lineColor", "gfx_lineColor"),
    ("fillRect", "fillRect", "SDL_gfx boxColor", "gfx_boxColor"),
    ("drawCircle", "drawCircle", "SDL_gfx circleColor", "gfx_circleColor"),
    ("drawDisk", "drawDisk", "SDL_gfx filledCircleColor", "gfx_filledCircleColor"),
    ("printText, 40 characters", "printText", "SDL_gfx stringColor", "gfx_stringColor"),
    ("fillTriangle", "fillTriangle", "SDL_gfx filledTrigonColor", "gfx_filledTrigonColor"),
    ("drawTriangle", "drawTriangle", "SDL_gfx trigonColor", "gfx_trigonColor"),
    ("fillPolygon, 10 points", "fillPolygon", "SDL_gfx filledPolygonColor", "gfx_filledPolygonColor"),
    ("drawPolygon, 10 points", "drawPolygon", "SDL_gfx polygonColor", "gfx_polygonColor"),
    ("drawEllipse", "drawEllipse", "SDL_gfx ellipseColor", "gfx_ellipseColor"),
    ("fillEllipse", "fillEllipse", "SDL_gfx filledEllipseColor", "gfx_filledEllipseColor"),
    ("floodFill of the whole empty screen", "floodFillScreen", "memcpy of one frame", "memcpyFrame"),
    ("drawImage, 64x64", "drawImage", "SDL_BlitSurface, plain", "sdl_blitPlain"),
    ("drawImageKeyed, 64x64", "drawImageKeyed", "SDL_BlitSurface, SDL_SRCCOLORKEY", "sdl_blitColorKey"),
    ("drawImageBlended, 64x64", "drawImageBlended", "SDL_BlitSurface, per-pixel SDL_SRCALPHA", "sdl_blitAlpha"),
    ("drawImageScaled, 64x64 to 128x128", "drawImageScaled", "SDL_gfx zoomSurface + SDL_BlitSurface", "gfx_zoomSurface"),
    ("drawImageRotated, 64x64 at 30 degrees, scale 2", "drawImageRotated", "SDL_gfx rotozoomSurface + SDL_BlitSurface", "gfx_rotozoomSurface"),
    ("frame loop at 60 per second, wall time per frame", "frameLoop60/iterations:300/real_time", "sleep_until on a 60 Hz schedule", "sleepUntil60/iterations:300/real_time"),
    ("printTextScaled, 40 characters at scale 3", "printTextScaled", "SDL_FillRect per 3x3 block", "sdl_fillRectGlyphs"),
    ("drawFontText, 40 characters at 24 px, same text", "drawFontText", "TTF_RenderUTF8_Blended + SDL_BlitSurface", "ttf_renderBlit"),
    ("drawFontText, 40 characters at 24 px, new text", "drawFontTextNewText", "TTF_RenderUTF8_Blended + SDL_BlitSurface", "ttf_renderBlitNewText"),
    ("setPixel on a canvas", "target_setPixel/canvas", "setPixel on the screen", "target_setPixel/screen"),
    ("getPixel on a canvas", "target_getPixel/canvas", "getPixel on the screen", "target_getPixel/screen"),
    ("drawHorizontalLine on a canvas", "target_drawHorizontalLine/canvas", "drawHorizontalLine on the screen", "target_drawHorizontalLine/screen"),
    ("drawVerticalLine on a canvas", "target_drawVerticalLine/canvas", "drawVerticalLine on the screen", "target_drawVerticalLine/screen"),
    ("drawLine on a canvas", "target_drawLine/canvas", "drawLine on the screen", "target_drawLine/screen"),
    ("fillRect on a canvas", "target_fillRect/canvas", "fillRect on the screen", "target_fillRect/screen"),
    ("drawCircle on a canvas", "target_drawCircle/canvas", "drawCircle on the screen", "target_drawCircle/screen"),
    ("drawDisk on a canvas", "target_drawDisk/canvas", "drawDisk on the screen", "target_drawDisk/screen"),
    ("printText on a canvas", "target_printText/canvas", "printText on the screen", "target_printText/screen"),
    ("fillEllipse on a canvas", "target_fillEllipse/canvas", "fillEllipse on the screen", "target_fillEllipse/screen"),
    ("fillTriangle on a canvas", "target_fillTriangle/canvas", "fillTriangle on the screen", "target_fillTriangle/screen"),
    ("floodFill of the whole target on a canvas", "target_floodFill/canvas", "floodFill of the whole target on the screen", "target_floodFill/screen"),
    ("drawCanvas 640x400, opaque", "drawCanvasOpaque", "memcpy of the same bytes", "memcpyCanvasBytes"),
    ("drawCanvas 640x400, keyed", "drawCanvasKeyed", "drawImageKeyed, 640x400", "drawImageKeyed640x400"),
    ("drawCanvas 640x400, blended", "drawCanvasBlended", "drawImageBlended, 640x400", "drawImageBlended640x400"),
    ("mixing 1 s of output, 16 sounds playing", "mixSecond16Sounds/manual_time", "SDL_MixAudio of 16 s into 1 s", "sdl_mixAudio16"),
    ("plasma frame, setPixel per pixel", "plasmaFrameSetPixel", "words written straight into the rows", "plasmaFrameIntoRows"),
    ("setPixel, 4096 points", "setPixelAll", "SDL2_gfx pixelRGBA", "sdl2gfx_pixelRGBA"),
    ("drawHorizontalLine, 512 rows", "drawHorizontalLineAll", "SDL2_gfx hlineRGBA", "sdl2gfx_hlineRGBA"),
    ("drawLine, 512 lines", "drawLineAll", "SDL2_gfx lineRGBA", "sdl2gfx_lineRGBA"),
    ("drawDisk, 256 disks", "drawDiskAll", "SDL2_gfx filledCircleRGBA", "sdl2gfx_filledCircleRGBA"),
    ("fillRect, 256 boxes", "fillRect", "pixman_fill", "pixmanFill"),
    ("fillRect, 256 boxes", "fillRect", "cairo rectangle fill", "cairoFillRectangle"),
    ("fillRect, 256 boxes", "fillRect", "SDL2 SDL_FillRect", "sdl2FillRect"),
    ("fillRect, 256 boxes", "fillRect", "SDL2_gfx boxRGBA", "sdl2gfx_boxRGBA"),
    ("fillRectClipped, 256 boxes across the edges", "fillRectClipped", "pixman_fill of the cut box", "pixmanFillClipped"),
    ("fillRectClipped of the screen at alpha 128", "fillRectClippedScreenTranslucent", "fillRectClipped of the screen, opaque", "fillRectClippedScreen", 256000),
    ("fillRectClipped of the screen at alpha 128", "fillRectClippedScreenTranslucent", "SDL_gfx boxRGBA at alpha 128", "gfx_boxRGBAScreenTranslucent", 256000),
    ("drawRect", "drawRect", "SDL_gfx rectangleColor", "gfx_rectangleColor"),
    ("fillRoundedRect, radius 12", "fillRoundedRect", "SDL_gfx roundedBoxColor", "gfx_roundedBoxColor"),
    ("drawRoundedRect, radius 12", "drawRoundedRect", "SDL_gfx roundedRectangleColor", "gfx_roundedRectangleColor"),
    ("drawThickLine, 9 wide", "drawThickLine", "SDL_gfx thickLineColor", "gfx_thickLineColor"),
] + [
    row
    for size, places in (("64", 64), ("256", 64), ("1024", 8))
    for row in (
        (f"drawImage, {size}x{size} x {places}", f"drawImage/{size}", "pixman SRC", f"pixmanSrc/{size}"),
        (f"drawImage, {size}x{size} x {places}", f"drawImage/{size}", "SDL2 blit", f"sdl2BlitPlain/{size}"),
        (f"drawImageKeyed, {size}x{size} x {places}", f"drawImageKeyed/{size}", "pixman OVER, key as alpha 0", f"pixmanKeyAsAlpha/{size}"),
        (f"drawImageKeyed, {size}x{size} x {places}", f"drawImageKeyed/{size}", "SDL2 blit, colour key", f"sdl2BlitColorKey/{size}"),
        (f"drawImagePart, 3/4 of {size}x{size} x {places}", f"drawImagePart/{size}", "pixman SRC of the part", f"pixmanSrcPart/{size}"),
        (f"drawImageBlended, {size}x{size} x {places}", f"drawImageBlended/{size}", "pixman OVER, premultiplied", f"pixmanOverPremultiplied/{size}"),
        (f"drawImageBlended, {size}x{size} x {places}", f"drawImageBlended/{size}", "pixman OVER, straight (a8 mask)", f"pixmanOverStraight/{size}"),
        (f"drawImageBlended, {size}x{size} x {places}", f"drawImageBlended/{size}", "SDL2 blit, blend", f"sdl2BlitBlend/{size}"),
    )
    if size != "1024" or not (row[1].startswith("drawImageBlended") or row[3].startswith("sdl2"))
]

with open(sys.argv[1]) as f:
    runs = json.load(f)["benchmarks"]

to_ns = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
fastest = {}
for run in runs:
    if run.get("run_type") == "iteration":
        time = run["real_time"] * to_ns[run["time_unit"]]
        fastest[run["run_name"]] = min(time, fastest.get(run["run_name"], time))

def shown(ns, per=None):
    if per is not None:
        return f"{ns / per:.2f} ns/pixel"
    return f"{ns / 1e6:.2f} ms" if ns >= 1e6 else f"{ns / 1e3:.1f} us"

print("| routine | our time | peer | peer's time | ratio |")
print("|---|---:|---|---:|---:|")
for label, name, peer_label, peer, *per in rows:
    if "BM_" + name not in fastest or "BM_" + peer not in fastest:
        print(f"(no run of BM_{name} or BM_{peer}: row left out)", file=sys.stderr)
        continue
    ours, theirs = fastest["BM_" + name], fastest["BM_" + peer]
    pixels = per[0] if per else None
    print(f"| {label} | {shown(ours, pixels)} | {peer_label} | {shown(theirs, pixels)} | {ours / theirs:.2f} |")

for run in runs:
    if run["run_name"].startswith("BM_frameLoop60") and run.get("aggregate_name") == "median":
        print(f"\nFrame loop at 60 per second: CPU share of the process {run['cpu_share'] * 100:.1f} %")
PY
echo
echo "Pixel check: each pair drawn once from the same seeded screen, the colour bits compared."
echo
(cd "$build/demo" && SDL_VIDEODRIVER=dummy "$build/bench/framework_bench" --check_pixels)
} >"$table"

cat "$table"
python3 - "$document" "$table" <<'PY'
import sys

# Replaces the lines between the two markers of the document with the table.
document, table = sys.argv[1], sys.argv[2]
start, end = "<!-- table: made by scripts/bench-table.sh -->", "<!-- end of table -->"
with open(document) as f:
    text = f.read()
with open(table) as f:
    made = f.read()
before, rest = text.split(start, 1)
after = rest.split(end, 1)[1]
with open(document, "w") as f:
    f.write(before + start + "\n" + made + end + after)
PY
