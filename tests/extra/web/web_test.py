#!/usr/bin/env python3
"""The browser build in headless Chromium, driven through its DevTools protocol.

usage: web_test.py PAGE_DIR NATIVE_SALON [--figures] [--env NAME=VALUE]...

Serves PAGE_DIR (build-web/page) on 127.0.0.1 and checks, in a fresh browser profile:
- the splash shows its own colours, and the first frame's time is printed;
- a click on Play reaches the title, a touch on a girl the activity select screen, a
  touch on its first icon the face makeover (each screen compared with the native
  runner's picture of it, NATIVE_SALON --headless);
- a tool dragged with a finger changes the picture far more than idling does;
- a setting changed (F3, the host's "ad available") is still stored after a reload, and
  the message box it brings is shown over the page;
- the face-pack demo played by the page's runner (?script=) gives the native journal,
  line for line;
- analytics stays opt-in: no report reaches the server without an endpoint, and with one
  (set for the page as its deployment would) the reports go out through fetch;
- a hidden page pauses the game and its music, shown again it resumes; the browser's
  back gesture is the back key;
- ?size=WxH gives that frame, and a size out of range is refused with a message;
- a file missing from the pack gives one warning however often it is asked for;
- the console has no error, no uncaught exception and no missing-file line.
With --figures it also prints the page's frame times on the title and in the makeover.
--env sets the page's environment (window.salonEnvironment) for the play-through, e.g.
SDL_RENDER_DRIVER=opengles2 for SDL's WebGL renderer.
"""
import base64
import io
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket
from PIL import Image, ImageChops, ImageStat

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serve  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
W, H = 768, 1024
# Script coordinates have y up (the game's); the page's have y down.
PLAY = (398, 236)
GIRL = (400, 200)
FACE_MAKEOVER = (224, 772)
# The cream heart from the strip, then scrubbed to and fro over the face.
CREAM_SCRUB = [(300, 167)] + [(300 + (i % 2) * 150, 450 + (i % 3) * 50) for i in range(41)]
MISSING_WORDS = ("no sound file", "cannot load", "cannot decode", "missing", "not found",
                 "no such file")
# Every effect and tune of the pack, decoded by the page's Web Audio: mp3 and m4a alike.
DECODE_ALL = """(async () => {
  const a = Module.salonAudio, names = FS.readdir('/assets').filter(n => /[.](mp3|m4a)$/.test(n));
  const failed = [];
  for (const n of names) {
    try { await a.buffer('/assets/' + n); } catch (e) { failed.push(n + ': ' + e); }
  }
  return {count: names.length, m4a: names.filter(n => n.endsWith('.m4a')).length, failed};
})()"""


def page_point(p):
    return p[0], H - p[1]


class Failure(Exception):
    pass


