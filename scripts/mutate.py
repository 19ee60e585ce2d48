#!/usr/bin/env python3
"""Mutation testing: which single-point changes to the sources pass the unit suite.

Copies the tree to a scratch folder (never the worktree), builds it once, then
for each sampled mutant writes the changed file there, rebuilds the room's
test binaries, runs them under a time limit and restores the file. A mutant
that does not compile is stillborn and not counted. Changes tried:
flip a comparison, +1/-1 an integer constant, swap && and ||, swap + and -
or * and /, true for false, drop a '!', drop a statement, return {}.

  scripts/mutate.py                      every room, 40 mutants each
  scripts/mutate.py --rooms color,math --per-room 60 --seed 7
  scripts/mutate.py --list --rooms text  print the candidates, build nothing
  scripts/mutate.py --file framework/color/conversion.cpp --per-room 0
                                         every candidate of one file

Survivors are printed as FILE:LINE, the change, and the changed line; the
totals per room go last. Needs cmake, a C++ compiler and the test packages.
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UNIT_EXCLUDE = "^e2e_|install|fuzz"

# Room: (sources, tests run against it).
ROOMS = {
    "color": (["framework/color/color.cpp", "framework/color/conversion.cpp",
               "framework/color/blending.cpp"],
              ["test_color", "test_color_conversion", "test_color_blending"]),
    "math": (["framework/math/vector3d.cpp", "framework/math/matrix3x3.cpp",
              "framework/math/rotation.cpp"],
             ["test_math_vector3d", "test_math_matrix3x3", "test_math_rotation",
              "test_camera", "test_camera_motion", "test_camera_view",
              "test_camera_projection"]),
    "camera": (["framework/camera/camera.cpp", "framework/camera/camera_motion.cpp",
                "framework/camera/camera_projection.cpp", "framework/camera/camera_view.cpp"],
               ["test_camera", "test_camera_motion", "test_camera_view",
                "test_camera_projection"]),
    "text": (["framework/text/text.cpp", "framework/text/numbers.cpp",
              "framework/text/typed_keys.cpp", "framework/text/text_input.cpp",
              "framework/text/scaled_text.cpp"],
             ["test_glyph_table", "test_text", "test_typed_keys", "test_input",
              "test_scaled_text", "test_before_open_screen", "test_fps_counter"]),
    "display": (["framework/display/display.cpp", "framework/display/input.cpp",
                 "framework/display/scaled_screen.cpp", "framework/display/screenshot.cpp",
                 "framework/display/frame_loop.cpp", "framework/display/gamepads.cpp"],
                ["test_display", "test_pixel_format", "test_events", "test_waits",
                 "test_frame_input", "test_frame_events", "test_scaled_screen",
                 "test_before_open_screen", "test_image_drawing", "test_input"]),
    "demo": (["demo/tunnel.cpp", "demo/fps_counter.cpp"],
             ["test_tunnel", "test_tunnel_portable", "test_fps_counter", "test_time_step",
              "test_allocations"]),
}

# (pattern, replacement, description); patterns are matched on the code part.
SWAPS = [(re.compile(p), new, what) for p, new, what in [
    (r" <= ", " < ", "<= -> <"), (r" < ", " <= ", "< -> <="),
    (r" >= ", " > ", ">= -> >"), (r" > ", " >= ", "> -> >="),
    (r" == ", " != ", "== -> !="), (r" != ", " == ", "!= -> =="),
    (r" && ", " || ", "&& -> ||"), (r" \|\| ", " && ", "|| -> &&"),
    (r" \+ ", " - ", "+ -> -"), (r" - ", " + ", "- -> +"),
    (r" \* ", " / ", "* -> /"), (r" / ", " * ", "/ -> *"),
    (r" \+= ", " -= ", "+= -> -="), (r" -= ", " += ", "-= -> +="),
    (r"\+\+", "--", "++ -> --"), (r"--", "++", "-- -> ++"),
    (r"\btrue\b", "false", "true -> false"), (r"\bfalse\b", "true", "false -> true"),
    (r"!(?!=)", "", "drop !")]]
INTEGER = re.compile(r"(?<![\w.])(\d+)(?![\w.])")
STRING_OR_CHAR = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')
RETURN_VALUE = re.compile(r"^(\s*)return (.+);\s*$")
GLYPH_ROW = re.compile(r"^\s*\{[01,]+\},\s*$")


def code_part(line):
    """The line with its comment cut and its literals blanked, same length."""
    cut = line.split("//", 1)[0]
    return STRING_OR_CHAR.sub(lambda m: " " * len(m.group(0)), cut)


def starts_statement(lines, i):
    prev = lines[i - 1].split("//", 1)[0].rstrip() if i > 0 else ""
    return prev == "" or prev.endswith((";", "{", "}"))


def candidates(path):
    """Every mutant of one file: (line index, description, new line)."""
    with open(os.path.join(ROOT, path)) as f:
        lines = f.read().split("\n")
    found = []
    in_block_comment = False
    for i, line in enumerate(lines):
        stripped = line.strip()
        if in_block_comment:
            in_block_comment = "*/" not in stripped
            continue
        if stripped.startswith("/*"):
            in_block_comment = "*/" not in stripped
            continue
        if not stripped or stripped.startswith(("#", "//")) or GLYPH_ROW.match(line):
            continue
        code = code_part(line)
        for pattern, new, what in SWAPS:
            for m in pattern.finditer(code):
                found.append((i, what, line[:m.start()] + new + line[m.end():]))
        for m in INTEGER.finditer(code):
            n = int(m.group(1))
            for value in (n + 1, n - 1):
                if value >= 0:
                    changed = line[:m.start()] + str(value) + line[m.end():]
                    found.append((i, f"{n} -> {value}", changed))
        ret = RETURN_VALUE.match(code)
        if ret and ret.group(2).strip() not in ("{}", "0", "false"):
            found.append((i, "return {}", f"{ret.group(1)}return {{}};"))
        if (code.rstrip().endswith(";") and starts_statement(lines, i)
                and not stripped.startswith(("return", "case", "const ", "static"))):
            found.append((i, "drop statement", ""))
    return lines, found


def run(cmd, cwd, timeout):
    """The command's exit code, or -1 when it ran over and its group was killed."""
    proc = subprocess.Popen(cmd, cwd=cwd, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        return proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()
        return -1


def prepare_scratch(scratch):
    src = os.path.join(scratch, "src")
    build = os.path.join(scratch, "build")
    if os.path.exists(src):
        shutil.rmtree(src)
    top_level_only = lambda folder, names: [".git", "build"] if folder == ROOT else []
    shutil.copytree(ROOT, src, ignore=top_level_only)  # keeps times: rebuilds stay small
    subprocess.run(["cmake", "-S", src, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                    "-DFRAMEWORK_BUILD_BENCHMARKS=OFF"], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "-j6"], check=True, stdout=subprocess.DEVNULL)
    return src, build


