"""The browser tests: drives headless Chromium through the DevTools protocol against the pages
that scripts/run-web.sh serves.

  web_test.py DEVTOOLS_PORT BASE_URL FRAME_CHECK TEXTURE WORK_DIR

FRAME_CHECK is the native tunnel_frame_check, which holds a screenshot against the demo's own
tables and reads its counter. Prints one line per check and the tunnel's frames per second in
the browser; exits 1 when a check fails.
"""
import base64
import os
import re
import subprocess
import sys
import time

from devtools import DevTools

PAGE_LIMIT = 60  # Seconds for a page to load and draw, with every core busy

CANVAS_RGB = """(() => {
  const c = Module.canvas, d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  const rgb = new Uint8Array(c.width * c.height * 3);
  for (let i = 0, j = 0; i < d.length; i += 4) { rgb[j++] = d[i]; rgb[j++] = d[i + 1]; rgb[j++] = d[i + 2]; }
  let text = '';
  for (let i = 0; i < rgb.length; i += 8192) text += String.fromCharCode.apply(null, rgb.subarray(i, i + 8192));
  return [c.width, c.height, btoa(text)];
})()"""
COLOURS = """(() => {
  const c = Module.canvas, d = new Uint32Array(c.getContext('2d').getImageData(0, 0, c.width, c.height).data.buffer);
  return new Set(d).size;
})()"""
STATUS = "document.getElementById('status').textContent"
OUTPUT = "document.getElementById('output').textContent"
RUNNING = "typeof Module !== 'undefined' && Module.calledRun === true"
ENDED = STATUS + ".startsWith('The program has ended')"


def canvas(page):
    width, height, data = page.evaluate(CANVAS_RGB)
    return width, height, base64.b64decode(data)


def open_page(page, url):
    page.call("Page.navigate", url=url)
    page.wait_for(RUNNING, PAGE_LIMIT, f"{url} running")


def canvas_centre(page):
    return page.evaluate("(() => { const r = Module.canvas.getBoundingClientRect();"
                         " return [r.left + r.width / 2, r.top + r.height / 2]; })()")


def click(page, x, y):
    for kind in ("mousePressed", "mouseReleased"):
        page.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)


def press(page, key, code, key_code, text=""):
    page.call("Input.dispatchKeyEvent", type="keyDown", key=key, code=code,
              windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code, text=text)
    page.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
              windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code)


def frame_check(frame_check_tool, texture, shot, path):
    width, height, rgb = shot
    with open(path, "wb") as file:
        file.write(b"P6 %d %d 255\n" % (width, height) + rgb)
    run = subprocess.run([frame_check_tool, path, texture], capture_output=True, text=True, timeout=120)
    return run.returncode == 0, (run.stdout + run.stderr).strip().replace("\n", "; ")


def check_tunnel(page, base, frame_check_tool, texture, work):
    open_page(page, base + "tunnel.html")
    time.sleep(2.5)  # The counter shows a rate once a second has passed
    first = canvas(page)
    time.sleep(1.0)
    second = canvas(page)
    assert first[:2] == (640, 400), f"the tunnel's canvas is {first[0]}x{first[1]}"
    assert first[2] != second[2], "the tunnel does not move between two shots a second apart"
    for name, shot in (("first", first), ("second", second)):
        found, report = frame_check(frame_check_tool, texture, shot, os.path.join(work, name + ".ppm"))
        assert found, f"the {name} shot is not the tunnel's frame: {report}"
    print(f"ok: the tunnel moves and every pixel is its frame ({report})")
    fps = int(re.search(r'fps: (\d+)', report).group(1))
    click(page, *canvas_centre(page))
    page.wait_for(ENDED, PAGE_LIMIT, "the tunnel ended by a click")
    still = canvas(page)
    time.sleep(0.5)
    assert canvas(page)[2] == still[2], "the canvas still changes after the tunnel ended"
    print(f"ok: a click ends the tunnel ({page.evaluate(STATUS)})")
    return fps


def check_example(page, base, name):
    open_page(page, base + name + ".html")
    page.wait_for(COLOURS + " > 1", PAGE_LIMIT, f"{name} draws its first screen")
    status = page.evaluate(STATUS)
    assert "error" not in status, f"{name}: {status}"
    print(f"ok: {name} draws its first screen ({page.evaluate(COLOURS)} colours)")


def check_input_counts(page, base):
    open_page(page, base + "input_counts.html")
    page.wait_for(COLOURS + " > 1", PAGE_LIMIT, "the input page draws")
    x, y = canvas_centre(page)
    keys, clicks = 7, 4
    for k in range(max(keys, clicks)):
        if k < keys:
            press(page, "a", "KeyA", 65, "a")
        if k < clicks:
            click(page, x, y)
    expected = f"keys {keys} clicks {clicks}"
    page.wait_for(f"{OUTPUT}.trim().endsWith('{expected}')", PAGE_LIMIT, expected)
    time.sleep(1.0)
    last = page.evaluate(OUTPUT).strip().splitlines()[-1]
    assert last == expected, f"the counts went on to {last!r}"
    press(page, "Escape", "Escape", 27)
    page.wait_for(ENDED, PAGE_LIMIT, "the input page ended by Escape")
    print(f"ok: the frame loop counted {keys} key presses and {clicks} clicks exactly; Escape ends it")


def main():
    port, base, frame_check_tool, texture, work = sys.argv[1:6]
    pages = sorted(f[:-5] for f in os.listdir(os.environ.get("WEB_PAGES", "build-web")) if f.endswith(".html"))
    page = DevTools(int(port))
    failures = 0
    fps = None
    checks = [("tunnel", lambda: check_tunnel(page, base, frame_check_tool, texture, work))]
    checks += [(name, lambda name=name: check_example(page, base, name))
               for name in pages if name not in ("tunnel", "input_counts")]
    checks += [("input_counts", lambda: check_input_counts(page, base))]
    for name, check in checks:
        try:
            result = check()
            if name == "tunnel":
                fps = result
        except (AssertionError, RuntimeError) as problem:
            failures += 1
            print(f"FAILED: {name}: {problem}")
    if fps is not None:
        print(f"tunnel in headless Chromium: {fps} frames per second")
        with open(os.path.join(work, "browser-fps.txt"), "w") as file:
            file.write(f"{fps}\n")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