class Browser:
    """One headless Chromium with one page, spoken to over the DevTools websocket."""

    def __init__(self, profile):
        args = ["chromium", "--headless", "--disable-gpu", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--no-first-run",
                "--disable-quic", "--mute-audio",
                "--remote-debugging-port=0", "--remote-allow-origins=*",
                "--user-data-dir=" + profile, "--window-size=%d,%d" % (W, H), "about:blank"]
        if os.geteuid() == 0:
            args.insert(2, "--no-sandbox")
        self.proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if time.monotonic() > deadline or self.proc.poll() is not None:
                raise Failure("chromium did not start its DevTools server")
            time.sleep(0.05)
        port = open(port_file).read().split()[0]
        targets = json.load(urllib.request.urlopen("http://127.0.0.1:%s/json/list" % port))
        page = next(t for t in targets if t["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                              suppress_origin=True)
        self.next_id = 0
        self.console = []  # (level, text)
        for domain in ("Runtime", "Log", "Page"):
            self.call(domain + ".enable")
        self.call("Emulation.setDeviceMetricsOverride",
                  width=W, height=H, deviceScaleFactor=1, mobile=False)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def close(self):
        try:
            self.ws.close()
        finally:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()

    def _event(self, message):
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.console.append((params["type"], text))
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            text = details.get("exception", {}).get("description", details.get("text", ""))
            self.console.append(("exception", text))
        elif method == "Log.entryAdded":
            entry = params["entry"]
            self.console.append((entry["level"], entry.get("text", "") + " " +
                                 entry.get("url", "")))

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self._event(message)

    def evaluate(self, expression, awaited=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=awaited)
        if "exceptionDetails" in result:
            raise Failure("page script failed: %s" % result["exceptionDetails"])
        return result["result"].get("value")

    def pump(self, seconds):
        """Lets the page run for `seconds`, taking its events."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.ws.settimeout(max(0.01, end - time.monotonic()))
            try:
                self._event(json.loads(self.ws.recv()))
            except websocket.WebSocketTimeoutException:
                pass
        self.ws.settimeout(60)

    def wait_for(self, what, test, timeout=30):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = test()
            if value:
                return value
            self.pump(0.1)
        raise Failure("timed out waiting for " + what)

    def wait_console(self, text, timeout=30):
        return self.wait_for("console line '%s'" % text,
                             lambda: any(text in line for _, line in self.console), timeout)

    def navigate(self, url):
        self.console.clear()
        self.call("Page.navigate", url=url)

    def screenshot(self):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def click(self, p):
        x, y = page_point(p)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def tap(self, p):
        x, y = page_point(p)
        self.call("Input.dispatchTouchEvent", type="touchStart",
                  touchPoints=[{"x": x, "y": y, "id": 1}])
        self.pump(0.05)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def drag(self, points, seconds):
        """One finger down on the first point, through the others, up on the last."""
        path = [page_point(p) for p in points]
        self.call("Input.dispatchTouchEvent", type="touchStart",
                  touchPoints=[{"x": path[0][0], "y": path[0][1], "id": 1}])
        for x, y in path[1:]:
            self.pump(seconds / (len(path) - 1))
            self.call("Input.dispatchTouchEvent", type="touchMove",
                      touchPoints=[{"x": x, "y": y, "id": 1}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, name, code):
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=name, code=name,
                      windowsVirtualKeyCode=code)


def difference(a, b, box=None):
    """Mean absolute difference of two pictures (0..255), over `box` if given."""
    if box:
        a, b = a.crop(box), b.crop(box)
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3


def changed_pixels(a, b, box):
    diff = ImageChops.difference(a.crop(box), b.crop(box)).convert("L")
    return sum(1 for v in diff.getdata() if v > 24)


def native_shots(salon, folder):
    """The native runner's pictures of the screens the page walks through."""
    script = ("wait 1\nshot splash\n"
              "tap %d %d\nwait 3.5\nshot title\n"
              "tap %d %d\nwait 6\nshot select\n"
              "tap %d %d\nwait 4.5\nshot makeover\n" % (PLAY + GIRL + FACE_MAKEOVER))
    subprocess.run([salon, "--headless", "--script", "-", "--shots", folder], input=script,
                   text=True, check=True, capture_output=True)
    return {name: Image.open(os.path.join(folder, name + ".png")).convert("RGB")
            for name in ("splash", "title", "select", "makeover")}


def expect_screen(name, shot, native, others):
    """`shot` is far closer to the native picture of `name` than to the other screens'."""
    own = difference(shot, native[name])
    nearest_other = min(difference(shot, native[o]) for o in others)
    print("  %-8s differs from the native picture by %.1f (other screens: %.1f or more)"
          % (name, own, nearest_other))
    if not own < 12 or not own * 2.5 < nearest_other:
        shot.save("/tmp/salon-web-%s.png" % name)
        raise Failure("the page does not show the %s (saved as /tmp/salon-web-%s.png)"
                      % (name, name))


def check_console(browser, where):
    bad = [(level, text) for level, text in browser.console
           if level in ("error", "assert", "exception")
           or any(word in text.lower() for word in MISSING_WORDS)]
    if bad:
        raise Failure("console in %s: %s" % (where, bad[:5]))


def play_through(browser, base, native, figures):
    started = time.monotonic()
    browser.navigate(base + ("/?stats" if figures else "/"))
    browser.wait_console("salon: first frame", timeout=60)
    first_ms = browser.evaluate("window.salonFirstFrameMs")
    print("  first frame %.0f ms after the page was opened (driver's clock: %.0f ms)"
          % (first_ms, (time.monotonic() - started) * 1000))
    browser.pump(1.0)

    splash = browser.screenshot()
    r, g, b = ImageStat.Stat(splash).mean
    print("  splash mean colour %.0f %.0f %.0f" % (r, g, b))
    if max(r, g, b) < 40 or not b > r:
        raise Failure("the splash is not its night blue (mean %.0f %.0f %.0f)" % (r, g, b))
    expect_screen("splash", splash, native, ["select", "makeover"])

    sound = "[Module.salonAudio.ctx.state, !!Module.salonAudio.music && !Module.salonAudio.music.paused]"
    print("  before Play: audio context %s, music playing %s" % tuple(browser.evaluate(sound)))
    browser.click(PLAY)  # the mouse
    browser.pump(3.5)
    expect_screen("title", browser.screenshot(), native, ["splash", "select", "makeover"])
    state, music = browser.evaluate(sound)
    print("  after Play: audio context %s, music playing %s" % (state, music))
    if state != "running" or not music:
        raise Failure("the sound did not start at the Play tap")
    if figures:
        # The splash and the title are one scene: the second 600 frames are the title's.
        browser.wait_for("1200 frames on the title", lambda: len(
            [t for _, t in browser.console if "salon: frame time" in t]) >= 2, 40)

    browser.tap(GIRL)  # a finger
    browser.wait_console("salon: scene LevelScreen", timeout=15)
    browser.pump(5.5)
    expect_screen("select", browser.screenshot(), native, ["splash", "title", "makeover"])

    browser.tap(FACE_MAKEOVER)
    browser.wait_console("salon: scene MakeOver_1", timeout=15)
    browser.pump(4.5)
    before = browser.screenshot()
    expect_screen("makeover", before, native, ["splash", "title", "select"])

    face = (200, 250, 600, 750)
    browser.pump(0.6)
    idle = changed_pixels(before, browser.screenshot(), face)
    browser.drag(CREAM_SCRUB, 2.0)
    browser.pump(0.5)
    dragged = changed_pixels(before, browser.screenshot(), face)
    print("  pixels changed over the face: %d idling, %d after the drag" % (idle, dragged))
    if not dragged > max(20000, 5 * idle):
        raise Failure("dragging the cream over the face changed too little")
    # The page hidden (as a tab switch or a locked tablet hides it), then shown again.
    music = "!!Module.salonAudio.music && !Module.salonAudio.music.paused"
    visibility = """Object.defineProperty(document, 'hidden', {configurable: true, get: () => %s});
        Object.defineProperty(document, 'visibilityState', {configurable: true,
            get: () => '%s'});
        document.dispatchEvent(new Event('visibilitychange'));"""
    browser.evaluate(visibility % ("true", "hidden"))
    browser.pump(0.5)
    hidden_shot, paused = browser.screenshot(), not browser.evaluate(music)
    browser.pump(1.0)
    frozen = changed_pixels(hidden_shot, browser.screenshot(), (0, 0, W, H))
    browser.evaluate(visibility % ("false", "visible"))
    browser.pump(0.5)
    resumed = browser.evaluate(music)
    print("  page hidden: music paused %s, pixels changed in a second %d; shown: music %s"
          % (paused, frozen, "playing" if resumed else "silent"))
    if not paused or frozen > 0 or not resumed:
        raise Failure("hiding the page does not pause the game, or showing it not resume it")

    browser.evaluate("history.back()")  # the browser's back gesture
    browser.wait_console("salon: scene LevelScreen", timeout=10)
    print("  the browser's back gesture left the makeover for the activity select screen")

    decoded = browser.evaluate(DECODE_ALL, awaited=True)
    print("  Web Audio decodes the pack's %d sounds (%d of them m4a); failed: %s"
          % (decoded["count"], decoded["m4a"], decoded["failed"] or "none"))
    if decoded["failed"] or not decoded["m4a"]:
        raise Failure("sounds the page cannot decode: %s" % decoded["failed"])
    check_console(browser, "play")


def settings_survive_reload(browser, base):
    stored = "JSON.parse(localStorage.getItem('salon-settings') || '{}')"
    browser.navigate(base + "/")
    browser.wait_console("salon: first frame", timeout=60)
    browser.pump(0.5)
    browser.key("F3", 114)  # the host's "ad available": stores a setting, shows a message
    browser.wait_for("the message box", lambda: browser.evaluate(
        "!!document.getElementById('salon-message')"), timeout=10)
    before = browser.evaluate(stored)
    if "isAdColonyAdAvailable" not in json.dumps(before):
        raise Failure("the changed setting was not stored: %s" % before)
    browser.navigate(base + "/")
    browser.wait_console("salon: first frame", timeout=60)
    browser.pump(0.5)
    after = browser.evaluate(stored)
    # The game flushes its settings at every start: had the stored file not been read,
    # that flush would have dropped the key.
    if "isAdColonyAdAvailable" not in json.dumps(after):
        raise Failure("the setting did not survive a reload: %s" % after)
    print("  a setting changed before a reload is still there after it")
    check_console(browser, "reload")


def frame_sizes(browser, base):
    browser.navigate(base + "/?size=320x480")
    browser.wait_console("salon: first frame", timeout=60)
    size = browser.evaluate("[canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight]")
    print("  ?size=320x480: canvas %dx%d shown as %dx%d" % tuple(size))
    if size[:2] != [320, 480] or abs(size[2] / size[3] - 320 / 480) > 0.01 or size[3] != H:
        raise Failure("the page does not show a 320x480 frame fitted to the window: %s" % size)
    check_console(browser, "?size=320x480")
    browser.navigate(base + "/?size=100000x5")
    browser.wait_for("the refusal", lambda: any(
        "size" in text for _, text in browser.console if text.startswith("salon:")), 20)
    refusal = next(t for _, t in browser.console if t.startswith("salon:") and "size" in t)
    print("  ?size=100000x5: %s" % refusal)
    check_console(browser, "?size=100000x5")


def missing_files(browser, base):
    # The icon's sound plays at each of the two visits of the makeover below.
    gone = ["Button_press.m4a", "MainScreen_bg.png"]
    injected = browser.call("Page.addScriptToEvaluateOnNewDocument", source=(
        "window.salonBeforeStart = FS => %s.forEach(n => FS.unlink('/assets/' + n));"
        % json.dumps(gone)))
    browser.navigate(base + "/")
    browser.wait_console("salon: first frame", timeout=60)
    browser.click(PLAY)
    browser.pump(3.5)
    browser.tap(GIRL)
    browser.wait_console("salon: scene LevelScreen", timeout=15)
    browser.pump(3)
    for visit in range(2):
        browser.tap(FACE_MAKEOVER)
        browser.wait_for("the makeover", lambda: sum(
            "salon: scene MakeOver_1" in t for _, t in browser.console) > visit, 15)
        browser.pump(1)
        browser.evaluate("history.back()")
        browser.wait_for("the select screen", lambda: sum(
            "salon: scene LevelScreen" in t for _, t in browser.console) > visit + 1, 15)
        browser.pump(2.5)
    browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=injected["identifier"])
    for name in gone:
        lines = [t for _, t in browser.console if name in t and "warning" in t]
        print("  %s missing: %d warning(s)%s" % (name, len(lines), (": " + lines[0]) if lines else ""))
        if len(lines) != 1:
            raise Failure("a missing %s gives %d warnings, not one" % (name, len(lines)))
    errors = [(l, t) for l, t in browser.console if l in ("error", "assert", "exception")]
    if errors:
        raise Failure("console with files missing: %s" % errors[:5])


def runner_journal(browser, base, salon):
    script = os.path.join(ROOT, "assets", "demo", "face-pack.txt")
    with tempfile.TemporaryDirectory() as scratch:
        journal = os.path.join(scratch, "native.jsonl")
        subprocess.run([salon, "--headless", "--script", script, "--journal", journal],
                       check=True, capture_output=True)
        native = open(journal, encoding="utf-8").read().splitlines()
    browser.navigate(base + "/?script=/demo/face-pack.txt")
    page = browser.wait_for("the runner's journal", lambda: browser.evaluate(
        "window.salonJournal === undefined ? null : window.salonJournal"), timeout=120)
    page = page.splitlines()
    for i, (a, b) in enumerate(zip(native, page)):
        if a != b:
            raise Failure("journals differ at line %d:\n  native %s\n  page   %s"
                          % (i + 1, a[:300], b[:300]))
    if len(native) != len(page):
        raise Failure("journals differ in length: native %d lines, page %d"
                      % (len(native), len(page)))
    print("  the page's runner gives the native journal (%d events)" % len(native))
    check_console(browser, "runner")


def analytics_opt_in(browser, base):
    if serve.Handler.hits:
        raise Failure("reports reached the server without an endpoint: %s" % serve.Handler.hits)
    endpoint = base + "/collect"
    browser.call("Page.addScriptToEvaluateOnNewDocument", source=(
        "window.salonEnvironment = {SALON_ANALYTICS_ENDPOINT: %s};" % json.dumps(endpoint)))
    browser.navigate(base + "/")
    browser.wait_console("salon: first frame", timeout=60)
    browser.click(PLAY)  # the title reports itself
    browser.wait_for("a report at the endpoint", lambda: serve.Handler.hits, timeout=30)
    print("  with an endpoint the page reports: %s" % serve.Handler.hits[0][:90])
    check_console(browser, "analytics")


def frame_figures(browser):
    lines = [t for _, t in browser.console if "salon: frame time" in t]
    for line in lines:
        print("  " + line)


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    page_dir, salon = sys.argv[1], os.path.abspath(sys.argv[2])
    extra = sys.argv[3:]
    figures = "--figures" in extra
    environment = dict(extra[i + 1].split("=", 1) for i, a in enumerate(extra) if a == "--env")
    server = serve.make_server(page_dir, 0, {"demo": os.path.join(ROOT, "assets", "demo")})
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = "http://127.0.0.1:%d" % server.server_address[1]
    with tempfile.TemporaryDirectory() as scratch:
        native = native_shots(salon, scratch)
        browser = Browser(os.path.join(scratch, "profile"))
        try:
            print("web: playing through the page")
            if environment:
                injected = browser.call("Page.addScriptToEvaluateOnNewDocument", source=(
                    "window.salonEnvironment = %s;" % json.dumps(environment)))
            play_through(browser, base, native, figures)
            if figures:
                count = len([t for _, t in browser.console if "salon: frame time" in t])
                browser.wait_for("600 frames in the makeover", lambda: len(
                    [t for _, t in browser.console if "salon: frame time" in t]) > count, 30)
                frame_figures(browser)
            if environment:
                browser.call("Page.removeScriptToEvaluateOnNewDocument",
                             identifier=injected["identifier"])
            print("web: settings across a reload")
            settings_survive_reload(browser, base)
            print("web: the page's runner")
            runner_journal(browser, base, salon)
            print("web: frame sizes")
            frame_sizes(browser, base)
            print("web: files missing from the pack")
            missing_files(browser, base)
            print("web: analytics")
            analytics_opt_in(browser, base)
        except Failure as e:
            print("web: FAILED: %s" % e)
            for level, text in browser.console[-15:]:
                print("  console %s: %s" % (level, text[:200]))
            return 1
        finally:
            browser.close()
            server.shutdown()
    print("web: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