def test_mutant(src, build, path, lines, index, changed, tests, timeout):
    """'killed', 'survived' or 'stillborn'; the scratch file is restored after."""
    target = os.path.join(src, path)
    original = "\n".join(lines)
    mutated = lines[:index] + [changed] + lines[index + 1:]
    try:
        with open(target, "w") as f:
            f.write("\n".join(mutated))
        targets = [t for t in tests if t != "test_tunnel_program"]
        if run(["cmake", "--build", build, "-j6", "--target"] + targets, build, 600) != 0:
            return "stillborn"
        regex = "^(" + "|".join(tests) + ")$"
        env_cmd = ["env", "SDL_VIDEODRIVER=dummy", "ctest", "-j6", "-R", regex,
                   "-E", UNIT_EXCLUDE, "--stop-on-failure"]
        passed = run(env_cmd, build, timeout) == 0
        return "survived" if passed else "killed"
    finally:
        with open(target, "w") as f:
            f.write(original)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--rooms", default=",".join(ROOMS))
    parser.add_argument("--file", help="one source file instead of whole rooms")
    parser.add_argument("--per-room", type=int, default=40, help="0 takes every candidate")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=int, default=120, help="seconds for the tests of one mutant")
    parser.add_argument("--scratch", default="/tmp/mutation-scratch")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()

    rooms = args.rooms.split(",")
    if args.file:
        rooms = [r for r in ROOMS if args.file in ROOMS[r][0]][:1]
        if not rooms:
            sys.exit(f"{args.file} belongs to no room")
    plan = []
    for room in rooms:
        rng = random.Random(f"{args.seed}-{room}")  # A room's sample is the same in any company
        files = [args.file] if args.file else ROOMS[room][0]
        pool = []
        for path in files:
            lines, found = candidates(path)
            pool += [(path, lines, m) for m in found]
        if 0 < args.per_room < len(pool):
            pool = rng.sample(pool, args.per_room)
        plan += [(room, p) for p in pool]

    if args.list:
        for room, (path, _, (i, what, changed)) in plan:
            print(f"{room} {path}:{i + 1} {what}: {changed.strip()}")
        return

    src, build = prepare_scratch(args.scratch)
    totals = {}
    began = time.time()
    for n, (room, (path, lines, (i, what, changed))) in enumerate(plan, 1):
        result = test_mutant(src, build, path, lines, i, changed, ROOMS[room][1], args.timeout)
        totals.setdefault(room, {"killed": 0, "survived": 0, "stillborn": 0})[result] += 1
        if result == "survived":
            print(f"SURVIVED {path}:{i + 1} {what}: {changed.strip()}", flush=True)
        print(f"[{n}/{len(plan)} {time.time() - began:.0f}s] {room} {path}:{i + 1} "
              f"{what}: {result}", file=sys.stderr, flush=True)
    for room, t in totals.items():
        live = t["killed"] + t["survived"]
        share = 100.0 * t["killed"] / live if live else 0.0
        print(f"{room}: {live} built, {t['killed']} caught ({share:.1f} %), "
              f"{t['survived']} survived, {t['stillborn']} stillborn")


if __name__ == "__main__":
    main()
